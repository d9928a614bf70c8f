// The application object. It starts the game, survives every scene change, and carries those changes out.
#pragma once

#include "app/DeveloperSwitches.h"
#include "core/Singleton.h"

namespace Engine {
struct SceneLoad;
}

namespace Vesk {

class AutoFade;

namespace Scenes {
inline constexpr char Starting[] = "StartingScene";
inline constexpr char Loading[] = "LoadingScene";
inline constexpr char Town[] = "TownScene";
inline constexpr char Gameplay[] = "GameplayScene";
} // namespace Scenes

class SceneCoordinator : public Singleton<SceneCoordinator> {
public:
    // The hero of the next run, as the number of a PlayableCharacter, and which of its decks.
    int ChosenCharacterId = 3;
    int ChosenDeckId = 0;
    // Everything logged since start-up, for problem reports.
    std::string Log;
    bool WasLastGameVictory = false;
    // The signed-in account's key in the cloud's file store.
    std::string CurrentCloudEntityID;
    std::string CurrentCloudEntityType;
    bool OngoingCloudOperation = false;
    bool DEBUGMODE = false;
    DeveloperSwitches Switches;
    // Cleared before the first frame, it ends the start-up in the starting scene, for a test to go on from.
    bool OpensTitle = true;

    // Starts a run.
    Routine ChooseCharacter(int characterId, int deckId, bool wait);
    void ReloadGame();
    void QuitGame();
    // Brings a profile of an older version up to date.
    void VersionCheck();
    // For whoever learns of the latest published version: the town tells the player if it is newer.
    void HandleGetGameVersion(double latestVersion);
    // Has the shrine offer other idols.
    void EnableZuzerir();

    void LoadTownScene(bool showWelcomeScreen, float forceDelay);
    void LoadGameplayScene();
    // A request for the scene already on its way is ignored; any other waits its turn.
    void LoadScene(std::string scene, bool showWelcomeScreen, float forceDelay);
    bool IsChangingScene() const { return !_SceneToLoad.empty(); }
    // Draws the curtain.
    Routine FadeOut(float duration, bool showLogo, bool showSavingToCloud);
    // Lifts the curtain, after half a second.
    Routine FadeIn(float duration, bool showLogo, bool showSavingToCloud);

    // Starts a download, and frees the busy flag after ten seconds however it is going.
    Routine LoadFromCloud();

    void OpenEmail(std::string_view body, std::string_view subject);
    static std::string MyEscapeURL(std::string_view url);
    void OpenDiscord();
    void OpenSteam();
    void OpenGooglePlay();
    void OpenAppStore();
    void OpenPatchNotes();

protected:
    void BuildLayout() override;
    void Start() override { StartRoutine(Initialize()); }
    void Update() override { Switches.Apply(); }

private:
    Routine Initialize();
    Routine PlayIntros();
    void LogMessage(const Engine::LogMessage& message);

    Routine ChangeScene(std::string scene, bool showWelcomeScreen, float forceDelay, float curtainDelay);
    void StartLoadingScene(std::string scene, bool loadLoadingScene);
    Routine FinishLoadingScene(bool showWelcomeScreen, float forceDelay);
    Routine WaitForSceneToLoad();
    Routine EnterTown(bool showWelcomeScreen, RoutineHandle curtain);
    void AskForReview();
    void OnSceneChanged(const std::string& newScene);

    Wired<AutoFade> _Logos;
    Shared<SceneLoad> _LoadingOperation;
    // Empty between changes.
    std::string _SceneToLoad;
    bool _HasAskedForReview = false;
};

} // namespace Vesk
