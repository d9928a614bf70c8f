// Walks through every screen before a run, at both interface sizes and with every tutorial still to come.
#include "DepartureTest.h"
#include "app/options/SettingsManager.h"
#include "app/tutorials/TutorialData.h"
#include "app/tutorials/TutorialManager.h"
#include "core/content/ContentLibrary.h"

using namespace Vesk;

namespace {

// A test suite that runs each TEST_P body below twice, once per interface size. The constructor
// gives the profile enough progress for the later screens: four depths are unlocked and the last
// run went to depth 1, so the portal test can raise the depth three times, 1 to 2 to 3 to 4.
class DepartureTourTest : public DepartureTest, public testing::WithParamInterface<bool> {
protected:
    DepartureTourTest() {
        Profile().UseMobileUI = GetParam();
        // Raised after the flag is set, so that whatever listens finds the new size in the
        // profile.
        SettingsManager::Instance()->OnUISizeChangedEvent.Invoke();
        Profile().Gold() = 5200;
        Profile().MaxUnlockedDepth = 4;
        Profile().DefeatedAreas = AreaType::MushroomForest | AreaType::TheVortex;
        Profile().ShrineUpgrades = Profile().MarketUpgrades[0] = 1;
        Record().LastDepth = 1;
    }

    // Both runs use the same names, so the suffix keeps their pictures apart.
    void Look(const std::string& name) { Screenshot(name + (GetParam() ? "-large" : "")); }

    // Removes every entry of that tutorial and does nothing if there is none. Call it before the
    // step that should bring the tutorial up.
    static void Forget(TutorialType tutorial) { std::erase(Profile().CompletedTutorials, tutorial); }

    // The tutorial must be showing, and so must all that it points at.
    void Follow(TutorialType type) {
        const auto tutorials = Content().All<TutorialData>();
        // The result of the search is used at once, so each type passed in needs a TutorialData in
        // the content.
        const TutorialData& tutorial = **std::ranges::find(tutorials, type, &TutorialData::TutorialType);
        for (const TutorialStringTarget& step : tutorial.TutorialStringTargets) {
            // Gives the step time to appear before its text and target are looked for.
            RunFor(0.4f);
            EXPECT_TRUE(ShownText().find(Translate(step.LocalizationTerm)) != std::string::npos)
                << step.LocalizationTerm;
            // An empty target means that the step has no arrow, so there is nothing to find and no
            // picture to take.
            EXPECT_TRUE(step.ArrowTarget.empty() || IsShowing(step.ArrowTarget)) << step.ArrowTarget;
            if (!step.ArrowTarget.empty()) Look("tutorial-" + step.ArrowTarget);
            TutorialManager::Instance()->StepTutorial();
        }
        RunFor(0.4f);
    }
};

TEST_P(DepartureTourTest, HeroSelect) {
    EnterAtLevel(5);
    Look("hero-select");
    Open("Skin1/Tile");
    Look("hero-unlock");
    Tap("Close");

    Profile().Gold() = 1'000'000;
    // A million gold makes the offers affordable. Each hero's tile is followed by that hero's
    // first extra skin, so both kinds of offer come up.
    for (int tile = 0; tile < std::ssize(ResourcesManager::Instance()->HeroData); ++tile) {
        for (const std::string& offer : {fmt::format("Hero{}/Tile", tile), std::string("Skin1/Tile")}) {
            Open(offer);
            if (IsShowing("Characters/Unlock")) Open("Characters/Unlock");
            // Asked again after the purchase, since buying may already have taken the panel away.
            if (IsShowing("Close")) Tap("Close");
        }
        if (HeroSelect().CurrentCharacter() == PlayableCharacter::Zuzerir) Look("hero-with-companion");
    }
}

TEST_P(DepartureTourTest, Wardrobe) {
    EnterAtLevel(1);
    Look("hero-select-new");
    Open("ChooseColors");
    Tap("Characters/SwitchPose");
    Tap("Swatch16");
    Look("hero-colours");
    Tap("Characters/Colors_Default");
}

TEST_P(DepartureTourTest, DeckEditor) {
    for (const auto tutorial : {TutorialType::ChooseCharacter, TutorialType::DeckEditor}) Forget(tutorial);
    EnterAtLevel(2);
    Follow(TutorialType::ChooseCharacter);
    Follow(TutorialType::DeckEditor);
    Hover("DeckList/Row");
    RunFor(0.5f);
    Look("deck-editor");

    Open("DeckIcon");
    Look("deck-icons");
    Tap("KeepChoice");
    Open("Cardback");
    Open("Cardback2/Lock");
    Look("card-backs");
    Tap("NextPage");
    Open("Cardback1/Buy");
    Look("card-back-offer");
}

TEST_P(DepartureTourTest, PoolEditor) {
    for (const auto tutorial : {TutorialType::PoolEditor, TutorialType::Quickplay}) Forget(tutorial);
    EnterAtLevel(3);
    Tap("EditDeck");
    Follow(TutorialType::PoolEditor);
    Tap("PoolHelp");
    // The help button plays the tutorial again, although it has just been followed to its end.
    Follow(TutorialType::PoolEditor);
    Open("PoolToggle");
    Look("pool-editor");
    Open("Editor/Editor_ExportDeck");
    Tap("CloseShare");
    Open("OpenImport");
    Tap("Editor/Editor_Paste");
    Look("deck-import");
    Tap("ImportDeck");
    Tap("LeaveEditor");
    Follow(TutorialType::Quickplay);
    Open("Quickplay");
    Look("quick-play");
}

TEST_P(DepartureTourTest, Portal) {
    using enum TutorialType;
    for (const auto tutorial : {PortalMapDepth, PortalMapAfterDepth}) Forget(tutorial);
    EnterAtLevel(5);
    Tap("SetOut");
    AwaitMove();
    Follow(PortalMapDepth);
    Look("portal");
    // Compared in world space, since the two nodes may have different parents. It matters at both
    // sizes.
    EXPECT_FALSE(Find("Portal/Currencies").WorldBounds().Overlaps(Find("OptionsButton").WorldBounds()));
    Tap("DepthUp");
    Follow(PortalMapAfterDepth);
    // Forgotten this late so that it cannot come up before the next change of depth.
    Forget(ShrinePortal);
    Tap("DepthUp");
    Follow(ShrinePortal);

    Profile().ActivatedIdols = {IdolType::Hunger, IdolType::Hunt};
    Tap("DepthUp");
    Open("Ring4");
    Look("portal-deepest");
    Open("RushToggle");
    Look("portal-rush");
    Open("AboutDepths");
    Look("portal-depths");
}

// Bool() yields false and then true, so the whole suite runs at both sizes.
INSTANTIATE_TEST_SUITE_P(LargeInterface, DepartureTourTest, testing::Bool());

} // namespace
