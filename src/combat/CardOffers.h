// What the files that make new cards share: where a creation mode sends them, and offers to choose one from.
#pragma once

#include "combat/CombatTools.h"

namespace Vesk {

constexpr int MaxBatchSize = 5;         // cards that are shown at once
constexpr int FreeCardDiscount = -1000; // more than any cost can reach

// CreateAndDraw, CreateAndShuffle, CreateAndDiscard, CreateAndTop or CreateTopDeckCopy.
EffectMode DestinationOf(EffectMode creationMode);

bool CanTakeOffer(const EntityPtr& chooser);
// Lets the player take one of the cards into the hand. With none to offer, it only unlocks the hand.
Routine OfferCards(std::vector<CardPtr> cards, EffectMode mode);

} // namespace Vesk
