/*
 * Checks how a pack is drawn and how the panel sells and shows it. PackDrawTest calls DrawPack on
 * cards made on the spot, without a town, and repeats its checks over many seeds because the draw
 * is random. PackPanelTest opens packs in the town and compares the three places on the panel with
 * the ids newly unlocked in the profile. Its waits follow the turning of the cards.
 */
#include "TownFixture.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/cards/Card.h"
#include "town/packs/PackDraw.h"
#include "town/packs/UIPackOpeningPanel.h"
#include "ui/combat/cards/UIDraggableCard.h"

#include <deque>

using namespace Vesk;

namespace {

struct Stock {
    int Count;
    int Tier;
    // The type is qualified because the member takes the same name inside the struct.
    Vesk::Rarity Rarity = Rarity::Common;
};

class PackDrawTest : public testing::Test {
protected:
    // Makes the cards afresh for each call and draws from those alone, though earlier ones stay in
    // _Cards.
    std::vector<CardData*> Draw(std::initializer_list<Stock> stocks) {
        std::vector<CardData*> unlockable;
        for (const Stock& stock : stocks) {
            for (int i = 0; i < stock.Count; ++i) {
                unlockable.push_back(&_Cards.emplace_back());
                unlockable.back()->UnlockTier = stock.Tier;
                unlockable.back()->Rarity = stock.Rarity;
            }
        }
        return DrawPack(unlockable);
    }

    // A multiset, so that the order of the draw does not matter but repeats still count.
    std::multiset<int> TiersDrawn(std::initializer_list<Stock> stocks) {
        std::multiset<int> tiers;
        for (const CardData* card : Draw(stocks)) tiers.insert(card->UnlockTier);
        return tiers;
    }

private:
    // A deque, since the list to draw from points into it while it grows.
    std::deque<CardData> _Cards;
};

class PackPanelTest : public TownFixture {
protected:
    // What the three places show from left to right: a card's id, "back" or "-" for nothing.
    static std::vector<std::string> Places() {
        std::vector<std::string> places;
        // Hidden cards are included, because each one marks a place that may show a back or
        // nothing.
        for (const auto& view : Find("PackPanel").GetAllInChildren<UIDraggableCard>(Engine::Search::IncludeInactive)) {
            const Engine::Node& place = *view->Node().Parent();
            if (IsShowing(view->Node())) {
                places.push_back(std::to_string(view->CurrentCard()->Data()->CardID));
            } else {
                places.push_back(IsShowing(*place.Find("PackCardBack")) ? "back" : "-");
            }
        }
        return places;
    }

    // The ids of the last `count` cards unlocked, the first of them last.
    static std::vector<std::string> LastUnlocked(int count) {
        const auto& ids = Profile().NewCardIdsList;
        std::vector<std::string> last;
        // Walks back from the newest, so a list ending in 7, 8, 9 gives 9, 8, 7. The profile must
        // hold at least that many.
        for (auto id = ids.rbegin(); id != ids.rbegin() + count; ++id) last.push_back(std::to_string(*id));
        return last;
    }
};

} // namespace

TEST_F(PackDrawTest, TakesTheLowestTiersFirst) {
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        EXPECT_EQ(TiersDrawn({{6, 2}, {4, 1}}), (std::multiset{1, 1, 1}));
        // Tier 1 has one card, so tier 2 supplies the other two and tier 3 is not reached. In the
        // last case there are just two cards, and the pack holds two.
        EXPECT_EQ(TiersDrawn({{1, 1}, {5, 2}, {5, 3}}), (std::multiset{1, 2, 2}));
        EXPECT_EQ(TiersDrawn({{1, 5}, {1, 7}, {8, 9}}), (std::multiset{5, 7, 9}));
        EXPECT_EQ(TiersDrawn({{1, 1}, {1, 9}}), (std::multiset{1, 9}));
    }
}

TEST_F(PackDrawTest, MixesRaritiesWhereItCan) {
    for (int seed = 0; seed < 20; ++seed) {
        Random::Seed(seed);
        const auto mixed = Draw({{8, 1}, {8, 1, Rarity::Epic}});
        EXPECT_EQ(std::ranges::count(mixed, Rarity::Epic, &CardData::Rarity), 1);
        // With one rarity to draw from, the pack is still full.
        EXPECT_EQ(Draw({{8, 1, Rarity::Epic}}).size(), 3);
    }
}

TEST_F(PackPanelTest, SellsPacksUntilNothingIsLeft) {
    // Five cards make one full pack and one of two.
    AddCards(5);
    Profile().Aether() = 500;
    StartInTown();
    const ParticleSystem& glow = *Find("PackGlow").Get<ParticleSystem>();
    EXPECT_TRUE(glow.IsPlaying());
    Use("Packs");
    Look("packs-closed");

    Tap("UI Town/Packs_Open");
    Tap("Close"); // refused while the cards turn
    RunFor(2.5f);
    Look("packs-open");
    EXPECT_EQ(Places(), LastUnlocked(3)); // the first card unlocked turns over last, on the right
    EXPECT_FALSE(glow.IsPlaying());
    // Called without the button, with no aether left. Nothing may be unlocked or charged.
    UIPackOpeningPanel::Instance()->OpenPack();
    EXPECT_EQ(Reloaded().Aether(), 0);
    EXPECT_EQ(Profile().NewCardIdsList.size(), 3);

    Profile().Aether() = 2000;
    UIPackOpeningPanel::Instance()->OpenPack();
    RunFor(0.8f);
    // With two cards left, the place on the left stays empty.
    EXPECT_EQ(Places(), (std::vector<std::string>{"-", "back", "back"}));
    RunFor(1.7f);
    std::vector<std::string> shown = LastUnlocked(2);
    shown.insert(shown.begin(), "-");
    EXPECT_EQ(Places(), shown);
    Screenshot("packs-last");
    EXPECT_FALSE(IsShowing("PackCardBack"));
    EXPECT_FALSE(IsShowing("UI Town/Packs_Open"));
    // There is aether for three more packs but no card to unlock, so the glow needs both.
    EXPECT_FALSE(glow.IsPlaying());
    UIPackOpeningPanel::Instance()->OpenPack();
    EXPECT_EQ(Profile().Aether(), 1500);
    EXPECT_EQ(Profile().NewCardIdsList.size(), 5);
}
