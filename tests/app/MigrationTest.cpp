/*
 * Checks what a launch does to a stored profile: an old file is brought to the present form, forge
 * levels are capped, and a newer version drops the ongoing run. The first two tests put a profile
 * on disk and then launch twice, so a step that worked again on its own result would show in the
 * second pass. The last one sets the stored and the running version by hand and calls the version
 * check directly.
 */
#include "app/SceneCoordinator.h"
#include "support/GameTest.h"
#include "support/TestFiles.h"

using namespace Vesk;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

using MigrationTest = GameTest;

TEST_F(MigrationTest, AnOldProfileClimbsTheLadderOnce) {
    std::filesystem::copy_file(TestFile("core/profiles/profile-version-0.61.vkd"), SaveLoad::MainFile(),
                               std::filesystem::copy_options::overwrite_existing);
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        StartAtTitle();
        const SavedCardSet& deck = Profile().Character(PlayableCharacter::Mirley).CardSets.at(0);
        EXPECT_THAT(deck.DeckListIDs, ElementsAre(52, 52, 52, 52, 5, 5, 5, 2, 2, 16, 16, 16, 16, 34, 34, 34));
        EXPECT_THAT(deck.PoolListIDs, ElementsAre(14, 31, 35));
        EXPECT_TRUE(deck.DeckList.empty() && deck.PoolList.empty() && Profile().UnlockedCardIds.empty());
        EXPECT_THAT(Profile().UnlockedCardIdsList, IsSupersetOf({2, 7, 233, 311, 441}));
        EXPECT_THAT(Profile().NewCardIdsList, ElementsAre(7));
        EXPECT_THAT(Profile().PurchasedCardbacks, ElementsAre(0, 1, 2, 16));
        EXPECT_THAT(Profile().ForgeUpgrades, ElementsAre(1, 1, 0, 1, 0, 0));
        EXPECT_EQ(Profile().PreviousGameVersion, 1.0);
    }
}

TEST_F(MigrationTest, ALaunchCapsTheForgeLevelsThatItKnowsAndKeepsTheRest) {
    Profile().ForgeUpgrades = {9, 0, 0, 0, 0, 0, 7};
    SaveLoad::Save();
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        StartAtTitle();
        // The first level comes down from 9 to 2, while the 7 in the seventh place stays as it
        // was.
        EXPECT_THAT(Profile().ForgeUpgrades, ElementsAre(2, 0, 0, 0, 0, 0, 7));
    }
}

TEST_F(MigrationTest, OnlyAnUpdateDropsTheRunAndRefundsTheMarket) {
    JumpTo(Scenes::Loading);
    const struct {
        // A stored 0 makes no update although 1.0 is greater, and neither does going back from 1.1
        // to 1.0. A version written with a comma, "1,0", brings none either, though 0.5 is stored.
        double Stored;
        const char* Running;
        bool IsUpdate;
    } cases[] = {{0, "1.0", false},    {1, "1.0", false},       {1.1, "1.0", false}, {1, "1.01", true},
                 {7000, "7033", true}, {0.7033, "7033", false}, {0.5, "1,0", false}};
    for (const auto& [stored, running, isUpdate] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", stored, running));
        Host().Options.Version = running;
        Profile().PreviousGameVersion = stored;
        Profile().OngoingRun.emplace();
        // Starts from no gold, so that gold found after the check can only be the refund for the
        // two tonics.
        Profile().Gold() = 0;
        Profile().PurchasedMarketBonuses = {MarketItem::HealthTonic, MarketItem::ManaTonic};
        SceneCoordinator::Instance()->VersionCheck();
        EXPECT_EQ(!Profile().OngoingRun, isUpdate);
        EXPECT_EQ(Profile().Gold() > 0, isUpdate);
        EXPECT_EQ(Profile().PurchasedMarketBonuses.empty(), isUpdate);
    }
}

} // namespace
