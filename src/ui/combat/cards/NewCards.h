// A card wears its "new" mark until the player has looked at it.
#pragma once

namespace Vesk {

class CardData;

// The browser takes the mark off when it closes.
void NoteAsSeen(const CardData& card);

} // namespace Vesk
