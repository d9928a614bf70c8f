// Takes every outcome of every choice of the shipped events, on the real screens. An error in the log, a text that does
// not fit, or a way that ends anywhere but where it is meant to fails the test.
#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/settings/GameplaySettings.h"
#include "rewards/RewardFixture.h"
#include "rewards/events/NCEManager.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "rewards/recap/UIEndOfRunPanel.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "town/guild/Adventures.h"
#include "ui/combat/browser/UICardsDisplayer.h"

namespace Vesk {
namespace {

// Splits the shipped events among that many test instances, so one share can run or fail by
// itself.
constexpr int Shares = 4;
// Bounds the loops in Visit and PlayOnTo: a way that never reaches its end becomes a failure
// instead of a test that hangs.
constexpr int MostPresses = 40;
constexpr float Haste = 10;

class Events : public RewardFixture, public testing::WithParamInterface<int> {
protected:
    Events() {
        GameplaySettings& settings = *GameplaySettings::Instance();
        settings.SpecialCards_Tags_PercentageOfDeck = settings.SpecialCards_Types_PercentageOfDeck = 0;
        settings.SpecialCards_Skills_PercentageOfDeck = settings.SpecialCards_Mana_PercentageOfDeck = 0;
    }

    static NCEManager& Screen() { return *NCEManager::Instance(); }

    // Each outcome is tried on a fresh showing of its page, cut down to one choice with one
    // outcome. Nothing is left to chance then: a page with two choices of three outcomes each is
    // shown once whole and six times cut down.
    void Walk(const NonCombatEventCanvas& event) {
        const NCE_NodeStart& start = event.NCE_Canvas.NCE_NodeStart;
        // The loop does not stop at a match, so an event allowed in several areas plays in the
        // last of them.
        for (const AreaType area : MembersOf<AreaType>()) {
            if (area != AreaType::None && HasFlag(start.Area, area)) Coordinator().CurrentArea = area;
        }
        for (const auto& page : event.NCE_Canvas.Dialogues) {
            SCOPED_TRACE(page->NCELocalizationId);
            Show(*page);
            ExpectToFit();
            if (page.get() == start.NCE_NodeDialogue) Screenshot(event.AssetName);
            // The choice is copied on purpose. Its outcomes are moved out and put back one by one,
            // which would wreck the shared event if this were a reference.
            for (NCE_NodeChoice choice : page->NCE_NodeChoices) {
                SCOPED_TRACE(choice.NCEChoiceLocalizationId);
                for (const NCE_NodeOutcome& outcome : std::exchange(choice.NCE_NodeOutcomes, {})) {
                    choice.NCE_NodeOutcomes = {outcome};
                    Show({page->NCELocalizationId, page->EventImage, {choice}});
                    Tap("Choice0");
                    ASSERT_NO_FATAL_FAILURE(PlayOnTo(outcome));
                }
            }
        }
    }

    // Plays the step's run from one place that matters to the next, always taking the first choice.
    void PlayStep(const AdventureData& step) {
        StartRunFor(step);
        for (int level = 1; level <= step.RequiredDepth; ++level) {
            // The first level comes from starting the run; the later ones are entered through the
            // event. A depth of 3 goes through it twice.
            if (level > 1) GoTo(&Content().Get<MapEvent>("next-area"));
            for (const AdventureEvent& event : step.Events) {
                if (!HasFlag(event.AreaType, Coordinator().CurrentArea)) continue;
                ASSERT_NO_FATAL_FAILURE(Visit(MapType::Adventure, MapManager::Instance()));
            }
        }
        // Without a boss the step must be complete by now. With one, progress has to stay at 0
        // until the boss's node has been played.
        if (!step.FinalBossOverride) return;
        EXPECT_EQ(Profile().CurrentAdventureProgress, 0);
        EXPECT_EQ(MapCreatorData::MapNodes.back().NodeEvent, step.FinalBossOverride);
        Visit(MapType::End, UIEndOfRunPanel::Instance());
    }

private:
    // The profile is prepared first and Begin comes last, since the run is to start from the depth
    // and areas chosen here. An area that the step prevents is replaced by the other of its pair.
    void StartRunFor(const AdventureData& step) {
        using enum AreaType;
        Adventures::MoveTo(step.Type, step.StepNumber);
        Profile().OngoingRun.reset();
        Profile().CurrentDepth = step.RequiredDepth;
        auto& portal = *Profile().PortalMapData;
        portal.ChosenFirstArea = HasFlag(step.PreventAreas, MushroomForest) ? BatteredRamparts : MushroomForest;
        portal.ChosenSecondArea = HasFlag(step.PreventAreas, MonsterPrairie) ? CrystalValley : MonsterPrairie;
        Begin();
        Screenshot(Format("map-{0}-{1}", NameOf(step.Type), step.StepNumber));
    }

