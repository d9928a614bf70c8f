/*
 * Pins down the order in which CyclingDeck deals and how StackOpeningHand spreads mana over the
 * first cards of a deck. The fixture owns the card definitions and hands pointers to them on to
 * the decks. Where chance decides, a test gathers the places a card takes over many seeds and
 * compares the whole set, so a forbidden place and a missing one both fail.
 */
#include <deque>

#include "rules/battlefield/CyclingDeck.h"
#include "rules/cards/Card.h"
#include "rules/combatants/OpeningHand.h"
#include "support/CoreFixture.h"

namespace Vesk {
namespace {

using testing::UnorderedElementsAre;

constexpr int Seeds = 100;

class DeckOrderTest : public CoreFixture {
protected:
    CardData& Define(int id, int tier = 1) {
        auto& data = _Definitions.emplace_back();
        data.CardID = id;
        data.UnlockTier = tier;
        CardSet.push_back(&data);
        return data;
    }

    // Dereferences each dealt card, so count must not exceed what the deck still has to give.
    static std::vector<int> Deal(CyclingDeck& deck, int count, SeededRandom& random) {
        std::vector<int> ids;
        while (count-- > 0) ids.push_back(deck.Deal(random)->ID());
        return ids;
    }

    // An absent id yields ids.size(), a place that none of the expected sets contains.
    static int PlaceOf(int id, const std::vector<int>& ids) { return int(std::ranges::find(ids, id) - ids.begin()); }

    std::vector<CardData*> CardSet;

private:
    // CardSet points into this container: a deque leaves its elements in place as it grows at the
    // end, while a vector could move them.
    std::deque<CardData> _Definitions;
};

TEST_F(DeckOrderTest, TheWeathersClimaxIsNeitherEarlyNorLast) {
    for (const int id : {5000, 1, 2, 3, 4, 5}) Define(id);
    std::set<int> places;
    for (int seed = 0; seed < Seeds; ++seed) {
        SeededRandom random(seed);
        auto deck = CyclingDeck::ForWeather(CardSet, random);
        places.insert(PlaceOf(5000, Deal(deck, 6, random)));
    }
    EXPECT_EQ(places, (std::set{2, 3, 4}));
}

TEST_F(DeckOrderTest, AnIdolDealsItsDepthsCardsWithTheRemovedOneEarlyAndOnlyOnce) {
    for (const int id : {1, 2, 3, 4, 5, 6}) Define(id);
    Define(7).Rarity = Rarity::Epic;
    Define(8).Modifiers = CardModifiers::Removed;
    Define(9, 2);

    std::set<int> epicPlaces, removedPlaces;
    for (int seed = 0; seed < Seeds; ++seed) {
        SeededRandom random(seed);
        auto deck = CyclingDeck::ForIdol(CardSet, 1, random);
        const auto firstPass = Deal(deck, 8, random);
        epicPlaces.insert(PlaceOf(7, firstPass));
        removedPlaces.insert(PlaceOf(8, firstPass));
        // Card 8 is gone after its one deal, and card 9 stays out because its tier is above 1.
        ASSERT_THAT(Deal(deck, 7, random), UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7));
    }
    EXPECT_EQ(epicPlaces, (std::set{4, 5, 6, 7}));
    EXPECT_EQ(removedPlaces, (std::set{0, 1, 2}));
}

TEST_F(DeckOrderTest, ADeckOfRemovedCardsRunsOut) {
    Define(1).Modifiers = CardModifiers::Removed;
    SeededRandom random;
    auto deck = CyclingDeck::ForIdol(CardSet, 1, random);
    EXPECT_TRUE(deck.Deal(random));
    EXPECT_FALSE(deck.Deal(random));
}

TEST_F(DeckOrderTest, TheOpeningHandHoldsItsShareOfManaRoundedUp) {
    auto& mana = Define(1);
    mana.CardType = CardType::Mana;
    auto& other = Define(2);
    // With 5 mana among 20 cards, a hand of 5 is due 5 * 5 / 20 = 1.25, so it holds 2.
    for (const auto [manaInDeck, manaInHand] : {std::pair{0, 0}, {1, 1}, {5, 2}, {20, 5}}) {
        std::vector<CardPtr> deck;
        for (int i = 0; i < 20; ++i) deck.push_back(Card::Create(i < manaInDeck ? &mana : &other));
        const auto before = deck;

        SeededRandom random;
        StackOpeningHand(deck, 5, random);
        EXPECT_EQ(std::ranges::count(deck.begin(), deck.begin() + 5, 1, &Card::ID), manaInHand);
        EXPECT_TRUE(std::ranges::is_permutation(deck, before));
        EXPECT_EQ(deck == before, manaInDeck == 0);
    }
}

} // namespace
} // namespace Vesk
