// The options overlay, which the options button and the Escape key open in every scene.
#pragma once

#include "core/Singleton.h"

namespace Platform {
struct CloudError;
struct EntityKey;
} // namespace Platform

namespace Vesk {

class NativeTouchInputField;
class NativeTouchSliderr;
class NativeTouchToggle;

constexpr int FrameRateFor(bool performanceMode) { return performanceMode ? 30 : 60; }

class SettingsManager : public Singleton<SettingsManager> {
public:
    Event<> OnUISizeChangedEvent;
    Event<> OnUISoundVolumeChangedEvent;
    Wired<Text> LanguageSelectionTitle;

    // Closes the overlay and fits it to the active scene.
    void Initialize();
    void ToggleSettingsMenu();
    bool IsActive() const { return _IsActive; }
    void ShowOptionsButton() { _OptionsButton->SetActive(true); }
    void HideOptionsButton() { _OptionsButton->SetActive(false); }
    void ChangeLanguage(std::string_view language);
    void SetCloudStatusText(std::string_view text);

protected:
    void BuildLayout() override;
    void Update() override;

private:
    void BuildMainPage();
    void BuildSoundOptions(Engine::Node& column);
    void BuildGameOptions(Engine::Node& column);
    void BuildActions(Engine::Node& column);
    void BuildSubMenus();
    void BuildLanguageList();
    void BuildCloudButtons(Engine::Node& column);
    void BuildCloudMenus();
    void AddCloudStatus(Engine::Node& page);
    // A sub-menu shows in place of the main page.
    Ref<Engine::Node> AddSubMenu(Ref<Engine::Node> subMenu);

    void Open();
    void Close();
    void SaveUnlessFighting();
    void ShowSubMenu(Ref<Engine::Node> subMenu);
    // Also what every sub-menu is cancelled by.
    void ShowMainPage();
    void VerifyRestart() { ShowSubMenu(_AbandonMenu); }
    void VerifyQuit() { ShowSubMenu(_QuitMenu); }
    void LanguageSelectionOpen() { ShowSubMenu(_LanguageMenu); }
    void ShowVolumes();

    void CallbackSoundSlider(float volume);
    void CallbackMusicSlider(float volume);
    void CallbackMuteSoundButton(bool isAudible);
    void CallbackMuteMusicButton(bool isAudible);
    void CallbackSilence(bool isOn);
    void CallbackBigUIToggle(bool isOn);
    void CallbackSmolUIToggle(bool isOn) { CallbackBigUIToggle(!isOn); }
    void CallbackFullscreen(bool isOn) { RefreshFullScreen(isOn); }
    void RefreshFullScreen(bool fullScreen);
    void CallbackFastMode(bool isOn);
    void CallbackPerformance(bool isOn);
    void RestartRunConfirm();
    void MainMenuConfirm();
    void QuitGameConfirm();
    void ConfirmReset();
    void SendFeedback();

    // Says so when no service is set up.
    bool RequireCloudService();
    void SaveToCloud();
    void VerifyLoadFromCloud();
    void ConfirmLoadFromCloud();
    void ShowCloudLogin(bool shouldSave);
    void CancelCloud();
    void HandleCloudLogInInformation();
    template <class Reply>
    std::function<void(const Reply&)> OnAccountReply(void (SettingsManager::*handle)(const Reply&));
    void OnCloudRegisterError(const Platform::CloudError& error);
    void OnCloudError(const Platform::CloudError& error);
    void OnCloudRegisterSuccess(const Platform::EntityKey& account);
    void OnCloudLoginSuccess(const Platform::EntityKey& account);
    void OnConnectionSuccess(const Platform::EntityKey& account);
    void HandleResetPassword();
    void CallbackSaveEmail(bool isOn);

    Wired<Engine::Node> _OptionsButton;
    Wired<Engine::Node> _CenterRaycastBlocker;
    Wired<Engine::Node> _MainPage;
    std::vector<Ref<Engine::Node>> _SubMenusContainers;
    Wired<Engine::Node> _AbandonMenu;
    Wired<Engine::Node> _QuitMenu;
    Wired<Engine::Node> _TitleMenu;
    Wired<Engine::Node> _ResetMenu;
    Wired<Engine::Node> _LanguageMenu;
    Wired<Engine::Node> _ReportMenu;
    std::vector<Ref<Engine::Node>> _ActiveForPC;
    std::vector<Ref<Engine::Node>> _ActiveForMobile;
    // The row for the cloud's buttons. Like the reset button, it is offered only in the town's scene.
    Wired<Engine::Node> _CloudButtons;
    Wired<Engine::Node> _ResetButton;
    Wired<Engine::Node> _AbandonButton;
    Wired<Engine::Node> _MainMenuButton;
    Wired<NativeTouchSliderr> _SoundSlider;
    Wired<NativeTouchSliderr> _MusicSlider;
    Wired<NativeTouchToggle> _SoundMuteToggle;
    Wired<NativeTouchToggle> _MusicMuteToggle;
    Wired<NativeTouchToggle> _SilenceToggle;
    Wired<NativeTouchToggle> _BigUIToggle;
    Wired<NativeTouchToggle> _SmolUIToggle;
    Wired<NativeTouchToggle> _FullscreenToggle;
    Wired<NativeTouchToggle> _FastModeToggle;
    Wired<NativeTouchToggle> _HighPerformanceToggle;
    bool _IsActive = false;

    Wired<Engine::Node> _CloudLoadMenu;
    Wired<Engine::Node> _CloudAccountMenu;
    Wired<NativeTouchInputField> _CloudEmail;
    Wired<NativeTouchInputField> _CloudPassword;
    Wired<NativeTouchToggle> _SaveEmailToggle;
    std::vector<Ref<Text>> _CloudStatusTexts;
    // Of the last login. They are never written to a file, except the address at the player's wish.
    std::string _Email;
    std::string _Password;
    // Whether the account sub-menu was opened for an upload or for a download.
    bool _ShouldSave = false;
};

} // namespace Vesk
