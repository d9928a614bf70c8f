/*
 * Walks through the town as a player does: into its buildings, to hero select and back, through
 * the tutorials and the notices. Most tests prepare the profile first, because the town reads it
 * when it starts, and then tap by name and look at what shows. Changes made to the profile
 * afterwards need a refresh before the town shows them. The last test uses the departure fixture
 * instead, to enter buildings from the screens outside the town.
 */
#include "DepartureTest.h"
#include "TownFixture.h"
#include "app/SceneCoordinator.h"
#include "app/tutorials/TutorialData.h"
#include "app/tutorials/TutorialManager.h"
#include "engine/host/Application.h"
#include "engine/ui/ParticleSystem.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/quests/QuestManager.h"
#include "ui/combat/browser/UICardsDisplayer.h"

using namespace Vesk;
using TownHubTest = TownFixture;

TEST_F(TownHubTest, TheGuildAndTheShrineAreLockedAtFirst) {
    StartInTown();
    for (const char* building : {"Guild", "Shrine"}) {
        Click(building);
        // The Play button still showing means that the click opened no building.
        EXPECT_TRUE(IsShowing("Play")) << building;
    }
    Hover("Shrine");
    RunFor(0.6f);
    EXPECT_THAT(ShownText(), testing::HasSubstr("unseals it"));
    Look("town-new");
}

TEST_F(TownHubTest, ABuildingsNameSignOpensItAsThePictureDoes) {
    StartInTown();
    Click("ForgePlot/UI Town/Building_Forge");
    RunFor(0.5f);
    EXPECT_TRUE(IsShowing("RestSupplies/Upgrade"));
}

TEST_F(TownHubTest, BuildingsCallForAttentionWhileSomethingWaits) {
    UnlockGuildAndShrine();
    StartInTown();
    for (const char* plot : {"ForgePlot/Attention", "BoardPlot/Attention", "GuildPlot/CompletedMark"}) {
        EXPECT_FALSE(IsShowing(plot)) << plot;
    }

    Profile().Gold() = 1240;
    Profile().CurrentAdventureProgress = 1;
    Quest& quest = QuestManager::Instance()->CurrentQuests.at(0);
    // Completes the quest directly in the manager's list, which is why quest has to be a
    // reference.
    quest.CurrentProgress = quest.MaxProgress;
    // The profile and the quest were changed behind the town's back, so the marks are refreshed by
    // hand.
    Town().ShowButtons();
    for (const char* plot : {"ForgePlot/Attention", "BoardPlot/Attention", "GuildPlot/CompletedMark"}) {
        EXPECT_TRUE(IsShowing(plot)) << plot;
    }
    RunFor(1.5f);
    Look("town");
    Screenshot("town-wide", Vec2{1680, 720});

    Use("Forge");
    Use("RestSupplies/Upgrade");
    Use("Close");
    // One purchase out of the 1240 gold has to be enough to silence the forge.
    EXPECT_FALSE(IsShowing("ForgePlot/Attention"));
}

TEST_F(TownHubTest, PlayLeadsToHeroSelectAndBack) {
    StartInTown();
    Tap("Play");
    Town().OnBackToTownTapped(); // refused on the way
    RunFor(1.2f);
    EXPECT_FALSE(Town().IsInTown());
    EXPECT_TRUE(UIChooseCharacterScreen::Instance()->IsShown);
    Screenshot("town-hero-select");

    Town().OnBackToTownTapped();
    RunFor(1.2f);
    EXPECT_FALSE(UIChooseCharacterScreen::Instance()->IsShown);
    Use("Forge");
    EXPECT_TRUE(IsShowing("Upgrades"));
}

TEST_F(TownHubTest, ARunThatSkipsThePortalScreenIsOfDepthOne) {
    // Left over from an earlier run. Skipping the portal screen must reset it to 1 instead of
    // carrying it along.
    Profile().CurrentDepth = 3;
    StartInTown();
    Town().ChooseCharacter(int(PlayableCharacter::Raodan), 0, true, true);
    EXPECT_EQ(Profile().CurrentDepth, 1);
    EXPECT_EQ(Profile().PortalMapData.value().PortalMapSeed, -1);
    // Lets the scene change that ChooseCharacter began finish before the test ends.
    AwaitScene(Scenes::Gameplay);
}

