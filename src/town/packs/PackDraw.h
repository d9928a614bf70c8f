// Which cards a pack holds.
#pragma once

#include <vector>

namespace Vesk {

class CardData;

constexpr int CardsPerPack = 3;

// Draws up to a packful of different cards: the lowest tiers first, in a mix of rarities where there is one.
std::vector<CardData*> DrawPack(const std::vector<CardData*>& unlockable);

} // namespace Vesk
