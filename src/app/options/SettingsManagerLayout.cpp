/*
 * Builds the nodes of the options overlay: a button, a backdrop, the main page and the sub-menus,
 * with their controls wired to the manager's callbacks. BuildLayout makes the main page first and
 * the sub-menus after it, and each page passes through FitAsPage, so it starts parked. The fields
 * filled here are what the rest of the class later shows, hides or sets values on. Handlers read
 * the sub-menu fields when pressed, which is why the main page can refer to menus that are not
 * built yet.
 */
#include "app/SceneCoordinator.h"
#include "app/options/SettingsManager.h"
#include "app/options/UILanguageSelector.h"
#include "app/report/LinkSettings.h"
#include "app/report/UILogPanel.h"
#include "core/profile/SaveData.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Scalers.h"

namespace Vesk {

namespace {

constexpr float OptionsWidth = 660;
constexpr float ActionWidth = 400;
constexpr float ActionHeight = 70;
constexpr float LargeScale = 1.18f;

// Fills only the left of the row with its label; the caller anchors the control into the rest.
Widget<Node> OptionRow(Parent column, std::string_view term) {
    auto row = Box(column, std::string(term)).Size(OptionsWidth, 72);
    Label(row, term, Left).Named("Label").Width(220).Anchor(Left);
    return row;
}

void Section(Parent column, std::string_view term) {
    Heading(column, term).Height(44);
    Divider(column, OptionsWidth);
}

// The hint takes up to 340 of the 660 units on the right of the toggle's face, so long terms and
// long hints compete for space. An empty hint is allowed, as the fullscreen toggle shows.
Widget<NativeTouchToggle> HintedToggle(Parent column, std::string_view term, std::string_view hint,
                                       ToggleAction onChanged) {
    auto box = Toggle(column, term, std::move(onChanged)).Size(OptionsWidth, 68);
    Caption(box->Face, hint, Right).Anchor(Right).Width(340);
    return box;
}

Widget<NativeTouchButton> ActionButton(Parent column, std::string_view term, Action onClick) {
    return Button(column, term, std::move(onClick)).Size(ActionWidth, ActionHeight);
}

// All pages share one dimmer, which stays put while they take turns.
void FitAsPage(Node& page) {
    // The page must contain nodes named Dimmer and Panel. Its own dimmer is not drawn because
    // OptionsBackdrop already darkens the scene behind whichever page is up.
    page.Find("Dimmer")->Drawn = false;
    page.Find("Panel")->Add<ScalingChangerPerPlatform>(1, LargeScale);
    StartParked(page);
}

} // namespace

void SettingsManager::BuildLayout() {
    auto open = IconButton(*this, Icon("cog", "gold"), [this] { ToggleSettingsMenu(); });
    // Starts inactive; Initialize shows it during a run, and ShowOptionsButton can do so at other
    // times.
    _OptionsButton = open.Named("OptionsButton").Size(76).Anchor(TopRight, -20, -16).Inactive();
    _CenterRaycastBlocker = Modal(*this, "OptionsBackdrop").Inactive();
    BuildMainPage();
    BuildSubMenus();
    // Escape already works during start-up, before any scene has asked for its own options.
    _CloudButtons->SetActive(false);
    _ResetButton->SetActive(false);
    _AbandonButton->SetActive(false);
}

void SettingsManager::BuildMainPage() {
    const auto page = Dialog(*this, "UI/Options_Title", {1260, 800}, [this] { ToggleSettingsMenu(); });
    // Must be set before BuildActions runs, because BuildCloudButtons adds a status label to
    // _MainPage.
    _MainPage = page.Root;
    FitAsPage(*_MainPage);

    auto options = Box(page.Body, "Options").Span(BottomLeft, TopLeft).Pivot(Left).Width(OptionsWidth).At(12, 0);
    BuildSoundOptions(*options.Column(Spacing::Tight));
    BuildGameOptions(*options);

    // The two sides take 12 + 660 and 400 + 48 units, 1120 of the dialog's 1260, which leaves 140
    // for margins and the gap between them. Widening either constant eats into that.
    auto actions = Well(page.Body).Named("Actions").Span(BottomRight, TopRight).Pivot(Right).Width(ActionWidth + 48);
    BuildActions(actions.Column(12).Node());
}

void SettingsManager::BuildSoundOptions(Engine::Node& column) {
    Section(column, "UI/Options_Audio");
    // Builds one volume row and returns its mute toggle and slider, which std::tie stores in the
    // matching fields. The callbacks come in as member pointers; bind_front ties them to this
    // object, so each control passes just its new value.
    const auto volumeRow = [&](std::string_view term, Sprite icon, auto onSlid, auto onMuted) {
        auto row = OptionRow(column, term);
        auto mute = IconToggle(row, icon, Icon("speaker-off", "grey"), std::bind_front(onMuted, this));
        // The slider's upper end is the same SaveData::MaxVolume that unmuting sets, so unmuting
        // moves the handle all the way up.
        auto slider = Slider(row, 0, SaveData::MaxVolume, std::bind_front(onSlid, this));
        return std::pair(mute.Named("Mute").Size(68).Anchor(Left, 160), slider.Named("Volume").Anchor(Right, -24));
    };
    std::tie(_SoundMuteToggle, _SoundSlider) =
        volumeRow("UI/Options_Sound", Icon("speaker", "gold"), &SettingsManager::CallbackSoundSlider,
                  &SettingsManager::CallbackMuteSoundButton);
    std::tie(_MusicMuteToggle, _MusicSlider) =
        volumeRow("UI/Options_Music", Icon("musical-notes", "gold"), &SettingsManager::CallbackMusicSlider,
                  &SettingsManager::CallbackMuteMusicButton);
    _SoundMuteToggle->MuteButtonInvertVolume = true;
    _SilenceToggle = HintedToggle(column, "UI/Options_Silence", "UI/Options_SilenceHint",
                                  [this](bool isOn) { CallbackSilence(isOn); });
}

void SettingsManager::BuildGameOptions(Engine::Node& column) {
    // An empty box that sets this section apart from the sound options above it in the same
    // column.
    Box(column).Size(Spacing::Normal);
    Section(column, "UI/Options_Game");
    auto sizes = Tabs(OptionRow(column, "UI/Options_InterfaceSize")).Anchor(Right);
    // Both tabs stand for the single UseMobileUI flag, and the small one passes its value on
    // negated. Open sets the pair from that flag.
    _SmolUIToggle = Tab(sizes, "UI/Options_Small", [this](bool isOn) { CallbackSmolUIToggle(isOn); });
    _BigUIToggle = Tab(sizes, "UI/Options_Large", [this](bool isOn) { CallbackBigUIToggle(isOn); });

    const auto toggle = [&](std::string_view term, std::string_view hint, auto onChanged) {
        return HintedToggle(column, term, hint, std::bind_front(onChanged, this));
    };
    _FastModeToggle = toggle("UI/Options_FastMode", "UI/Options_FastModeHint", &SettingsManager::CallbackFastMode);
    _FullscreenToggle = toggle("UI/Options_Fullscreen", {}, &SettingsManager::CallbackFullscreen);
    _HighPerformanceToggle =
        toggle("UI/Options_Performance", "UI/Options_PerformanceHint", &SettingsManager::CallbackPerformance);
    // Initialize shows just one of these two lists, so fullscreen and performance mode take turns
    // and the column has the same number of rows on either platform.
    _ActiveForPC = {&_FullscreenToggle->Node()};
    _ActiveForMobile = {&_HighPerformanceToggle->Node()};
}

void SettingsManager::BuildActions(Engine::Node& column) {
    const LinkSettings& links = *LinkSettings::Instance();
    ActionButton(column, "UI/Options_Language", [this] { LanguageSelectionOpen(); });
    BuildCloudButtons(column);
    ActionButton(column, "UI/Options_Report", [this] { ShowSubMenu(_ReportMenu); });

    auto contact = Box(column).Size(ActionWidth, ActionHeight).Row(Spacing::Tight);
    auto feedback = ActionButton(contact, "UI/Options_Feedback", [this] { SendFeedback(); });
    auto chat = ActionButton(contact, "UI/Link_Discord", [] { SceneCoordinator::Instance()->OpenDiscord(); });
    feedback.Width(ActionWidth / 2)->SetActive(!links.ContactAddress.empty());
    chat.Width(ActionWidth / 2)->SetActive(!links.Discord.empty());
    // Must follow the two SetActive calls above, since it reads their result. With neither address
    // set, the whole row goes away instead of leaving an empty gap.
    contact->SetActive(feedback->IsActive() || chat->IsActive());

    Divider(column, ActionWidth);
    // These three buttons are kept in fields because their visibility changes later: Initialize
    // sets the first two by scene, and Open hides the third at the title.
    _ResetButton = ActionButton(column, "UI/Options_Reset", [this] { ShowSubMenu(_ResetMenu); });
    _AbandonButton = ActionButton(column, "UI/Options_Abandon", [this] { VerifyRestart(); });
    _MainMenuButton = ActionButton(column, "UI/Options_MainMenu", [this] { ShowSubMenu(_TitleMenu); });
    ActionButton(column, "UI/Options_Quit", [this] { VerifyQuit(); });
}

// Every sub-menu has to be registered here, because ShowSubMenu hides only the main page and the
// nodes in this list. A page left out would stay up behind the next one.
Ref<Node> SettingsManager::AddSubMenu(Ref<Engine::Node> subMenu) {
    FitAsPage(*subMenu);
    return _SubMenusContainers.emplace_back(subMenu);
}

void SettingsManager::BuildSubMenus() {
    const Action back = [this] { ShowMainPage(); };
    // Makes a yes-or-no page whose cancel leads back to the main page and whose confirm calls the
    // given member.
    const auto ask = [&](Question question, void (SettingsManager::*onConfirm)()) {
        return AddSubMenu(ConfirmDialog(*this, question, std::bind_front(onConfirm, this), back));
    };
    _AbandonMenu = ask({"UI/Abandon_Title", "UI/Abandon_Question"}, &SettingsManager::RestartRunConfirm);
    _QuitMenu = ask({"UI/Quit_Title", "UI/Quit_Question"}, &SettingsManager::QuitGameConfirm);
    _TitleMenu = ask({"UI/MainMenu_Title", "UI/MainMenu_Question"}, &SettingsManager::MainMenuConfirm);
    _ResetMenu = ask({"UI/Reset_Title", "UI/Reset_Question"}, &SettingsManager::ConfirmReset);

    const bool canMail = !LinkSettings::Instance()->ContactAddress.empty();
    // Without a contact address the report dialog is 400 high instead of 640.
    const auto report = Dialog(*this, "UI/Report_Title", {960, canMail ? 640.0f : 400.0f}, back);
    report.Body.With<UILogPanel>();
    _ReportMenu = AddSubMenu(report.Root);
    BuildLanguageList();
    BuildCloudMenus();
}

void SettingsManager::BuildLanguageList() {
    const auto list = Dialog(*this, "UI/Options_Language", {820, 460}, [this] { ShowMainPage(); });
    // Shows the bare prompt at first. The tile of the language in use rewrites it with that
    // language's name, so it has to exist before the tiles refresh.
    LanguageSelectionTitle = Label(list.Body, "UI/Options_SelectLanguage").Width(700).Anchor(Top);
    // The top 70 units stay free for the title. Two 320-wide tiles fit side by side in the
    // 820-wide dialog, while three would need 960.
    auto tiles = Box(list.Body).Fill({.Top = 70}).Grid({320, 84}, {Spacing::Normal, Spacing::Normal}, 0, Center);
    for (const std::string& language : Localization::Languages()) {
        // The handler captures a copy of the language, so it does not depend on the loop's
        // reference when pressed later. The selector is added to the button's own node, where it
        // looks for that button.
        Pressable(tiles, language, [this, language] { ChangeLanguage(language); }).With<UILanguageSelector>(language);
    }
    _LanguageMenu = AddSubMenu(list.Root.Named("Languages"));
}

void SettingsManager::BuildCloudButtons(Engine::Node& column) {
    _CloudButtons = Box(column, "CloudButtons").Size(ActionWidth, ActionHeight).Row(Spacing::Tight);
    // Takes the gap off before halving, so both buttons and the space between them fill exactly
    // ActionWidth.
    const float width = (ActionWidth - Spacing::Tight) / 2;
    auto save = ActionButton(_CloudButtons, "UI/Options_CloudSave", [this] { SaveToCloud(); });
    auto load = ActionButton(_CloudButtons, "UI/Options_CloudLoad", [this] { VerifyLoadFromCloud(); });
    Tooltip(save.Width(width), "UI/Options_CloudSaveHint");
    Tooltip(load.Width(width), "UI/Options_CloudLoadHint");
    AddCloudStatus(*_MainPage);
}

// Adds a label to the page's Panel and registers it, so that SetCloudStatusText reaches it. The
// page must already have its Panel.
void SettingsManager::AddCloudStatus(Engine::Node& page) {
    auto status = Label(*page.Find("Panel")).Named("CloudStatus").Size(1100, 40).Anchor(Bottom, 0, -48);
    status.Tint(Colors::Gold)->Style.ReadsTags = false; // the service's own words are shown here
    _CloudStatusTexts.push_back(status);
}

void SettingsManager::BuildCloudMenus() {
    // Unlike the plain way back used by the other sub-menus, this also clears the status text.
    const Action cancel = [this] { CancelCloud(); };
    _CloudLoadMenu = AddSubMenu(ConfirmDialog(
        *this, {"UI/CloudLoad_Title", "UI/CloudLoad_Question"}, [this] { ConfirmLoadFromCloud(); }, cancel));
    AddCloudStatus(*_CloudLoadMenu);

    const auto account = Dialog(*this, "UI/CloudAccount_Title", {900, 640}, cancel);
    auto column = account.Body.Column(Spacing::Normal);
    Paragraph(column, "UI/CloudAccount_Explanation").Size(OptionsWidth + 80, 84);
    _CloudEmail = TextField(column, "UI/Options_Email").Width(OptionsWidth + 80);
    _CloudPassword = TextField(column, "UI/Options_Password").Width(OptionsWidth + 80);
    _CloudPassword->IsPassword = true;
    // Submitting the password field does the same as the confirm button below.
    _CloudPassword->OnSubmit.Add([this](const std::string&) { HandleCloudLogInInformation(); });

    // The row is 740 wide: 400 for the toggle on the left and 290 for the button on the right
    // leave 50 between them.
    auto extras = Box(column).Size(OptionsWidth + 80, ActionHeight);
    _SaveEmailToggle = Toggle(extras, "UI/Options_SaveEmail", [this](bool isOn) { CallbackSaveEmail(isOn); })
                           .Width(ActionWidth)
                           .Anchor(Left);
    Button(extras, "UI/Options_ResetPassword", [this] { HandleResetPassword(); }).Size(290, 60).Anchor(Right);

    auto answers = Box(column).Size(OptionsWidth, 100).Row(Spacing::Loose, Bottom);
    Button(answers, "UI/Global_Cancel", cancel).Size(280, 84);
    MainButton(answers, "UI/Global_Confirm", [this] { HandleCloudLogInInformation(); }).Size(280, 84);
    _CloudAccountMenu = AddSubMenu(account.Root.Named("CloudAccount"));
    AddCloudStatus(*_CloudAccountMenu);
}

} // namespace Vesk
