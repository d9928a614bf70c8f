// The fixture that runs the real game, headless. The test prepares `Profile()` and the content, then starts the game
// with one of the three Start calls.
#pragma once

#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "support/SceneTest.h"

class GameTest : public SceneTest {
protected:
    // The profile is a new player's, except that every tutorial counts as seen.
    explicit GameTest(const Engine::HostOptions& options = {});

    static Vesk::SaveData& Profile() { return Vesk::SaveLoad::Data(); }

    // Runs the whole start-up, fades and all, until the title can be used.
    void StartAtTitle();
    // Past the title, without fades. The profile counts as having finished a run.
    void StartInTown();
    // Straight into the gameplay scene, which resumes the profile's run if it has one.
    void StartRun(Vesk::PlayableCharacter hero = Vesk::PlayableCharacter::Raodan, int deck = 0);
    // Finishes the start-up if need be, and swaps to a registered scene with the curtain up.
    void JumpTo(const std::string& scene);
    // Closes the game and opens it again on the same files. Follow it with a Start call.
    void Restart();
    // Runs until a change of scene has ended there.
    void AwaitScene(const std::string& scene);

    // Like Click, but the test fails unless the node shows and a press in its middle reaches it.
    void Tap(const std::string& name);

private:
    void FinishStartUp();
};
