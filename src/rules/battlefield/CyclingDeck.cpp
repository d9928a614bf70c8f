/*
 * Builds shuffled decks from card data and deals them in passes. The factories shuffle the
 * ordinary cards first and then insert the special ones at chosen places, so those places hold for
 * the first pass only: at its end Deal reshuffles the whole deck.
 */
#include "rules/battlefield/CyclingDeck.h"

#include "combat/CardIds.h"
#include "core/ExtensionMethods.h"
#include "rules/cards/Card.h"

namespace Vesk {
namespace {

constexpr int CardsBeforeClimax = 2;
constexpr int CardsAfterEpicAtMost = 3;
constexpr int PlacesForRemovedCards = 3;

} // namespace

CyclingDeck CyclingDeck::ForWeather(const std::vector<CardData*>& cardSet, SeededRandom& random) {
    CyclingDeck deck;
    CardPtr climax;
    for (auto* data : cardSet) {
        (data->CardID == CardIds::WeatherClimax ? climax : deck._Cards.emplace_back()) = Card::Create(data);
    }
    Shuffle(deck._Cards, random);
    // The upper bound is exclusive: with five other cards the index is 2 to 4, so at least one
    // card follows the climax.
    if (climax) deck.Insert(random.Next(CardsBeforeClimax, std::max(CardsBeforeClimax, deck.Size())), climax);
    return deck;
}

CyclingDeck CyclingDeck::ForIdol(const std::vector<CardData*>& cardSet, int depth, SeededRandom& random) {
    CyclingDeck deck;
    CardPtr epic;
    std::vector<CardPtr> removed;
    for (auto* data : cardSet) {
        if (data->UnlockTier != depth) continue;
        const auto card = Card::Create(data);
        if (card->Rarity() == Rarity::Epic) {
            epic = card;
        } else {
            (card->IsRemoved() ? removed : deck._Cards).push_back(card);
        }
    }
    Shuffle(deck._Cards, random);
    // With six cards the index is 3 to 6; with two it may be -1, which Insert clamps to 0.
    if (epic) deck.Insert(random.Next(deck.Size() - CardsAfterEpicAtMost, deck.Size() + 1), epic);
    for (const auto& card : removed) deck.Insert(random.Next(0, PlacesForRemovedCards), card);
    return deck;
}

void CyclingDeck::Insert(int index, CardPtr card) {
    _Cards.insert(_Cards.begin() + std::clamp(index, 0, Size()), std::move(card));
}

CardPtr CyclingDeck::Deal(SeededRandom& random) {
    if (_Cards.empty()) return nullptr;
    auto card = _Cards[_CurrentCardIndex];
    if (card->Has(CardModifiers::Removed)) {
        // The index stays, since the next card has moved into this place.
        std::erase(_Cards, card);
    } else {
        ++_CurrentCardIndex;
    }
    if (_CurrentCardIndex >= _Cards.size()) {
        _CurrentCardIndex = 0;
        Shuffle(_Cards, random);
    }
    return card;
}

} // namespace Vesk
