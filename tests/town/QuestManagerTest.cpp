/*
 * Checks how quests gain progress, how their reward tier is chosen, how free slots are filled and
 * what a finished quest pays. The fixture puts one manager into the scene and the tests reach it
 * through its static instance. They set up the shared profile and the list of current quests by
 * hand, call the manager, and read the result back from those same two places.
 */
#include "town/quests/QuestManager.h"

#include "core/settings/ProgressionSettings.h"
#include "core/settings/QuestSettings.h"
#include "rules/cards/CardData.h"
#include "support/CoreFixture.h"

namespace Vesk {
namespace {

class QuestManagerTest : public CoreFixture {
protected:
    QuestManagerTest() {
        Instantiate<QuestManager>(World::SceneRoot());
        Profile().HasFinishedFirstRun = true;
    }

    static QuestManager& Quests() { return *QuestManager::Instance(); }
};

TEST_F(QuestManagerTest, ReportsAddUpOrMustReachTheThreshold) {
    using enum QuestType;
    // Start lists the type, the threshold, the goal and the progress so far. Block adds up and
    // stops at its goal: 45 + 20 ends at 50, and a report of the largest int must not overflow the
    // sum. A single card's damage counts one step when it reaches 10, so 9, 10 and 100 give 2. For
    // the character quest just the report equal to 2 counts.
    const struct {
        Quest Start;
        std::vector<int> Reports;
        int Progress;
    } cases[] = {
        {{Block, 0, 50, 45}, {20, 20}, 50},
        {{Block, 0, 50, 45}, {std::numeric_limits<int>::max()}, 50},
        {{DealDamageWithOneCard, 10, 3}, {9, 10, 100}, 2},
        {{DefeatBossesWithCharacter, 2, 3}, {3, 2, 1}, 1},
    };
    int completions = 0;
    Quests().OnQuestCompletedEvent.Add([&](const Quest&) { ++completions; });
    for (const auto& test : cases) {
        Quests().CurrentQuests = {test.Start};
        for (const int value : test.Reports) {
            Quests().ProgressQuest(test.Start.QuestType, value, Faction::Player);
            // Neither an ally's report nor one of another type may move the quest.
            Quests().ProgressQuest(test.Start.QuestType, value, Faction::Ally);
            Quests().ProgressQuest(Heal, value, Faction::Player);
        }
        EXPECT_EQ(Quests().CurrentQuests[0].CurrentProgress, test.Progress);
    }
    // One for each Block case: the second report of 20 comes after the goal was met and must not
    // complete the quest again.
    EXPECT_EQ(completions, 2);
}

TEST_F(QuestManagerTest, TheTierFollowsDepthAndLevel) {
    // Rewards equal to their own index let the test read the tier straight from Reward.
    QuestSettings::Instance()->AetherRewardsPerDepth = {0, 1, 2, 3};
    const std::array<int, 3> cases[] = {{1, 10, 0}, {2, 2, 0}, {2, 3, 1}, {3, 5, 1}, {3, 6, 2}, {4, 10, 2}, {9, 1, 3}};
    for (const auto& [depth, level, tier] : cases) {
        Profile().MaxUnlockedDepth = depth;
        Profile().Character(PlayableCharacter::Inna).TotalExperience =
            ProgressionSettings::Instance()->CharacterExpRequirements[level - 1];
        EXPECT_EQ(Quests().CreateNewQuest().Reward, tier) << "depth " << depth << ", level " << level;
    }
}

TEST_F(QuestManagerTest, EveryQuestIsDrawnOnceAndHasAGoalAndAText) {
    Profile().MaxUnlockedDepth = 5;
    for (SavedCharacter& hero : Profile().SavedCharacters) hero.Unlocked = true;
    // One slot for each real type. NONE is left out here and put into the drawn list by hand, so
    // that the list can match the whole enum.
    Profile().UnlockedQuestSlots = MembersOf<QuestType>().size() - 1;
    Quests().FillQuestSlots();

    std::vector<QuestType> drawn{QuestType::NONE};
    for (const Quest& quest : Quests().CurrentQuests) {
        drawn.push_back(quest.QuestType);
        EXPECT_FALSE(quest.IsCompleted());
        EXPECT_THAT(quest.GetDescription(), testing::Not(testing::HasSubstr("{")));
    }
    EXPECT_THAT(drawn, testing::UnorderedElementsAreArray(MembersOf<QuestType>()));
}

TEST_F(QuestManagerTest, AQuestPaysAetherWhilePacksHoldCardsAndThenGold) {
    LoadContent("card = [{ id = 9001, tier = 1 }]\nQuestSettings.AetherToGoldRatio = 5");
    const auto collect = [](bool pay) {
        Quests().CurrentQuests = {
            {QuestType::Heal}, {.QuestType = QuestType::Block, .Reward = 100}, {QuestType::Evade}};
        const Quest next = Quests().CompleteQuest(1, pay);
        EXPECT_EQ(Quests().CurrentQuests.at(1).QuestType, next.QuestType);
        // The newcomer may repeat neither of its neighbours nor the quest it replaces.
        EXPECT_FALSE(IsAnyOf(next.QuestType, QuestType::Heal, QuestType::Block, QuestType::Evade));
    };
    Profile().Currencies = {};
    collect(false);
    collect(true);
    // With no card left to unlock, the reward of 100 turns into gold at the ratio of 5, which
    // gives 500.
    for (const auto& [id, card] : Catalogue().CardData) card->UnlockCard();
    collect(true);
    EXPECT_EQ(Profile().Aether(), 100);
    EXPECT_EQ(Profile().Gold(), 500);
}

} // namespace
} // namespace Vesk
