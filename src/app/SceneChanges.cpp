// Every change of scene: the curtain falls, the loading scene stands in, the target loads, the curtain lifts.
#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "app/options/SettingsManager.h"
#include "app/scenes/FadeoutScreen.h"
#include "app/scenes/LoadingBar.h"
#include "app/title/UIWelcomeScreen.h"
#include "app/tutorials/TutorialManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/quests/QuestManager.h"

namespace Vesk {

namespace {

constexpr float CurtainSeconds = 0.75f;
constexpr float CurtainStepSeconds = 0.05f;
constexpr float CurtainHoldSeconds = 0.5f;
constexpr float LoadPollSeconds = 0.25f;
constexpr float HeroChosenSeconds = 1;
constexpr float RunCurtainDelay = 0.25f;

// The time left is counted down in floats, so a fade that is no whole number of steps in them takes one step
// more: 0.15 s takes four. Past the last step the opacity overshoots, which shows as the end it was heading for.
Routine MoveCurtain(float from, float to, float duration) {
    // One step covers its share of the whole way. A curtain drawn from 0 to 1 in 0.75 s moves by
    // 0.05 / 0.75, about 0.067, every 0.05 s.
    const float change = (to - from) * (CurtainStepSeconds / duration);
    float opacity = from;
    for (float left = duration; left > 0; left -= CurtainStepSeconds) {
        opacity += change;
        FadeoutScreen::Instance()->SetOpacity(Clamp01(opacity));
        co_await Wait(CurtainStepSeconds);
    }
    // The summed steps seldom land exactly on the end, so it is set outright.
    FadeoutScreen::Instance()->SetOpacity(to);
}

void ShowProgress(const SceneLoad& load) {
    if (const auto& bar = LoadingBar::Instance()) bar->Refresh(load.Progress);
}

void StartTownTutorials() {
    SaveData& profile = SaveLoad::Data();
    // A player still without the town tutorial gets that one alone, and the guild hall is looked
    // at on a later visit.
    if (!Contains(profile.CompletedTutorials, TutorialType::Town)) {
        return TutorialManager::Instance()->StartTutorial(TutorialType::Town);
    }
    // Until the player takes up the guild's first adventure, every return from a run points the way there again.
    if (HasFlag(profile.DefeatedAreas, AreaType::MushroomForest) && profile.CurrentAdventure == AdventureType::NONE &&
        !profile.HasCompleted(AdventureType::Depth2Unlock)) {
        std::erase(profile.CompletedTutorials, TutorialType::GuildHall);
        std::erase(profile.CompletedTutorials, TutorialType::GuildHallBuilding);
        TutorialManager::Instance()->StartTutorial(TutorialType::GuildHall);
    }
}

} // namespace

Routine SceneCoordinator::ChooseCharacter(int characterId, int deckId, bool wait) {
    ChosenCharacterId = characterId;
    ChosenDeckId = deckId;
    SaveLoad::Data().SavedCharacters.at(characterId).LastCardSetUsed = deckId;
    if (wait) co_await Wait(HeroChosenSeconds);
    // Runs as a routine of its own, so whoever awaits this one is not held until the scene has
    // changed. The loading scene already loads during the quarter second before the curtain starts
    // to fall.
    StartRoutine(ChangeScene(Scenes::Gameplay, false, 0, RunCurtainDelay));
}

void SceneCoordinator::LoadTownScene(bool showWelcomeScreen, float forceDelay) {
    // This only starts the change. The lines below run while the old scene still shows, so the new
    // music sets in as the curtain falls. They also run when the request itself is dropped because
    // the town is already on its way.
    LoadScene(Scenes::Town, showWelcomeScreen, forceDelay);

    const auto& audio = AudioManager::Instance();
    AudioSettings& music = *AudioSettings::Instance();
    audio->PlaySoundtrack(showWelcomeScreen ? music.MainMenuSoundtrack : music.TownSoundtrack);
    // The volumes come before the event, because its listeners scale their sources by
    // CurrentSoundVolume as soon as it fires.
    audio->RefreshSoundVolume();
    audio->RefreshMusicVolume();
    SettingsManager::Instance()->OnUISoundVolumeChangedEvent.Invoke();
    audio->UIAudioSource->Stop();
    audio->UIAudioSource->Volume = 1;

    Time::SetScale(1);
    ResourcesManager::Instance()->RefreshUnlocked();
    QuestManager::Instance()->FillQuestSlots();
}

void SceneCoordinator::LoadGameplayScene() { LoadScene(Scenes::Gameplay, false, 0); }

void SceneCoordinator::LoadScene(std::string scene, bool showWelcomeScreen, float forceDelay) {
    StartRoutine(ChangeScene(std::move(scene), showWelcomeScreen, forceDelay, 0));
}

Routine SceneCoordinator::ChangeScene(std::string scene, bool showWelcomeScreen, float forceDelay, float curtainDelay) {
    // Waiters look again each frame. With the town on its way, a second request for the town ends
    // here at once, while one for gameplay waits until the town's curtain has lifted. If two
    // waiters want the same scene, the first takes it and the second then finds it on its way and
    // leaves.
    while (IsChangingScene()) {
        if (_SceneToLoad == scene) co_return;
        co_await NextFrame();
    }
    // Clears the target on every way out, or later requests would wait forever. The coordinator
    // may be gone by then, hence the test.
    const OnExit endChange([self = Ref<SceneCoordinator>(this)] {
        if (self) self->_SceneToLoad.clear();
    });
    // Sets _SceneToLoad with no wait since the loop above, so no other request can slip in
    // between.
    StartLoadingScene(scene, true);
    if (curtainDelay > 0) co_await Wait(curtainDelay);
    co_await FinishLoadingScene(showWelcomeScreen, forceDelay);
}

void SceneCoordinator::StartLoadingScene(std::string scene, bool loadLoadingScene) {
    // _SceneToLoad gets the final target even while the loading scene is the one being loaded.
    // Activation is held back until WaitForSceneToLoad allows it, which lets loading begin while
    // the old scene is still in view.
    _LoadingOperation = World::LoadSceneAsync(loadLoadingScene ? Scenes::Loading : scene);
    _LoadingOperation->AllowActivation = false;
    _SceneToLoad = std::move(scene);
}

Routine SceneCoordinator::FinishLoadingScene(bool showWelcomeScreen, float forceDelay) {
    // The curtain has to be fully drawn before WaitForSceneToLoad lets the loading scene in, or
    // the switch would be seen.
    co_await FadeOut(CurtainSeconds, true, false);
    co_await WaitForSceneToLoad();
    StartLoadingScene(_SceneToLoad, false);
    co_await WaitForSceneToLoad();
    co_await Wait(forceDelay);
    // A download that succeeds ends in a scene change and does not free the busy flag itself, so
    // it is freed here, once the new scene is in.
    OngoingCloudOperation = false;

    // The curtain lifts alongside EnterTown, which may need to act before it is up. Waiting for it
    // at the end keeps IsChangingScene true until it has gone.
    const RoutineHandle curtain = StartRoutine(FadeIn(CurtainSeconds, true, false));
    if (_SceneToLoad == Scenes::Town) co_await EnterTown(showWelcomeScreen, curtain);
    co_await WaitFor(curtain);
}

Routine SceneCoordinator::EnterTown(bool showWelcomeScreen, RoutineHandle curtain) {
    if (!showWelcomeScreen) {
        UIWelcomeScreen::Instance()->ConfirmPlay(false);
        co_await WaitFor(curtain);
        // Tutorials come first, because AskForReview holds back while one is active.
        StartTownTutorials();
        AskForReview();
    }
    UIWelcomeScreen::Instance()->FadeInObjects();
    QuestManager::Instance()->SaveQuests();
    SaveLoad::Save();
}

// After a won run, and at most once until the game is next started.
void SceneCoordinator::AskForReview() {
    // These tests come before the flag is set, so a visit that fails them does not use up the one
    // prompt.
    if (!WasLastGameVictory || TutorialManager::Instance()->IsActive() || !TownScreenCoordinator::CanBeReviewed())
        return;
    if (!std::exchange(_HasAskedForReview, true)) TownScreenCoordinator::Instance()->ShowReviewPrompt();
}

Routine SceneCoordinator::WaitForSceneToLoad() {
    // A held load stops at HeldProgress and is not done until activated, so the wait has two
    // halves: up to that mark, then from activation to IsDone. Between them it waits for the
    // resources, so that no scene is let in before they are ready.
    while (_LoadingOperation->Progress < SceneLoad::HeldProgress) {
        ShowProgress(*_LoadingOperation);
        co_await Wait(LoadPollSeconds);
    }
    while (!ResourcesManager::Instance()->IsInit()) co_await Wait(LoadPollSeconds);
    _LoadingOperation->AllowActivation = true;
    while (!_LoadingOperation->IsDone) {
        ShowProgress(*_LoadingOperation);
        co_await Wait(LoadPollSeconds);
    }
}

Routine SceneCoordinator::FadeOut(float duration, bool showLogo, bool showSavingToCloud) {
    FadeoutScreen::Instance()->Dress(showLogo, showSavingToCloud);
    co_await MoveCurtain(0, 1, duration);
}

Routine SceneCoordinator::FadeIn(float duration, bool showLogo, bool showSavingToCloud) {
    FadeoutScreen::Instance()->Dress(showLogo, showSavingToCloud);
    // Closed first, whatever the opacity was, then held. With 0.75 s to lift, the scene is clear
    // after about 1.25 s.
    FadeoutScreen::Instance()->SetOpacity(1);
    co_await Wait(CurtainHoldSeconds);
    co_await MoveCurtain(1, 0, duration);
}

void SceneCoordinator::OnSceneChanged(const std::string& newScene) {
    const auto& curtain = FadeoutScreen::Instance();
    // The loading scene shows through the drawn curtain. Any other scene is covered at full
    // opacity until FadeIn lifts it.
    curtain->SetSeeThrough(newScene == Scenes::Loading);
    SettingsManager::Instance()->Initialize();
    // The best moment to free sprites: the old scene has gone and the target has not begun to
    // load.
    if (newScene == Scenes::Loading) return Sprite::UnloadUnused();
    curtain->Dress(true, false);
    curtain->SetOpacity(1);
}

} // namespace Vesk
