#include "app/SceneCoordinator.h"
#include "core/settings/ProgressionSettings.h"
#include "rewards/RewardFixture.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rewards/inventory/InventoryManager.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "town/quests/QuestManager.h"

using namespace Vesk;
using namespace testing;

namespace {

class EndOfRunTest : public RewardFixture {
protected:
    static SavedCharacter& Record() { return Profile().Character(PlayableCharacter::Raodan); }
    static const ProgressionSettings& Progression() { return *ProgressionSettings::Instance(); }

    void End(bool victory) {
        Ending.Victory = victory;
        Ending.LastCombat = &Content().Get<CombatEvent>("b0");
        Ending.KillingEntity = victory ? nullptr : &Content().Get<EnemyStatBlock>("dummy");
        GoTo(&Ending);
    }

    void LeaveRecap() {
        UIEndOfRunPanel::Instance()->Continue();
        RunFor(5);
    }

    EndOfRunEvent Ending;
};

using InventoryTest = RewardFixture;

} // namespace

TEST_F(EndOfRunTest, AVictoryPaysItsBonusLengthensTheStreakAndLevelsTheHeroUp) {
    Profile().ActivatedIdols = {IdolType::Hunger, IdolType::Hunt, IdolType::Cruelty};
    Profile().CurrentDepth = 4;
    Profile().ConsecutiveD4Wins = 2;
    Coordinator().Restarts = 3;
    ProgressionSettings::Instance()->CharacterExpRequirements = {0, 5, 10, 100000};
    Inventory().CurrentDeck.push_back(NewCard(Commons));
    Wear(Fang, 0);
    End(true);
    Screenshot("victory");
    EXPECT_THAT(ShownText(Find("DeckList")), StartsWith("x1 Card 9300\nx12 Jab\n"));
    EXPECT_NE(Profile().DefeatedAreas & Coordinator().CurrentArea, AreaType::None);
    EXPECT_GT(Profile().Gold(), 0);

    const auto aether = Profile().Aether();
    LeaveRecap();
    Screenshot("level-up");
    EXPECT_EQ(Record().CurrentLevel(), 3);
    EXPECT_EQ(Profile().Aether(), aether + 2 * Progression().AetherGainPerLevelUp);
    EXPECT_EQ(Profile().ConsecutiveD4Wins, 3);
    EXPECT_THAT(Profile().ActivatedIdols, IsEmpty());
    Tap("UI/Global_Continue");
    EXPECT_TRUE(SceneCoordinator::Instance()->IsChangingScene());
}

TEST_F(EndOfRunTest, AFirstRunIsWorthOneLevelEvenIfLostAndIsSavedWithItsQuests) {
    LoadContent(
        "card = [{ id = 9400, title = 'Secret', text = '{0}', type = 'Spell', art = 'vfx/star', origin = 'Raodan', "
        "tier = 2, mode = 'Damage' }]");
    ResourcesManager::Instance()->Reset();
    Profile().HasFinishedFirstRun = false;
    QuestManager::Instance()->CurrentQuests.at(0).Reward = 1234;
    End(false);
    Screenshot("defeat");
    EXPECT_THAT(ShownText(), HasSubstr("DUMMY"));
    LeaveRecap();
    Screenshot("first-level");

    SaveLoad::Load();
    EXPECT_FALSE(Profile().OngoingRun);
    EXPECT_EQ(Profile().Gold(), 0);
    EXPECT_EQ(Record().TotalExperience, Progression().CharacterExpRequirements[1]);
    EXPECT_EQ(Profile().Aether(), 2 * Progression().AetherCostPerPack + Progression().AetherGainPerLevelUp);
    EXPECT_THAT(Profile().NewCardIdsList, testing::Contains(9400));
    EXPECT_EQ(Profile().CurrentQuests.at(0).Reward, 1234);
}

TEST_F(EndOfRunTest, AHeroOfTheTopLevelGainsNothingButCanLeave) {
    const int top = Record().TotalExperience = Progression().CharacterExpRequirements.back();
    Inventory().Experience() = 500;
    Profile().MaxUnlockedDepth = 2;
    Ending.NewDepthUnlocked = true;
    GoTo(&Ending);
    Screenshot("new-depth");
    EXPECT_EQ(Profile().CurrentDepth, 2);
    Choose("Close");
    Screenshot("abandoned");
    LeaveRecap();
    Screenshot("top-level");
    EXPECT_EQ(Record().TotalExperience, top);
    Tap("UI/Global_Continue");
}

TEST_F(InventoryTest, ListsChangedStatsAndTogglesAnItemsDescription) {
    InventoryManager& screen = *InventoryManager::Instance();
    Wear(Fang, 0);
    screen.Activate();
    RunFor(0.5f);
    EXPECT_EQ(std::ranges::count(screen.CharacterStats->Value(), '\n'), 9) << "the base stats and the fang's";

    for (const auto& [slot, isShown] : {std::pair{"Trinket0", true}, {"Trinket1", true}, {"Trinket0", false}}) {
        Choose(slot);
        EXPECT_EQ(screen.UIItemBoxContainer->IsActive(), isShown) << slot;
        if (isShown) Screenshot("inventory");
    }
}
