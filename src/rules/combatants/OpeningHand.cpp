/*
 * Moves the Mana cards due to the first hand, then other cards to fill it, out of the deck,
 * shuffles hand and remainder separately, and puts the hand back in front.
 */
#include "rules/combatants/OpeningHand.h"

#include "core/ExtensionMethods.h"
#include "rules/cards/Card.h"

namespace Vesk {
namespace {

bool IsMana(const CardPtr& card) { return card->CardType() == CardType::Mana; }

void MoveFirst(int count, const auto& matches, std::vector<CardPtr>& from, std::vector<CardPtr>& to) {
    for (auto card = from.begin(); card != from.end() && count > 0;) {
        if (matches(*card)) {
            to.push_back(*card);
            card = from.erase(card);
            --count;
        } else {
            ++card;
        }
    }
}

} // namespace

void StackOpeningHand(std::vector<CardPtr>& deck, int handSize, SeededRandom& random) {
    if (deck.empty()) return;
    // Rounds up: 10 Mana cards in a deck of 30 with a hand of 5 give 1.67, so 2.
    const int manaCards = CeilToInt(float(std::ranges::count_if(deck, IsMana)) / deck.size() * handSize);
    if (manaCards < 1) return;

    std::vector<CardPtr> hand;
    MoveFirst(manaCards, IsMana, deck, hand);
    // Stops early when the other cards run out, which leaves a shorter hand.
    MoveFirst(handSize - manaCards, std::not_fn(IsMana), deck, hand);
    Shuffle(deck, random);
    Shuffle(hand, random);
    deck.insert(deck.begin(), hand.rbegin(), hand.rend());
}

} // namespace Vesk