TEST_F(TownHubTest, TheCollectionOpensAndCloses) {
    StartInTown();
    Use("Collection");
    EXPECT_TRUE(Town().CollectionViewer().IsActive());
    Look("town-collection");
    Town().TogglePackPanel();
    EXPECT_FALSE(Town().CollectionViewer().IsActive());
}

TEST_F(TownHubTest, OnlyTheTenthTapOnTheCatRerollsTheShrine) {
    Profile().ShrineUpgrades = 2;
    StartInTown();
    // The eleventh tap shows that the reroll happens once and not on each tap from the tenth on.
    for (int tap = 1; tap <= 11; ++tap) {
        const auto before = Profile().CurrentShrineOptions;
        Tap("Cat");
        EXPECT_EQ(Profile().CurrentShrineOptions != before, tap == 10) << tap;
    }
}

TEST_F(TownHubTest, TutorialsFindTheirTargetsAndOpenWhatTheyExplain) {
    UnlockGuildAndShrine();
    StartInTown();
    const auto& tutorials = TutorialManager::Instance();
    // Steps through one tutorial from its first text to its last. The target of each step must be
    // on screen, unless the step names none. The tutorial must already be running, and the content
    // must hold one of this type, since the search result is used unchecked. A failed ASSERT
    // leaves this lambda but not the test.
    const auto follow = [&](TutorialType type) {
        const auto all = Content().All<TutorialData>();
        for (const auto& step : (*std::ranges::find(all, type, &TutorialData::TutorialType))->TutorialStringTargets) {
            RunFor(0.3f);
            ASSERT_TRUE(tutorials->IsActive());
            EXPECT_TRUE(step.ArrowTarget.empty() || IsShowing(step.ArrowTarget)) << step.ArrowTarget;
            Screenshot("town-tutorial-" + step.ArrowTarget);
            tutorials->StepTutorial();
        }
        RunFor(0.3f);
    };
    // Tutorials marked as completed would otherwise not open by themselves below.
    Profile().CompletedTutorials.clear();

    tutorials->StartTutorial(TutorialType::Town);
    follow(TutorialType::Town);
    // Nothing starts the next tutorial explicitly: closing the pack panel must bring up the guild
    // hall's, and that one leads on into the building's.
    Use("PackPanel/Close");
    follow(TutorialType::GuildHall);
    follow(TutorialType::GuildHallBuilding);
    Use("Close");
    tutorials->StartTutorial(TutorialType::ShrineTown);
    follow(TutorialType::ShrineTown);
    follow(TutorialType::ShrineBuilding);
}

TEST_F(TownHubTest, TheNoticesShowWhenAskedFor) {
    StartInTown();
    // The running version itself is no news, while 99 below counts as newer.
    SceneCoordinator::Instance()->HandleGetGameVersion(std::stod(Application::Version()));
    EXPECT_FALSE(IsShowing("UI Town/NewVersion"));
    SceneCoordinator::Instance()->HandleGetGameVersion(99);
    Town().ShowReviewPrompt();
    RunFor(0.4f);
    Screenshot("town-notices");
    Use("Close");
    // Closing the review prompt must leave the version notice standing.
    EXPECT_TRUE(IsShowing("UI Town/NewVersion"));
}

TEST_F(DepartureTest, BuildingsReturnToTheScreenThatOpenedThem) {
    Profile().DefeatedAreas = AreaType::MushroomForest;
    Profile().MaxUnlockedDepth = 2;
    // Sets both the shrine and the first market entry to level 1.
    Profile().ShrineUpgrades = Profile().MarketUpgrades[0] = 1;
    EnterAtLevel(3);
    // Enters a building, checks that its inside shows, and closes it again. Where the player ends
    // up is checked after the visits.
    const auto visit = [this](const char* button, const char* inside) {
        Open(button);
        EXPECT_TRUE(IsShowing(inside)) << button;
        Screenshot(std::string("from-departure-") + inside);
        Open("Close");
    };
    visit("GuildButton", "Adventures");
    visit("MarketButton", "Shelves");
    // Before setting out, closing a building leads back to hero select. After it, the way back
    // leads to the portal screen, with hero select hidden.
    EXPECT_TRUE(HeroSelect().IsShown);

    Open("SetOut");
    AwaitMove();
    visit("MarketButton", "Shelves");
    visit("ShrineButton", "ShrineSlots");
    EXPECT_TRUE(IsShowing("ShrineButton"));
    EXPECT_FALSE(HeroSelect().IsShown);
}
