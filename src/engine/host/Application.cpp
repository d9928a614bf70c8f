/*
 * Forwards calls about the program and its device to the current host. Most go through TheHost,
 * which throws when there is none, while the version and the phone flag fall back to defaults.
 * Screenshots are captured by the host, cropped here if a region is given, and written as PNG.
 */
#include "engine/host/Application.h"

#include "engine/base/Log.h"
#include "engine/host/Host.h"
#include "engine/render/Png.h"

namespace Engine::Application {
namespace {

Host& TheHost() {
    if (!Host::Current()) throw std::logic_error("There is no host; a test that needs one is a SceneTest");
    return *Host::Current();
}

// The defaults are static because callers are handed references into them.
const HostOptions& Options() {
    static const HostOptions defaults;
    return Host::Current() ? Host::Current()->Options : defaults;
}

// World-style y grows upwards and bitmap rows grow downwards, so the region's top edge gives the
// first row. On a screen 1080 high, y from 100 to 300 becomes row 780 and height 200.
Bitmap Cropped(const Bitmap& screen, const Rect& region) {
    const auto column = [&](float x) { return std::clamp(RoundToInt(x), 0, screen.Width); };
    const auto row = [&](float y) { return screen.Height - std::clamp(RoundToInt(y), 0, screen.Height); };
    const int left = column(region.Min.X), width = column(region.Max.X) - left;
    const int top = row(region.Max.Y), height = row(region.Min.Y) - top;
    // Clamping leaves no width or height for a region that lies wholly off the screen.
    if (width <= 0 || height <= 0) throw std::runtime_error("the region is empty");
    return screen.Region(left, top, width, height);
}

} // namespace

void Quit() { TheHost().IsQuitting = true; }
// Without a host the answer is false, not an exception.
bool IsQuitting() { return Host::Current() && TheHost().IsQuitting; }
const std::string& Version() { return Options().Version; }

bool IsPhone() { return Options().Phone; }

int TargetFrameRate() { return TheHost().TargetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { TheHost().TargetFrameRate = framesPerSecond; }

bool IsFullScreen() { return TheHost().IsFullScreen(); }
void SetFullScreen(bool fullScreen) { TheHost().SetFullScreen(fullScreen); }

const std::filesystem::path& DataFolder() { return TheHost().Options.DataFolder; }

std::filesystem::path CacheFolder() {
    const auto folder = DataFolder() / "cache";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string Clipboard() { return TheHost().Clipboard(); }
void SetClipboard(const std::string& text) { TheHost().SetClipboard(text); }
void OpenUrl(const std::string& url) { TheHost().OpenUrl(url); }

bool SaveScreenshot(const std::filesystem::path& file, std::optional<Rect> region) {
    // Only runtime errors turn into false. The logic error for a missing host still reaches the
    // caller.
    try {
        const Bitmap screen = TheHost().Capture();
        Png::Write(region ? Cropped(screen, *region) : screen, file);
        return true;
    } catch (const std::runtime_error& failure) {
        Log::Error("Cannot save a screenshot: {}", failure.what());
        return false;
    }
}

} // namespace Engine::Application
