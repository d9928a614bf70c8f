/*
 * Runs the options overlay once its nodes are built: it opens and closes it, swaps its pages and
 * applies what the player changes. Opening copies the current state into the controls without
 * notifying them. The callbacks for volume, size and speed write to the profile in memory and
 * apply the effect at once; closing through the toggle, or quitting, then saves the profile unless
 * a fight is on. Pages take turns, since each switch hides them all before showing one.
 */
#include "app/options/SettingsManager.h"

#include "app/SceneCoordinator.h"
#include "app/audio/AudioManager.h"
#include "app/title/UIWelcomeScreen.h"
#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplaySettings.h"
#include "engine/audio/Audio.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "rewards/inventory/InventoryManager.h"
#include "run/GameplayCoordinator.h"
#include "run/mapscreen/MapManager.h"
#include "town/quests/UIQuestPanel.h"
#include "ui/combat/browser/UICardsDisplayer.h"
#include "ui/toolkit/controls/NativeTouchSliderr.h"
#include "ui/toolkit/controls/NativeTouchToggle.h"

namespace Vesk {

namespace {

bool IsFighting() { return CombatManager::Exists() && CombatManager::Instance()->IsInCombat; }

bool IsAtTitle() {
    const auto& title = UIWelcomeScreen::Instance();
    return title && title->IsShown;
}

} // namespace

void SettingsManager::Initialize() {
    ShowCenterScreen(*this); // the recap of a run parks it
    Close();
    for (const auto& option : _ActiveForPC) option->SetActive(!Utils::IsMobile());
    for (const auto& option : _ActiveForMobile) option->SetActive(Utils::IsMobile());

    // In a scene that is neither of these two, both flags are false and the four nodes set below
    // stay hidden.
    const bool isInTown = World::ActiveSceneName() == Scenes::Town;
    const bool isInRun = World::ActiveSceneName() == Scenes::Gameplay;
    _CloudButtons->SetActive(isInTown);
    SetCloudStatusText("");
    _ResetButton->SetActive(isInTown);
    _AbandonButton->SetActive(isInRun);
    _OptionsButton->SetActive(isInRun);
}

void SettingsManager::Update() {
    if (!Input::WasPressed(KeyCode::Escape)) return;
    // Escape toggles the overlay except on a mobile title screen with the overlay closed. There
    // the first press asks for confirmation, and another press while the question is shown quits.
    if (_IsActive || !Utils::IsMobile() || !IsAtTitle()) return ToggleSettingsMenu();

    // A phone's back key leaves the game from the title.
    const auto& title = UIWelcomeScreen::Instance();
    if (title->IsConfirmQuitShown()) {
        title->QuiGame();
    } else {
        title->ShowConfirmQuit();
    }
}

void SettingsManager::ToggleSettingsMenu() {
    if (!_IsActive) return Open();
    Close();
    // Changes to volume, size and speed have so far reached only the profile in memory, so this is
    // what keeps them. During a fight nothing is saved here.
    SaveUnlessFighting();
}

void SettingsManager::Open() {
    _IsActive = true;
    _CenterRaycastBlocker->SetActive(true);
    _MainMenuButton->SetActive(!IsAtTitle());
    ShowMainPage();

    const SaveData& profile = SaveLoad::Data();
    ShowVolumes();
    _SilenceToggle->SetIsOnWithoutNotify(Audio::IsMuted());
    _BigUIToggle->SetIsOnWithoutNotify(profile.UseMobileUI);
    _SmolUIToggle->SetIsOnWithoutNotify(!profile.UseMobileUI);
    _FullscreenToggle->SetIsOnWithoutNotify(Application::IsFullScreen());
    _FastModeToggle->SetIsOnWithoutNotify(profile.GottaGoFast);
    _HighPerformanceToggle->SetIsOnWithoutNotify(profile.HighPerformanceMode);
    SetCloudStatusText("");
}

void SettingsManager::Close() {
    _IsActive = false;
    _CenterRaycastBlocker->SetActive(false);
    ShowSubMenu(nullptr);
}

void SettingsManager::SaveUnlessFighting() {
    if (!IsFighting()) SaveLoad::Save();
}

void SettingsManager::ShowSubMenu(Ref<Engine::Node> subMenu) {
    // The main page is not in _SubMenusContainers, so it is hidden separately. Hiding everything
    // first lets ShowMainPage pass the main page itself, and lets Close pass null to leave no page
    // up.
    HideOffscreen(_MainPage);
    for (const auto& other : _SubMenusContainers) HideOffscreen(other);
    if (subMenu) ShowCenterScreen(subMenu);
}

void SettingsManager::ShowMainPage() { ShowSubMenu(_MainPage); }

// Sets the controls without notifying them, because their callbacks end up here again and would
// otherwise loop. A mute toggle is on while its channel is audible, so a volume of 0 shows it off.
void SettingsManager::ShowVolumes() {
    const SaveData& profile = SaveLoad::Data();
    _SoundSlider->SetValueWithoutNotify(profile.SoundVolume);
    _MusicSlider->SetValueWithoutNotify(profile.MusicVolume);
    _SoundMuteToggle->SetIsOnWithoutNotify(profile.SoundVolume > 0);
    _MusicMuteToggle->SetIsOnWithoutNotify(profile.MusicVolume > 0);
}

void SettingsManager::CallbackSoundSlider(float volume) {
    SaveLoad::Data().SoundVolume = volume;
    AudioManager::Instance()->RefreshSoundVolume();
    OnUISoundVolumeChangedEvent.Invoke();
    ShowVolumes();
}

void SettingsManager::CallbackMusicSlider(float volume) {
    SaveLoad::Data().MusicVolume = volume;
    AudioManager::Instance()->RefreshMusicVolume();
    ShowVolumes();
}

// Goes through the slider's callback so that the profile, the audio and both controls stay in
// step. Switching the sound back on gives full volume, not the level from before it was muted.
void SettingsManager::CallbackMuteSoundButton(bool isAudible) {
    CallbackSoundSlider(isAudible ? SaveData::MaxVolume : 0);
}
void SettingsManager::CallbackMuteMusicButton(bool isAudible) {
    CallbackMusicSlider(isAudible ? SaveData::MaxVolume : 0);
}

void SettingsManager::CallbackSilence(bool isOn) {
    const auto& audio = AudioManager::Instance();
    isOn ? audio->Mute() : audio->UnMute();
}

void SettingsManager::CallbackBigUIToggle(bool isOn) {
    // The small-size toggle arrives here negated: switching it on passes false, switching it off
    // passes true. Either toggle can therefore report a change with the same outcome.
    SaveLoad::Data().UseMobileUI = isOn;
    OnUISizeChangedEvent.Invoke();
}

void SettingsManager::RefreshFullScreen(bool fullScreen) {
    if (!Utils::IsMobile()) Application::SetFullScreen(fullScreen);
}

void SettingsManager::CallbackFastMode(bool isOn) {
    SaveLoad::Data().GottaGoFast = isOn;
    // Outside a fight only the choice is stored. During one, the new speed applies at once, and
    // switching off puts the scale back to 1.
    if (IsFighting()) Time::SetScale(isOn ? GameplaySettings::Instance()->FastModeSpeed : 1);
}

void SettingsManager::CallbackPerformance(bool isOn) {
    SaveLoad::Data().HighPerformanceMode = isOn;
    Application::SetTargetFrameRate(FrameRateFor(isOn));
    if (isOn && CombatManager::Exists()) CombatManager::Instance()->ClearVFXCache();
    if (MapManager::Exists()) MapManager::Instance()->ToggleWeatherForPerformance();
}

void SettingsManager::ChangeLanguage(std::string_view language) { Localization::SetLanguage(language); }

void SettingsManager::RestartRunConfirm() {
    // The overlay is open when the question is confirmed, so the toggle closes it. Called with the
    // overlay closed, it would open it instead.
    ToggleSettingsMenu();
    const auto& run = GameplayCoordinator::Instance();
    run->CardDisplayer->Deactivate();
    InventoryManager::Instance()->Deactivate();
    UIQuestPanel::Instance()->Close();
    run->StartRoutine(CombatManager::Instance()->DefeatTransition(true));
}

void SettingsManager::MainMenuConfirm() { SceneCoordinator::Instance()->LoadTownScene(true, 0); }

void SettingsManager::QuitGameConfirm() {
    SaveUnlessFighting();
    SceneCoordinator::Instance()->QuitGame();
}

void SettingsManager::ConfirmReset() {
    SaveLoad::Reset();
    SceneCoordinator::Instance()->ReloadGame();
}

void SettingsManager::SendFeedback() { SceneCoordinator::Instance()->OpenEmail("", "Palvoria Feedback"); }

} // namespace Vesk
