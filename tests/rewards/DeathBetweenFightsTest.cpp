// Every way in which the hero's health can run out outside a fight ends the run as a death.
#include "app/SceneCoordinator.h"
#include "rewards/RewardFixture.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "run/mapscreen/MapManager.h"
#include "ui/toolkit/controls/NativeTouchButton.h"

namespace Vesk {
namespace {

// Way points to a member of the class, and the class takes Way as its parameter, so one of them
// has to be declared ahead.
class DeathBetweenFightsTest;

// One cause of death. The name ends up in the test's name and in the screenshot's, so it holds
// letters only and must be unique.
struct Way {
    std::string_view Name;
    void (DeathBetweenFightsTest::*Kill)();
};

// Lets a failure report show the name; GoogleTest would otherwise print the raw bytes.
void PrintTo(const Way& way, std::ostream* out) { *out << way.Name; }

class DeathBetweenFightsTest : public RewardFixture, public testing::WithParamInterface<Way> {
public:
    static constexpr int Shawl = 9105; // an outfit that quadruples the hero's health
    static constexpr int Cloak = 9106; // an outfit with no bonus

    // Adds the two outfits to the content before a way runs. The bonus comes on top of the base:
    // 100% + 300% makes four times the health. Doubled braces are literal ones to fmt.
    DeathBetweenFightsTest() {
        LoadContent(
            fmt::format("equipment = [{{ id = {}, title = 'Shawl', type = 'Outfit', icon = 'vfx/star', "
                        "bonuses = {{ Health = '300%' }} }}, {{ id = {}, title = 'Cloak', type = 'Outfit', "
                        "icon = 'vfx/star' }}]",
                        Shawl, Cloak));
        ResourcesManager::Instance()->Reset();
        MetaInventory::Instance()->LoadAllItems();
    }

    void PayInHealth() {
        Hero().SetCurrentHealthDirectly(3);
        Meet("{ text = 'Bleed.', special = 'Lose5HP', currency = 'High' }");
        Choose("Choice0");
    }

    // Without the shawl a hero on its last point of health has less than half a point.
    void GiveUpTheItemThatHeldTheHealthUp() {
        WearShawlOnLastBreath();
        Meet(fmt::format("{{ text = 'Give.', payItem = {} }}", Shawl));
        Choose("Choice0");
    }

    void LoseMoreMaximumHealthThanIsLeft() {
        Hero().SetCurrentHealthDirectly(10);
        Reward("maxHealth = -15, currency = 'Low'");
    }

    void HealByLessThanNothing() {
        Hero().SetCurrentHealthDirectly(10);
        Reward("heal = -20, currency = 'Low'");
    }

    // Both items are outfits and the shawl already fills that slot, so taking the cloak leads to
    // the swap. Once the cloak replaces it the bonus is gone, and 1 point of health becomes a
    // quarter.
    void SwapOutTheItemThatHeldTheHealthUp() {
        WearShawlOnLastBreath();
        Reward(fmt::format("item = {}, currency = 'Low'", Cloak));
        Choose("TakeItem0");
        Click(Rewards().MultiSwapVisualRefs.ReplaceButton);
        RunFor(0.5f);
        Click(Rewards().MultiSwapVisualRefs.ContinueButton);
    }

    // A fight that leads straight to an event, as an adventure's fight does, and a blow that lands after the win.
    void DieInTheVictoryPauseBeforeAnEvent() {
        // The event must be defined before the content can be asked for it by name.
        DefineEvent("{ text = 'Bleed.', special = 'Lose5HP', currency = 'High' }");
        DieInTheVictoryPauseBefore(Content().Get<NonCombatEventCanvas>("tested"));
    }

    // An item comes on a page of its own, before the recap that would find the hero dead.
    void DieInTheVictoryPauseBeforeAReward() {
        LoadContent(fmt::format("reward = [{{ name = 'tested', item = {}, currency = 'Low' }}]", Cloak));
        DieInTheVictoryPauseBefore(Content().Get<OutcomeEvent>("tested"));
    }