    // Enters the first node of that type and presses on until the given screen shows. On an event
    // page that means the first choice, elsewhere whatever PressOn finds.
    void Visit(MapType type, const auto& screenAfter) {
        const auto node = std::ranges::find(MapCreatorData::MapNodes, type, &MapNode::Type);
        ASSERT_NE(node, MapCreatorData::MapNodes.end());
        Coordinator().MapTransition(node->Script);
        Hurry(2);
        for (int presses = 0; !IsShown(screenAfter); ++presses) {
            ASSERT_LT(presses, MostPresses) << "The event leads nowhere";
            IsShown(Screen()) ? Click("Choice0") : PressOn();
            Hurry(2);
        }
        Hurry(2);
    }

    // To a hero who meets every condition on it.
    void Show(NCE_NodeDialogue page) {
        Inventory().CurrentDeck = {NewCard(Commons), NewCard(Rares), NewCard(Epics), NewCard(CommonMana)};
        Inventory().GlobalCombatAppliedEffects.clear();
        // Exactly the price, in both purses, so a choice that costs gold can just be paid.
        Inventory().Gold() = Profile().Gold() = NCE_NodeChoice::GoldPrice;
        Inventory().Energy = 0;
        MapIconsManager::Instance()->RemainingRests = 1;
        Wear(Fang, 0);
        // Twice the price leaves the hero alive after paying; with less than the price, the
        // payment would end the run.
        Hero().SetCurrentHealthDirectly(2 * NCE_NodeChoice::HealthPrice);
        // The conditions are bent to fit the hero, not the other way round. The page came by
        // value, so the shipped event keeps its own.
        for (NCE_NodeChoice& choice : page.NCE_NodeChoices) {
            if (choice.ConditionCharacter != PlayableCharacter::NONE) choice.ConditionCharacter = Hero().Character();
            if (choice.ConditionItemId > 0) Wear(choice.ConditionItemId, 1);
        }
        // The screen is given the address of the graph, so both live in the fixture rather than on
        // the stack. PlayOnTo also compares against the address of this page.
        _Page = std::move(page);
        _Graph.NCE_NodeStart.NCE_NodeDialogue = &_Page;
        HideOffscreen(MapManager::Instance());
        ShowCenterScreen(Screen());
        Screen().StartNCE(&_Graph, 1);
        Hurry(1);
        Step(2);
        Screen().ClickIntercept();
    }

    // Shortens the run by the same factor as time is sped up: Hurry(2) runs for 0.2 at ten times
    // the speed.
    void Hurry(float seconds) {
        Time::SetScale(Haste);
        RunFor(seconds / Haste);
    }

