// The lists of cards that a run's rewards can be drawn from.
#pragma once

#include <vector>

#include "core/enums/CombatantEnums.h"

namespace Vesk {

class CardData;

namespace CardPools {

// An id that the catalogue does not know is logged and left out.
std::vector<CardData*> WithIds(const std::vector<int>& ids);
// Every unlocked card that the hero could have in a deck.
std::vector<CardData*> AllUnlocked(PlayableCharacter hero);
// The player's pool. A short one is filled up at random, with its share of Epic cards first, while cards remain.
std::vector<CardData*> Constructed(const std::vector<int>& ids, PlayableCharacter hero);

} // namespace CardPools
} // namespace Vesk