    void ResumeARunSavedAtNoHealth() {
        // There has to be a saved run to alter. The health is changed in that run and not on the
        // hero, so it is the resumed run that starts at 0.
        ASSERT_TRUE(Profile().OngoingRun);
        Profile().OngoingRun->PlayerHealth = 0;
        SaveLoad::Save();
        QuitAndContinue();
    }

private:
    // Links the given event behind the first open fight, wins that fight by the debug switch and,
    // once the victory shows, takes exactly the health that is left, so the hero stands at 0
    // before the next event.
    void DieInTheVictoryPauseBefore(AbstractScriptableEvent& next) {
        MapNode& fight = *OpenNodes().front();
        fight.Encounter().NextEvent = &next;
        Enter(fight);
        Coordinator().Switches._DEBUGWinFight = true;
        ASSERT_TRUE(RunUntil([] { return IsShowing("Victory"); }, 10));
        Hero().ModifyHealth(-Hero().CurrentHealth, HitResult::SelfDamage);
    }

    // The outfit goes on first, so whatever that does to the current health is overwritten by the
    // 1.
    void WearShawlOnLastBreath() {
        Inventory().EquipEquipment(std::dynamic_pointer_cast<Equipment>(Item(Shawl)), ItemSlot::Outfit);
        Hero().SetCurrentHealthDirectly(1);
    }

    void DefineEvent(std::string_view choices) {
        LoadContent(fmt::format("[[event]]\nname = 'tested'\ntext = 'Here.'\nchoice = [{}]", choices));
    }

    // Puts the event on screen in place of the map and lets it run a while before the caller picks
    // a choice.
    void Meet(std::string_view choices) {
        DefineEvent(choices);
        HideOffscreen(MapManager::Instance());
        ShowCenterScreen(NCEManager::Instance());
        NCEManager::Instance()->StartNCE(&Content().Get<NonCombatEventCanvas>("tested"), 1);
        RunFor(1);
    }
};

TEST_P(DeathBetweenFightsTest, EndsTheRunAsADeath) {
    // An ASSERT inside the member function only leaves that function; this macro stops the test as
    // well.
    ASSERT_NO_FATAL_FAILURE((this->*GetParam().Kill)());
    ASSERT_TRUE(RunUntil([] { return IsShown(UIEndOfRunPanel::Instance()); }, 10));
    RunFor(3);
    Screenshot(fmt::format("death-{}", GetParam().Name));
    EXPECT_FALSE(IsShown(MapManager::Instance()));
    // The two ways through a victory pause have just won a fight, which must not count as a won
    // run.
    EXPECT_FALSE(SceneCoordinator::Instance()->WasLastGameVictory);
    EXPECT_THAT(ShownText(), testing::HasSubstr("The road ends"));

    UIEndOfRunPanel::Instance()->Continue();
    RunFor(5);
    Tap("UI/Global_Continue");
    AwaitScene(Scenes::Town);
    EXPECT_FALSE(Profile().OngoingRun);
}

const Way Ways[]{
    {"PriceInHealth", &DeathBetweenFightsTest::PayInHealth},
    {"ItemGivenUpAtAnEvent", &DeathBetweenFightsTest::GiveUpTheItemThatHeldTheHealthUp},
    {"MaximumHealthReward", &DeathBetweenFightsTest::LoseMoreMaximumHealthThanIsLeft},
    {"HealthReward", &DeathBetweenFightsTest::HealByLessThanNothing},
    {"ItemSwap", &DeathBetweenFightsTest::SwapOutTheItemThatHeldTheHealthUp},
    {"VictoryPauseBeforeAnEvent", &DeathBetweenFightsTest::DieInTheVictoryPauseBeforeAnEvent},
    {"VictoryPauseBeforeAReward", &DeathBetweenFightsTest::DieInTheVictoryPauseBeforeAReward},
    {"Resume", &DeathBetweenFightsTest::ResumeARunSavedAtNoHealth},
};

INSTANTIATE_TEST_SUITE_P(Ways, DeathBetweenFightsTest, testing::ValuesIn(Ways),
                         [](const testing::TestParamInfo<Way>& way) { return std::string(way.param.Name); });

} // namespace
} // namespace Vesk
