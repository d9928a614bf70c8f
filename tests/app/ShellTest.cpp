/*
 * Drives the interface around the fights: title, options, credits, tutorials, music, reports and
 * the way between town and run. The tests mostly prepare the profile, start at the title or in
 * town, press elements by their names, and then read the profile, the shown text or the active
 * scene. What is expected after a Restart must have been saved before it. Time passes only as the
 * tests run frames, so two calls without a step between them fall into the same frame.
 */
#include "app/CommandLine.h"
#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "app/options/SettingsManager.h"
#include "app/report/LinkSettings.h"
#include "app/report/ScreenshotShare.h"
#include "app/scenes/Scenes.h"
#include "app/title/UIWelcomeScreen.h"
#include "app/tutorials/TutorialData.h"
#include "app/tutorials/TutorialManager.h"
#include "core/content/ContentLibrary.h"
#include "core/settings/Soundtrack.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Application.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/ParticleSystem.h"
#include "platform/device/DeviceServices.h"
#include "support/GameTest.h"
#include "ui/toolkit/Theme.h"

using namespace Vesk;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class ShellTest : public GameTest {
protected:
    // Taps, and waits for whatever that opens to settle.
    void Choose(const std::string& name) {
        Tap(name);
        RunFor(0.4f);
    }
    // A run's scene that holds nothing, for tests of the way there.
    static void UseEmptyRunScene(int* loads = nullptr) {
        // The scene keeps the pointer, so the counter has to outlive the last load. Without a
        // counter the loads go uncounted.
        World::RegisterScene(Scenes::Gameplay, [loads](Node&) {
            if (loads) ++*loads;
        });
    }
};

TEST_F(ShellTest, OptionsChangedAtTheTitleSurviveQuittingFromTheOverlay) {
    StartAtTitle();
    Screenshot("title");
    Screenshot("title-wide", Vec2{2100, 900});
    EXPECT_FALSE(IsShowing("UI/Title_Continue"));
    Choose("UI/Title_Options");
    Screenshot("options");
    Choose("UI/Options_Sound/Volume");
    Choose("UI/Options_Music/Mute");
    Choose("UI/Options_FastMode");
    Choose("UI/Options_Large");
    Choose("UI/Options_Large");
    Screenshot("options-large");
    EXPECT_EQ(AudioManager::Instance()->CurrentSoundVolume, 0.25f);
    EXPECT_FALSE(IsShowing("UI/Options_Abandon"));
    Choose("UI/Options_Language");
    Screenshot("languages");
    EXPECT_THAT(ShownText(), HasSubstr("Select a language: English"));
    Choose("Languages/Close");
    Choose("UI/Options_Quit");
    Screenshot("quit");
    // A plain Tap, without the 0.4 s that Choose runs on for, as this press already ends the game.
    Tap("UI/Global_Confirm");
    EXPECT_TRUE(Application::IsQuitting());

    Restart();
    StartAtTitle();
    // The profile stores the volume on another scale than the one it is played at: 5 here belongs
    // to the 0.25 seen before quitting.
    EXPECT_EQ(Profile().SoundVolume, 5);
    EXPECT_EQ(Profile().MusicVolume, 0);
    EXPECT_TRUE(Profile().GottaGoFast && Profile().UseMobileUI);
    PressKey(KeyCode::Escape);
    // The button that muted the music also brings it back, from 0 to 10.
    Choose("UI/Options_Music/Mute");
    EXPECT_EQ(Profile().MusicVolume, 10);
}

