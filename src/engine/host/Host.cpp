/*
 * Ties the life of the world to one current host and drives each frame. The constructor prepares
 * the data folder, resets the world and loads the preferences; ShutDown undoes this while the
 * derived host still exists. The preferences are a small text file of key=value lines, rewritten
 * whole whenever the language or full screen changes.
 */
#include "engine/host/Host.h"

#include <fstream>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/localization/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpritePictures.h"
#include "engine/scene/World.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

constexpr const char* PreferencesFile = "Preferences.txt";
constexpr std::string_view LanguageKey = "language";
constexpr std::string_view FullScreenKey = "full-screen";

Host* current = nullptr;

} // namespace

Host::Host(HostOptions options) : Options(std::move(options)) {
    if (current) throw std::logic_error("There is a host already");
    std::error_code failure;
    std::filesystem::create_directories(Options.DataFolder, failure);
    if (failure) {
        throw std::runtime_error(
            fmt::format("Cannot use the data folder {}: {}", Options.DataFolder.string(), failure.message()));
    }
    World::Reset();
    // A failure above leaves no current host behind.
    current = this;
    LoadPreferences();
    // Added after loading, so that setting the stored language does not rewrite the file while it
    // is being read.
    Localization::LanguageChangedEvent().Add(this, [this] { SavePreferences(); });
}

Host::~Host() { current = nullptr; }

Host* Host::Current() { return current; }

void Host::ShutDown() {
    Localization::LanguageChangedEvent().Remove(this);
    World::Reset();
    // The list is made on first use, so without one this host has built no picture.
    if (!_DrawList) return;
    _DrawList.reset();
    SpritePictures::DropAll();
    Typeface::DropGlyphs();
}

// Input comes before the update so that the world sees it in the same frame, and Present shows the
// result before the frame is closed.
void Host::RunFrame(float seconds) {
    OnFrameBegins.Invoke();
    Input::BeginFrame(Options.Phone);
    World::Update(seconds);
    Present();
    World::EndFrame();
    OnFrameEnded.Invoke();
}

const DrawList& Host::BuildDrawList() {
    if (!_DrawList) _DrawList = std::make_unique<DrawList>();
    _DrawList->Build();
    return *_DrawList;
}

void Host::SetFullScreen(bool fullScreen) {
    // Exchange returns the old value, so asking for the present state neither touches the window
    // nor writes the file.
    if (std::exchange(_FullScreen, fullScreen) == fullScreen) return;
    ApplyFullScreen();
    SavePreferences();
}

void Host::LoadPreferences() {
    std::ifstream file(Options.DataFolder / PreferencesFile);
    // The key ends at the first equals sign and the value runs to the end of the line. Unknown
    // keys are skipped, and a missing file leaves the defaults.
    for (std::string key, value; std::getline(file, key, '=') && std::getline(file, value);) {
        if (key == LanguageKey) Localization::SetLanguage(value);
        if (key == FullScreenKey) _FullScreen = value == "true";
    }
}

void Host::SavePreferences() const {
    std::ofstream file(Options.DataFolder / PreferencesFile);
    file << fmt::format("{}={}\n{}={}\n", LanguageKey, Localization::CurrentLanguage(), FullScreenKey, _FullScreen);
    // Flushing here brings out a write error that the stream's destructor would swallow.
    if (!file.flush()) Log::Warning("Cannot write {} in {}", PreferencesFile, Options.DataFolder.string());
}

} // namespace Engine
