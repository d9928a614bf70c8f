/*
 * Launches the real game and offers shortcuts to the title, the town or a run. The profile must be
 * prepared before the Start call, since the scenes read it as they open. Changes of scene go
 * through JumpTo, which finishes the start-up first and lifts the curtain, or are waited for with
 * AwaitScene.
 */
#include "support/GameTest.h"

#include "app/SceneCoordinator.h"
#include "app/scenes/FadeoutScreen.h"
#include "app/scenes/Scenes.h"
#include "app/title/UIWelcomeScreen.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

using namespace Vesk;

GameTest::GameTest(const HostOptions& options) : SceneTest(options) {
    LaunchGame();
    for (const TutorialType tutorial : MembersOf<TutorialType>()) Profile().CompletedTutorials.push_back(tutorial);
}

void GameTest::StartAtTitle() {
    AwaitScene(Scenes::Town);
    RunFor(1);
}

void GameTest::StartInTown() {
    Profile().HasFinishedFirstRun = true;
    JumpTo(Scenes::Town);
    UIWelcomeScreen::Instance()->ConfirmPlay(false);
    Step(2);
}

void GameTest::StartRun(PlayableCharacter hero, int deck) {
    SceneCoordinator::Instance()->ChosenCharacterId = int(hero);
    SceneCoordinator::Instance()->ChosenDeckId = deck;
    JumpTo(Scenes::Gameplay);
}

void GameTest::FinishStartUp() {
    // Does nothing once the starting scene has been left, so JumpTo can call it every time.
    if (World::ActiveSceneName() != Scenes::Starting) return;
    SceneCoordinator::Instance()->OpensTitle = false;
    Step();
}

void GameTest::JumpTo(const std::string& scene) {
    FinishStartUp();
    World::LoadScene(scene);
    FadeoutScreen::Instance()->SetOpacity(0);
    Step();
}

void GameTest::Restart() {
    Relaunch();
    LaunchGame();
}

void GameTest::AwaitScene(const std::string& scene) {
    const auto hasArrived = [&] {
        // The name alone is not enough, as the change may still be under way when the new scene is
        // already active.
        return World::ActiveSceneName() == scene && !SceneCoordinator::Instance()->IsChangingScene();
    };
    ASSERT_TRUE(RunUntil(hasArrived)) << "The game is in " << World::ActiveSceneName() << ", not in " << scene;
}

void GameTest::Tap(const std::string& name) {
    const Node& node = Find(name);
    const auto* element = node.Get<INativeTouch>();
    ASSERT_TRUE(element && IsShowing(node)) << node.Path() << " is not there to be pressed";
    // Checks that the press would arrive, so a covered button fails with its own message.
    ASSERT_TRUE(NativeTouchReader::Instance()->Reaches(*element, Screen::FromWorld(node.WorldPoint(Center))))
        << "Something lies in front of " << node.Path();
    Click(node);
}