TEST_F(ShellTest, OnAPhoneTheBackKeyAsksAndThenQuits) {
    ActAsPhone();
    // Set before the start, so that the title already comes up with the frame rate that this mode
    // gives on a phone.
    Profile().HighPerformanceMode = true;
    StartAtTitle();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    PressKey(KeyCode::Escape);
    // On a desktop this key opens the options at the title. Here the first press must do neither
    // that nor quit, and only the second one quits.
    EXPECT_FALSE(SettingsManager::Instance()->IsActive() || Application::IsQuitting());
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(ShellTest, ANewPlayerGoesStraightIntoOneRunAndCanComeBack) {
    int loads = 0;
    UseEmptyRunScene(&loads);
    StartAtTitle();
    // Asks for the run three times, by two clicks and a direct call, before the first change has
    // come through.
    Click("UI/Title_Play");
    Click("UI/Title_Play");
    SceneCoordinator::Instance()->LoadGameplayScene();
    ASSERT_TRUE(RunUntil([] { return World::ActiveSceneName() == Scenes::Loading; }));
    ASSERT_TRUE(RunUntil([] { return ShownText().find("90%") != std::string::npos; }));
    Screenshot("loading");
    AwaitScene(Scenes::Gameplay);
    // Leaves time for a second load, had one been queued, to show up in the counter.
    RunFor(5);
    EXPECT_EQ(loads, 1);

    Choose("OptionsButton");
    EXPECT_TRUE(IsShowing("UI/Options_Abandon"));
    Choose("UI/Options_MainMenu");
    Choose("UI/Global_Confirm");
    AwaitScene(Scenes::Town);
    EXPECT_FALSE(SettingsManager::Instance()->IsActive());
    Choose("UI/Title_Options");
    EXPECT_TRUE(IsShowing("UI/Options_FastMode"));
}

TEST_F(ShellTest, DuringStartUpTheOptionsOfferNoRunToAbandon) {
    Step(2);
    PressKey(KeyCode::Escape);
    RunFor(0.4f);
    // Secures the premise: after 0.4 s of frames the game must still be in its first scene, or the
    // checks below would look at the options of another one.
    ASSERT_EQ(World::ActiveSceneName(), Scenes::Starting);
    EXPECT_TRUE(IsShowing("UI/Options_FastMode"));
    EXPECT_FALSE(IsShowing("UI/Options_Abandon"));
}

TEST_F(ShellTest, AnotherSceneWaitsForTheRunningChange) {
    int loads = 0;
    UseEmptyRunScene(&loads);
    StartInTown();
    SceneCoordinator::Instance()->LoadGameplayScene();
    // Asked for while the change to the run is still under way. It must neither be lost nor cut
    // in: the run's scene loads once, and the town follows.
    SceneCoordinator::Instance()->LoadTownScene(true, 0);
    RunFor(10);
    // Compared as a pair, so that a failure prints both the count and the scene.
    EXPECT_EQ(std::pair(loads, World::ActiveSceneName()), std::pair(1, std::string(Scenes::Town)));
}

TEST_F(ShellTest, StartingAnewAsksBeforeItDropsTheRun) {
    Profile().HasFinishedFirstRun = true;
    Profile().OngoingRun.emplace().CurrentCharacter = PlayableCharacter::Mirley;
    Profile().ActivatedIdols = {IdolType::Hunt};
    StartAtTitle();
    EXPECT_TRUE(IsShowing("UI/Title_Continue"));
    Screenshot("title-continue");
    Choose("UI/Title_NewGame");
    // The question alone changes nothing; the run goes only with the confirmation.
    EXPECT_TRUE(Profile().OngoingRun);
    Choose("UI/Global_Confirm");
    RunFor(3);
    EXPECT_FALSE(UIWelcomeScreen::Instance()->IsShown);

    // The profile is read after a restart, which shows that the loss of the run and of the idols
    // was saved too.
    Restart();
    EXPECT_FALSE(Profile().OngoingRun);
    EXPECT_TRUE(Profile().ActivatedIdols.empty());
}

TEST_F(ShellTest, ResettingTheProfileStartsTheGameAfresh) {
    Profile().Gold() = 900;
    StartInTown();
    // This handle does not keep the coordinator alive. It turns empty once the reset has torn the
    // old one down, which tells a real new start from a mere clearing of the profile.
    const auto before = SceneCoordinator::Instance();
    Choose("OptionsButton");
    Choose("UI/Options_Reset");
    Choose("UI/Global_Confirm");
    // No Restart comes before this, as the reset itself has to set the game going again.
    StartAtTitle();
    EXPECT_FALSE(before);
    EXPECT_EQ(Profile().Gold(), 0);
    Tap("UI/Title_Options");
}

TEST_F(ShellTest, TheCreditsEndByThemselves) {
    StartAtTitle();
    Choose("UI/Title_Roadmap");
    Screenshot("roadmap");
    Choose("Close");
    Choose("UI/Title_Credits");
    // Nine seconds in, the credits still hide the title. From there on nothing is pressed, so the
    // Play button can only return by the roll coming to its end.
    RunFor(9);
    Screenshot("credits");
    EXPECT_FALSE(IsShowing("UI/Title_Play"));
    EXPECT_THAT(ShownText(), HasSubstr("game-icons.net"));
    EXPECT_TRUE(RunUntil([] { return IsShowing("UI/Title_Play"); }));
}

TEST_F(ShellTest, SparksTrailTheRaspberryOnlyWhileTheCreditsRoll) {
    StartAtTitle();
    Choose("UI/Title_Credits");
    const auto sparks = Find("BerrySparkles").Get<ParticleSystem>();
    RunUntil([] { return IsShowing("Raspberry"); });
    RunFor(1);
    Screenshot("credits-end");
    // A frame behind, as the roll moves after the sparks have followed.
    EXPECT_LT((sparks->Node().Position() - Find("Raspberry").Position()).Length(), 4);
    EXPECT_FALSE(sparks->Particles().empty());

    Choose("UI/Global_Back");
    // Noted after the credits have closed. A second later the sparks must not have moved from
    // here, and the last particles must have died away.
    const Vec2 parked = sparks->Node().Position();
    RunFor(1);
    EXPECT_EQ(sparks->Node().Position(), parked);
    EXPECT_TRUE(sparks->Particles().empty());
}

TEST_F(ShellTest, AReportMailsTheEscapedDescriptionAndLog) {
    LinkSettings::Instance()->ContactAddress = "help@example.org";
    SceneCoordinator::Instance()->ReloadGame(); // the overlay was built without an address
    StartAtTitle();
    // Logged after the reload, so that it is the last line of the log that is sent. Both "%" and
    // "#" have a meaning of their own in a link.
    Log::Info("50% #1");
    Choose("UI/Title_Options");
    Choose("UI/Options_Report");
    Choose("UI/Report_Placeholder");
    Type("a&cc=b");
    Screenshot("report");
    Choose("UI/Report_Send");
    ASSERT_EQ(Host().OpenedUrls.size(), 1);
    EXPECT_THAT(Host().OpenedUrls[0],
                testing::StartsWith("mailto:help@example.org?subject=Bug%20Report&body=Platform"));
    // The body ends with the description, an empty line and the log, with each line break written
    // as %0D%0A. Unescaped, "a&cc=b" would add a field to the mail; it becomes "a%26cc%3Db", and
    // "50% #1" becomes "50%25%20%231".
    EXPECT_THAT(Host().OpenedUrls[0], testing::EndsWith("a%26cc%3Db%0D%0A%0D%0A50%25%20%231%0D%0A"));
}

TEST_F(ShellTest, TwoTapsOnShareMakeOnePicture) {
    struct ShareSheet : Platform::DeviceServices {
        int Pictures = 0;
        void Share(const std::filesystem::path& file, std::string_view, std::string_view) override {
            // Adds 1 only if the picture is on disk at the moment it is shared, so a share without
            // a file does not count.
            Pictures += std::filesystem::exists(file);
        }
    };
    Platform::DeviceServices::Install(std::make_unique<ShareSheet>());
    UseEmptyRunScene();
    StartRun();
    auto share = Button(World::SceneRoot(), "").With<ScreenshotShare>();
    Step();
    // No frame runs between the two presses, so the second comes while the first is still being
    // served.
    share->OnClick.Invoke();
    share->OnClick.Invoke();
    Step(2);
    // Install took over the ownership, so the count is read through Current(). The cast holds
    // because that is still the ShareSheet installed above.
    EXPECT_EQ(static_cast<ShareSheet&>(Platform::DeviceServices::Current()).Pictures, 1);
}

TEST_F(ShellTest, MusicRotatesItsIntrosAndStaysFadedOut) {
    StartInTown();
    AudioManager& audio = *AudioManager::Instance();
    Soundtrack area{{AudioClip("effects/victory"), AudioClip("effects/defeat")}, AudioClip("music/title")};
    // With two intros, three rounds show that they take turns and that the first comes round
    // again.
    for (const int intro : {0, 1, 0}) {
        audio.StopCurrentSoundtrack();
        audio.PlaySoundtrack(area);
        // Asking for the soundtrack that is already playing must change nothing. If it moved on to
        // the next intro, the clip checked below would be the wrong one.
        audio.PlaySoundtrack(area);
        RunFor(1.5f);
        EXPECT_EQ(audio.SoundtrackIntro->Clip, area.IntroClips[intro]);
        EXPECT_NEAR(audio.SoundtrackIntro->Volume, 0.36f, 0.001f);
    }
    audio.FadeOutCurrentTrack();
    RunFor(1.5f);
    // Setting the volume anew must not bring back a track that has been faded out.
    audio.RefreshMusicVolume();
    EXPECT_NEAR(audio.SoundtrackLoop->Volume, 0, 0.001f);
}

TEST_F(ShellTest, ATutorialPlaysOnceAndAlone) {
    // A completed tutorial does not start again, so the list is emptied first.
    Profile().CompletedTutorials.clear();
    StartInTown();
    IconButton(Layer(World::SceneRoot()), Icon("cog", "gold"))
        .Named("Mana")
        .At(-500, -200)
        .Node()
        .Parent()
        ->SetAsFirstSibling();
    TutorialManager& tutorials = *TutorialManager::Instance();
    tutorials.StartTutorial(TutorialType::Combat);
    // Refused while the first is running, and not kept for later: at the end no tutorial is active
    // and only Combat is noted as completed.
    tutorials.StartTutorial(TutorialType::ActiveTrinket);
    RunFor(0.4f);
    Choose("UI/Tutorial_Next");
    Screenshot("tutorial");
    EXPECT_THAT(ShownText(), HasSubstr("2 / 4"));
    // The first step is already behind, so three more presses go through steps 2, 3 and 4, and the
    // last of them closes the tutorial.
    for (int step = 2; step <= 4; ++step) Choose("UI/Tutorial_Next");

    tutorials.StartTutorial(TutorialType::Combat);
    EXPECT_FALSE(tutorials.IsActive());
    Restart();
    EXPECT_EQ(Profile().CompletedTutorials, std::vector{TutorialType::Combat});
}

TEST_F(ShellTest, ATutorialsBoxMakesWayForWhatItPointsAt) {
    Profile().CompletedTutorials.clear();
    StartInTown();
    const auto target = Box(Layer(World::SceneRoot()), "OpenNode").Size(200).At(300, 0);
    TutorialManager::Instance()->StartTutorial(TutorialType::Map);
    RunFor(1);
    Screenshot("tutorial-mirrored");
    EXPECT_FALSE(Find("TutorialBox").WorldBounds().Overlaps(target->WorldBounds()));
}

TEST_F(ShellTest, ATutorialsBoxKeepsToTheSideThatItsStepNamesEvenWithNothingToPointAt) {
    StartInTown();
    // LoadText gives back the problems it has found. Each becomes a failure of its own, and with
    // good text the loop does not run at all.
    for (const std::string& problem : Content().LoadText(R"([[tutorial]]
TutorialType = "DepthPanel"
TutorialStringTargets = [
  { LocalizationTerm = "Tutorial/Town_1", PanelPosition = "MiddleLeft" },
  { LocalizationTerm = "Tutorial/Town_1", PanelPosition = "TopCenter" },
  { LocalizationTerm = "Tutorial/Town_1" },
  { LocalizationTerm = "Tutorial/Town_1", ArrowTarget = "Nowhere", PanelPosition = "MiddleLeft" },
])"))
        ADD_FAILURE() << problem;
    // Were it noted as completed, the tutorial would not start.
    std::erase(Profile().CompletedTutorials, TutorialType::DepthPanel);
    TutorialManager::Instance()->StartTutorial(TutorialType::DepthPanel);
    ASSERT_TRUE(TutorialManager::Instance()->IsActive());
    const Rect screen = Screen::VisibleRect();
    const auto box = [] { return Find("TutorialBox").WorldBounds(); };
    // Margins are functions, as the box can be measured only once its step is shown. TopCenter
    // leaves the box on the left where it was, a step without a position puts it on the right, and
    // the last names a target that does not exist.
    const std::pair<const char*, std::function<float()>> steps[] = {
        {"left", [&] { return box().Min.X - screen.Min.X; }},
        {"stays left", [&] { return box().Min.X - screen.Min.X; }},
        {"right", [&] { return screen.Max.X - box().Max.X; }},
        {"left, its target missing", [&] { return box().Min.X - screen.Min.X; }},
    };
    for (const auto& [step, margin] : steps) {
        RunFor(1);
        EXPECT_NEAR(margin(), 100, 0.5f) << step;
        EXPECT_NEAR(box().Center().Y, screen.Center().Y, 0.5f) << step;
        TutorialManager::Instance()->StepTutorial();
    }
}

TEST_F(ShellTest, ReturningFromARunPointsToTheGuildUntilItsAdventureIsTaken) {
    Profile().DefeatedAreas = AreaType::MushroomForest;
    StartInTown();
    // Loads the town a second time, now as on the way back from a run.
    SceneCoordinator::Instance()->LoadTownScene(false, 0);
    AwaitScene(Scenes::Town);
    EXPECT_TRUE(TutorialManager::Instance()->IsActive());
    // The guild's tutorial is not noted as completed, so it can point the way again on the next
    // return.
    EXPECT_THAT(Profile().CompletedTutorials, Not(Contains(TutorialType::GuildHallBuilding)));
}

TEST_F(ShellTest, TheShrineIsPointedOutAlthoughTheForestIsLongBeaten) {
    Profile().DefeatedAreas = AreaType::MushroomForest;
    Profile().CompletedAdventures = {AdventureType::ShrineUnlock};
    std::erase(Profile().CompletedTutorials, TutorialType::ShrineTown);
    StartInTown();
    RunFor(0.5f);
    EXPECT_THAT(ShownText(), testing::HasSubstr(Translate("Tutorial/ShrineTown_1")));
}

TEST_F(ShellTest, AReviewIsAskedForOnceAfterAVictoryAndOnlyWithAStorePage) {
    ActAsPhone();
    StartInTown();
    // Comes back to town with the given outcome and tells whether the request is shown. The calls
    // build on each other, so their order matters.
    const auto isAskedAfter = [this](bool victory) {
        SceneCoordinator::Instance()->WasLastGameVictory = victory;
        SceneCoordinator::Instance()->LoadTownScene(false, 0);
        AwaitScene(Scenes::Town);
        return IsShowing("UI Town/Review_Button");
    };
    EXPECT_FALSE(isAskedAfter(true));
    LinkSettings::Instance()->Steam = "https://store.example/palvoria";
    EXPECT_FALSE(isAskedAfter(false));
    // The victory without a store page did not use up the one request, which is why it still
    // appears here. The next victory finds it spent.
    EXPECT_TRUE(isAskedAfter(true));
    EXPECT_FALSE(isAskedAfter(true));
}

TEST_F(ShellTest, EveryTutorialIsWritten) {
    std::set<TutorialType> written{TutorialType::DepthPanel}; // which nothing starts
    for (const TutorialData* tutorial : Content().All<TutorialData>()) {
        written.insert(tutorial->TutorialType);
        for (const auto& step : tutorial->TutorialStringTargets) {
            EXPECT_TRUE(Localization::Find(step.LocalizationTerm)) << step.LocalizationTerm;
        }
    }
    // A set holds each type once however many tutorials name it, so the sizes agree only if no
    // type is left out.
    EXPECT_EQ(written.size(), MembersOf<TutorialType>().size());
}

TEST_F(ShellTest, DeveloperSwitchesActOnce) {
    StartInTown();
    SceneCoordinator::Instance()->Switches = {.GimmeGold = true, .SetHeroLevel = 4, .SetConsecutiveWins = 9};
    // Several frames pass, so a switch that acted in each of them would give more than 100000
    // gold. The 9 wins asked for end up as 3.
    Step(3);
    EXPECT_EQ(Profile().Gold(), 100000);
    EXPECT_EQ(Profile().Character(PlayableCharacter::Inna).CurrentLevel(), 4);
    EXPECT_EQ(Profile().ConsecutiveD4Wins, 3);
}

TEST(CommandLineTest, ReadsOptionsAndRefusesBadOnes) {
    using Arguments = std::vector<std::string_view>;
    // "--phone" takes no value, and the "-4" after "--seed" is read as its number, not as another
    // option.
    const auto line = CommandLine::Parse(Arguments{"--size", "800x600", "--phone", "--seed", "-4"});
    // The second pair of parentheses keeps the macro from splitting its argument at the comma in
    // Vec2{800, 600}.
    EXPECT_TRUE((line.Host.Size == Vec2{800, 600} && line.Host.Phone && line.Seed == -4));
    // A value left out, a size without its second half, a size of nothing, a number with a letter
    // behind it, and an unknown option.
    for (const Arguments& bad : {Arguments{"--size"}, {"--size", "800"}, {"--size", "0x0"}, {"--seed", "4a"}, {"-x"}}) {
        EXPECT_THROW(CommandLine::Parse(bad), std::invalid_argument) << bad.back();
    }
}

} // namespace
