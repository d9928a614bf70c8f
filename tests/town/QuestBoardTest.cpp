/*
 * Checks the quest board in the town and the quests' progress during a run. The fixture starts
 * with one finished and one unfinished quest, two slots and one reroll. Tests then collect, reroll
 * or buy a slot by button and read the profile. The last one feeds progress to the manager and
 * follows the toast over time.
 */
#include "TownFixture.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RunInventory.h"
#include "town/quests/QuestManager.h"
#include "town/quests/UIQuestPanel.h"

using namespace Vesk;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class QuestBoardTest : public TownFixture {
protected:
    QuestBoardTest() {
        Profile().UnlockedQuestSlots = 2;
        Profile().QuestRerolls = 1;
        Profile().CurrentQuests = {
            {.QuestType = QuestType::Heal, .MaxProgress = 100, .CurrentProgress = 100, .Reward = 125},
            {.QuestType = QuestType::Block, .MaxProgress = 200, .CurrentProgress = 80, .Reward = 100}};
    }
};

} // namespace

TEST_F(QuestBoardTest, ACollectedQuestLeavesTheProfileAsItIsPaid) {
    // A card still to unlock makes the reward aether. Without one, the next test sees the 125
    // turned into 625 gold.
    AddCards(1);
    StartInTown();
    Use("Board");
    Look("quests");
    Use("UI Town/Quests_Collect");
    Screenshot("quests-collected");
    EXPECT_EQ(Profile().Aether(), 125);
    EXPECT_FALSE(Profile().CurrentQuests[0].IsCompleted());
    EXPECT_FALSE(IsShowing("UI Town/Quests_Collect"));
}

TEST_F(QuestBoardTest, ARerollReplacesAnUnfinishedQuestForNothing) {
    StartInTown();
    Use("Board");
    EXPECT_THAT(TextOf("Quest0"), HasSubstr("625")); // in gold, since packs hold nothing new
    Use("UI Town/Quests_Reroll");
    // The finished quest is left alone, and the single reroll is used up on the other.
    EXPECT_EQ(Profile().CurrentQuests[0].QuestType, QuestType::Heal);
    EXPECT_NE(Profile().CurrentQuests[1].QuestType, QuestType::Block);
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_FALSE(IsShowing("UI Town/Quests_Reroll"));
}

TEST_F(QuestBoardTest, TheNextSlotIsSoldOnlyForItsFullPrice) {
    StartInTown();
    // Costs are indexed from 0, so entry 2 belongs to the third slot. The fourth is not offered
    // yet.
    const int price = ProgressionSettings::Instance()->QuestSlotCosts[2];
    Profile().Gold() = price;
    Use("Board");
    EXPECT_THAT(TextOf("Quest3"), testing::Not(HasSubstr("Unlock")));
    Use("UI Town/Quests_Unlock");
    Screenshot("quests-unlock");
    --Profile().Gold(); // behind the button's back
    Use("ConfirmUnlock");
    EXPECT_EQ(Profile().UnlockedQuestSlots, 2);

    ++Profile().Gold();
    Use("ConfirmUnlock");
    Use("Close");
    EXPECT_EQ(Reloaded().CurrentQuests.size(), 3);
    // The new slot brings a quest and one more reroll.
    EXPECT_EQ(Profile().QuestRerolls, 2);
    EXPECT_EQ(Profile().Gold(), 0);
}

TEST_F(QuestBoardTest, ARunAnnouncesItsQuestsAndOnlyListsThem) {
    // Otherwise this quest would be complete before the run began.
    Profile().CurrentQuests[0].CurrentProgress = 0;
    StartRun();
    RunFor(1);
    for (const QuestType type : {QuestType::Heal, QuestType::Block}) {
        // More than either quest needs: 0 of 100 and 80 of 200.
        QuestManager::Instance()->ProgressQuest(type, 500, Faction::Player);
    }
    Step();
    // The toast is still counting up at this point, with neither quest at its maximum.
    EXPECT_THAT(TextOf("QuestToast"), AllOf(HasSubstr("70 / 100"), HasSubstr("141 / 200")));
    RunFor(1.2f);
    EXPECT_THAT(TextOf("QuestToast"), HasSubstr("Completed!"));
    Look("quests-toast");
    RunFor(1.6f);
    EXPECT_FALSE(IsShowing("QuestToast"));
    EXPECT_EQ(RunInventory::Instance()->QuestsCompletedThisRun, 2);

    UIQuestPanel::Instance()->Open();
    RunFor(0.3f);
    Screenshot("quests-run");
    EXPECT_TRUE(IsShowing("Quest1"));
    EXPECT_FALSE(IsShowing("Quest2"));
    // Both quests are complete, but a reward cannot be collected during a run.
    EXPECT_FALSE(IsShowing("UI Town/Quests_Collect"));
}
