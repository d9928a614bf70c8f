/*
 * Runs the title screen: it chooses the buttons by the saved run, plays the entrance and the
 * credits, and hands over to a run, to the town or to hero selection. Starting anew goes through
 * PlayGame, which asks first if a run would be lost, and then through ConfirmPlay, which drops
 * that run. Once the player leaves, the raycast blocker keeps further presses from starting a
 * second departure.
 */
#include "app/title/UIWelcomeScreen.h"

#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "app/options/SettingsManager.h"
#include "app/tutorials/TutorialManager.h"
#include "core/ExtensionMethods.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "engine/animation/Clip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ParticleSystem.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/shrine/UIShrinePanel.h"
#include "ui/toolkit/effects/Fades.h"
#include "ui/toolkit/effects/Motions.h"

namespace Vesk {

namespace {

constexpr float ClickVolume = 0.6f;
constexpr float TransitionSeconds = 0.66f;
constexpr float CreditsPollSeconds = 0.5f;

// Without a saved run this changes nothing, so the activated idols stay. Otherwise the idols and
// the run go together, under a single save.
void DropOngoingRun() {
    SaveData& profile = SaveLoad::Data();
    if (!profile.OngoingRun) return;
    UIShrinePanel::RerollIdols();
    profile.ActivatedIdols.clear();
    profile.OngoingRun.reset();
    SaveLoad::Save();
}

// The shrine's waits its turn behind the guild's, which whoever has woken the shrine has long qualified for.
void StartArrivalTutorial() {
    const SaveData& profile = SaveLoad::Data();
    if (HasFlag(profile.DefeatedAreas, AreaType::MushroomForest) &&
        Contains(profile.CompletedTutorials, TutorialType::Town)) {
        TutorialManager::Instance()->StartTutorial(TutorialType::GuildHall);
    }
    // StartTutorial ignores a call while another tutorial is active or if this one is completed.
    // If both conditions hold, a new guild tutorial therefore wins and the shrine's starts on a
    // later arrival; once the guild's is completed, the shrine's starts here.
    if (profile.HasCompleted(AdventureType::ShrineUnlock)) {
        TutorialManager::Instance()->StartTutorial(TutorialType::ShrineTown);
    }
}

} // namespace

void UIWelcomeScreen::Start() {
    const auto& run = SaveLoad::Data().OngoingRun;
    // A saved run whose character is still NONE cannot be continued, so the plain play button
    // shows for it.
    const bool canContinue = run && run->CurrentCharacter != PlayableCharacter::NONE;
    _ContinueButton->SetActive(canContinue);
    _NewGameButton->SetActive(canContinue);
    _PlayButton->SetActive(!canContinue);
}

void UIWelcomeScreen::FadeInObjects() {
    for (const auto& element : _FadeObjects) element->StartFade();
    _Entrance->Play();
}

void UIWelcomeScreen::OnEntranceFinished() {
    // The hovers were disabled when the logo was built, because the entrance clip moves the logo
    // until now.
    for (const auto& hover : _EntranceHovers) {
        hover->SetEnabled(true);
        hover->Start();
    }
}

void UIWelcomeScreen::PlayGame() {
    if (SaveLoad::Data().OngoingRun) return ShowCenterScreen(_ConfirmPlayPanel);
    ConfirmPlay(true);
}

void UIWelcomeScreen::ConfirmPlay(bool playTransition) {
    DropOngoingRun();
    if (playTransition) PlayLeavingSound();
    _RaycastBlocker->SetActive(true);
    // Whoever has finished a first run goes to the town; a new player goes straight on with the
    // first hero.
    if (SaveLoad::Data().HasFinishedFirstRun) {
        StartRoutine(TownScreenTransition(playTransition));
    } else {
        TownScreenCoordinator::Instance()->ChooseCharacter(int(SaveData::FirstHero), 0, false, true);
    }
}

void UIWelcomeScreen::Continue() {
    PlayLeavingSound();
    SceneCoordinator::Instance()->LoadGameplayScene();
    _RaycastBlocker->SetActive(true);
}

void UIWelcomeScreen::PlayLeavingSound() {
    PlayUISound(AudioSettings::Instance()->MainMenuClick, ClickVolume);
    AudioManager::Instance()->StopCurrentSoundtrack();
}

Routine UIWelcomeScreen::TownScreenTransition(bool playTransition) {
    // Awaited, so the swap below happens behind the closed curtain. Without the transition it
    // happens at once, and the soundtrack is left as it is.
    if (playTransition) co_await SceneCoordinator::Instance()->FadeOut(TransitionSeconds, false, false);
    SettingsManager::Instance()->ShowOptionsButton();
    HideConfirmPlay();
    HideOffscreen(*this);
    ShowCenterScreen(TownScreenCoordinator::Instance()->TownCanvas());
    co_await EndOfFrame();
    TownScreenCoordinator::Instance()->ShowBuildings();

    const auto audio = AudioManager::Instance();
    if (playTransition) {
        co_await SceneCoordinator::Instance()->FadeIn(TransitionSeconds, false, false);
        audio->PlaySoundtrack(AudioSettings::Instance()->TownSoundtrack);
    }
    StartArrivalTutorial();
    audio->SoundtrackAmbience->Volume = audio->CurrentMusicVolume;
}

void UIWelcomeScreen::OpenOptions() { SettingsManager::Instance()->ToggleSettingsMenu(); }

void UIWelcomeScreen::QuiGame() { SceneCoordinator::Instance()->QuitGame(); }

void UIWelcomeScreen::ShowCredits() {
    HideOffscreen(_Front);
    ShowCenterScreen(_CreditsPanel);
    // The handle is kept so that EndCredits can stop the routine when the player goes back early.
    _RollingCredits = StartRoutine(RollCredits());
}

Routine UIWelcomeScreen::RollCredits() {
    // Puts the roll back to its start before it is seen, or a second viewing would begin where the
    // last one stopped.
    _CreditsAnimation->Sample({}, 0);
    co_await EndOfFrame();
    _CreditsAnimation->Play();
    _CreditsBerry->Play();
    _CreditsParticles->Play();
    co_await Wait(1);
    while (_CreditsAnimation->IsPlaying() && Vesk::IsShown(_CreditsPanel)) co_await Wait(CreditsPollSeconds);
    EndCredits();
}

void UIWelcomeScreen::EndCredits() {
    // Reached from the back button as well as from the routine's own end. Stopping the routine
    // first keeps its poll from ending the credits again later.
    _RollingCredits.Stop();
    _CreditsAnimation->Stop();
    _CreditsBerry->Stop();
    HideOffscreen(_CreditsPanel);
    ShowCenterScreen(_Front);
}

} // namespace Vesk