    static void ExpectToFit() {
        const Node& story = Find("Story");
        const Node* lowest = nullptr;
        for (int row = 0; row < std::ssize(Screen().CurrentChoices()); ++row) {
            lowest = &Find(fmt::format("Choice{}", row));
            const auto label = lowest->GetInChildren<Text>();
            EXPECT_FALSE(label->Overflows()) << label->Value();
        }
        // A page without choices would leave a player stuck, and the lines below need a lowest one
        // to measure.
        ASSERT_TRUE(lowest);
        // One unit of slack is allowed at both ends: with the story's bottom at 100, a choice
        // ending at 99.5 passes and one at 98 fails.
        EXPECT_GE(lowest->WorldPoint(Bottom).Y, story.WorldPoint(Bottom).Y - 1) << "the page is too long";
        EXPECT_LE(Find("EventText").WorldPoint(Top).Y, story.WorldPoint(Top).Y + 1) << "the page is too long";
    }

    void PlayOnTo(const NCE_NodeOutcome& outcome) {
        for (int presses = 0; presses < MostPresses; ++presses) {
            Hurry(1);
            // Show displays a copy, so even an outcome that leads back to its own page lands on a
            // different address and counts as new.
            const bool isOnANewPage = IsShown(Screen()) && Screen().CurrentDialogue() != &_Page;
            if (isOnANewPage && outcome.NCE_NodeDialogue) {
                EXPECT_EQ(Screen().CurrentDialogue(), outcome.NCE_NodeDialogue);
                return;
            }
            // The following event may open a page of its own or end on the map; either proves that
            // the outcome led on.
            if (outcome.NextEvent && (isOnANewPage || IsShown(MapManager::Instance()))) return Hurry(2);
            PressOn();
        }
        Screenshot("stuck");
        FAIL() << "The choice leads nowhere";
    }

    // Whatever gets a player past the screen that shows.
    void PressOn() {
        // The card browser is looked for before the fight and the rewards, because it has to be
        // answered before they can go on.
        if (Coordinator().CardDisplayer->IsActive()) return PickFirstCard();
        if (CombatManager::Instance()->IsInCombat && !CombatManager::Instance()->IsCombatOver) {
            Coordinator().Switches._DEBUGWinFight = true;
        } else if (IsShown(Rewards())) {
            // An open item offer is skipped before another is opened. Once no button is left, the
            // first card is taken while cards are due, and then the screen is left.
            if (IsShowing("UI/Outcome_UI_SkipItem")) return Click("UI/Outcome_UI_SkipItem");
            if (IsShowing("ChooseItem")) return Click("ChooseItem");
            if (IsShowing("ChooseCard")) return Click("ChooseCard");
            Rewards().CardsToChoose > 0 ? Rewards().CardChoice(0) : Rewards().ConfirmContinue();
        }
    }

    void PickFirstCard() {
        // Presses one button a call, and the loops of the callers come back for the next. An open
        // question is confirmed before the boxes are tried.
        for (const char* button : {"UpgradeQuestion/Confirm", "RemoveQuestion/Confirm", "AddBox", "RemoveBox"}) {
            if (IsShowing(button)) return Click(button);
        }
    }

    NCE_NodeDialogue _Page;
    NCE_Canvas _Graph;
};

TEST_P(Events, CanBeWalkedDownEveryBranch) {
    const auto events = Content().All<NonCombatEventCanvas>();
    // With ten events, share 1 walks those at 1, 5 and 9. The first event that fails fatally ends
    // its share.
    for (std::size_t i = GetParam(); i < events.size(); i += Shares) ASSERT_NO_FATAL_FAILURE(Walk(*events[i]));
}

// Runs once, outside the shares, so nothing it calls may use GetParam.
TEST_F(Events, CarryEveryAdventureStepToItsEnd) {
    for (const AdventureData& step : AdventureSettings::Instance()->AdventureData) {
        SCOPED_TRACE(Format("{0}, step {1}", NameOf(step.Type), step.StepNumber));
        ASSERT_NO_FATAL_FAILURE(PlayStep(step));
        EXPECT_GE(Profile().CurrentAdventureProgress, 1);
    }
}

// The end of the range is left out: the shares are 0 to 3, which together reach every event once.
INSTANTIATE_TEST_SUITE_P(Share, Events, testing::Range(0, Shares));

} // namespace
} // namespace Vesk
