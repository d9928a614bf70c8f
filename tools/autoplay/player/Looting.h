// The player at the spoils: which card and item to take, and which card to upgrade or remove.
#pragma once

#include "autoplay/player/Hands.h"

namespace Vesk::Autoplay {

// One move on the reward screen.
bool TakeRewards(Hands& hands);
// One move in the card browser. False if that is open only to be looked at.
bool ImproveDeck(Hands& hands);

} // namespace Vesk::Autoplay
