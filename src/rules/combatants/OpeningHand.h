// Keeps a fight from opening without mana: the first hand holds its fair share of the deck's Mana cards.
#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Vesk {

// Puts the cards of the first hand on top of the deck. A deck without Mana cards stays as it is.
void StackOpeningHand(std::vector<CardPtr>& deck, int handSize, SeededRandom& random);

} // namespace Vesk
