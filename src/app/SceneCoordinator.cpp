// Start-up, and the application's own services.
#include "app/SceneCoordinator.h"

#include "app/audio/AudioManager.h"
#include "app/cloud/CloudService.h"
#include "app/options/SettingsManager.h"
#include "app/scenes/FadeoutScreen.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/Settings.h"
#include "engine/host/Application.h"
#include "engine/scene/World.h"
#include "platform/device/DeviceServices.h"
#include "town/quests/QuestManager.h"
#include "town/shrine/UIShrinePanel.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Fades.h"
#include "ui/toolkit/touch/NativeTouchReader.h"
#include "ui/toolkit/touch/UIMainCanvas.h"

namespace Vesk {

namespace {

constexpr float IntroPollSeconds = 0.5f;
constexpr float TitleDelaySeconds = 1;
constexpr std::size_t LoggedTraceLines = 5;

const ResetWithWorld resetDevice([] { Platform::DeviceServices::Install(nullptr); });

template <class T>
Widget<T> Overlay(Parent application) {
    return Box(application).Fill().With<UIMainCanvas>(UIMainCanvas::OverScenes).Add<T>();
}

// Only the upgrades that this version knows have a cap; levels stored beyond them are kept as they are.
void VerifyForge() {
    auto& levels = SaveLoad::Data().ForgeUpgrades;
    for (const ForgeUpgrade upgrade : MembersOf<ForgeUpgrade>()) {
        int& level = levels[Index(upgrade)];
        // With a cap of 5, a stored level of 7 drops to 5 and one of 3 stays.
        level = std::min(level, ProgressionSettings::Instance()->ForgeUpgradesMaxValue[upgrade]);
    }
}

} // namespace

void SceneCoordinator::BuildLayout() {
    Self(*this).Fill();
    StartLast();
    // The services are children of this object, so they are kept across scenes along with it and
    // go with it when the game is reloaded.
    Make<Settings>(*this);
    Make<ResourcesManager>(*this);
    Make<NativeTouchReader>(*this);
    Make<AudioManager>(*this);
    Make<QuestManager>(*this);
    Make<CloudService>(*this);
    _Logos = GameLogo(*this).Inactive().Add<AutoFade>(1.5f, 0.25f, true);
    Overlay<SettingsManager>(*this);
    Overlay<FadeoutScreen>(*this);
}

Routine SceneCoordinator::Initialize() {
    Application::SetTargetFrameRate(FrameRateFor(SaveLoad::Data().GetIsHighPerformance()));
    World::KeepAcrossScenes(Node());
    // Added before anything here loads a scene, so the first change already finds the curtain
    // being set.
    World::SceneChangedEvent().Add(this,
                                   [this](const std::string&, const std::string& scene) { OnSceneChanged(scene); });
    ResourcesManager::Instance()->Reset();
    // Without the title there are no intros and no change of scene, but the music and the profile
    // checks below still run.
    if (OpensTitle) co_await PlayIntros();
    AudioManager::Instance()->PlaySoundtrack(AudioSettings::Instance()->MainMenuSoundtrack);

    // The profile is brought up to date, then its levels are capped, and only then is it saved
    // below, so the file holds the corrected state.
    VersionCheck();
    VerifyForge();
    Log::MessageEvent().Add(this, [this](const Engine::LogMessage& message) { LogMessage(message); });
    Platform::DeviceServices::Current().UseSmallActivityIndicator();
    SaveLoad::Save();
    // This asks for the main menu soundtrack again, which StartSoundtrack ignores because it is
    // already the current one.
    if (OpensTitle) LoadTownScene(true, TitleDelaySeconds);
}

Routine SceneCoordinator::PlayIntros() {
    if (Utils::IsMobile()) {
        _Logos->StartFade();
        while (_Logos->IsActive()) co_await Wait(IntroPollSeconds);
        co_return;
    }
    // This reference serves only up to the first wait. The loop below fetches the services afresh
    // each time, since Install can replace them meanwhile.
    auto& device = Platform::DeviceServices::Current();
    device.ReportLaunch();
    // The setting is divided by its maximum to give a share from 0 to 1. A video that does not
    // start leaves nothing to wait for.
    if (!device.PlayVideo("Videos/IntroClip_Quillane", SaveLoad::Data().SoundVolume / SaveData::MaxVolume)) co_return;
    while (Platform::DeviceServices::Current().IsVideoPlaying()) co_await Wait(IntroPollSeconds);
}

void SceneCoordinator::LogMessage(const Engine::LogMessage& message) {
    Log += message.Text + '\n';
    if (message.Level != LogLevel::Exception) return;
    auto trace = GetLines(message.Trace, true);
    // The smaller of the two sizes is taken because resize would pad a short trace with empty
    // lines: 40 lines are cut to 5, and 2 stay 2.
    trace.resize(std::min(trace.size(), LoggedTraceLines));
    for (const std::string& line : trace) Log += line + '\n';
}

// Back in the scene, this object goes when the scene does, and the starting scene makes a new one.
void SceneCoordinator::ReloadGame() {
    // Routines stop first, so that a scene change or fade under way does not carry on against this
    // load. Moving the node under the scene root then undoes KeepAcrossScenes.
    StopAllRoutines();
    Node().SetParent(World::SceneRoot());
    World::LoadSceneAsync(Scenes::Starting);
}

void SceneCoordinator::EnableZuzerir() { UIShrinePanel::RerollIdols(); }

void SceneCoordinator::QuitGame() { Application::Quit(); }

} // namespace Vesk
