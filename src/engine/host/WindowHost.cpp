/*
 * Ties Host to an SDL window, its renderer and the sound device, and drives the frames. The
 * constructor settles the data folder, opens the devices and tells Screen the pixel size; Run then
 * repeats ReadEvents, RunFrame and a sleep until the next frame is due. Present and Capture both
 * draw the list that BuildDrawList returns, but only Present shows it.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/assets/AssetFolders.h"
#include "engine/base/Log.h"
#include "engine/host/SoundDevice.h"
#include "engine/host/WindowInput.h"
#include "engine/host/WindowRenderer.h"
#include "engine/render/SpritePictures.h"
#include "engine/scene/Screen.h"
#include "engine/text/Unicode.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

// After a stall, the game goes on from where it was and does not leap ahead.
constexpr float LongestFrame = 0.25f;
constexpr auto PatienceForPictures = 8ms;
constexpr float ShareOfDisplay = 0.85f;
constexpr Vec2 SmallestWindow{320, 180};

// A folder given by the caller is kept as it is. Otherwise the lower-cased name is added to a base
// folder: with HOME=/home/me, no XDG_DATA_HOME and the name "Foo", the result is
// /home/me/.local/share/foo.
HostOptions WithDataFolder(HostOptions options) {
    if (!options.DataFolder.empty()) return options;
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative or empty XDG_DATA_HOME is passed over in favour of HOME.
    if (data && *data == '/') {
        options.DataFolder = data;
    } else if (home && *home) {
        options.DataFolder = std::filesystem::path(home) / ".local/share";
    } else {
        throw std::runtime_error("There is no home folder to save the game in");
    }
    options.DataFolder /= Unicode::ToLower(options.Name);
    return options;
}

struct Video {
    Video() {
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Left to itself, the library falls back on a window that nobody can see.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                                std::getenv("DISPLAY") || !std::getenv("WAYLAND_DISPLAY") ? "x11" : "wayland",
                                SDL_HINT_DEFAULT);
        if (SDL_Init(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(fmt::format("There is no display to open a window on ({})", SDL_GetError()));
    }
    Video(const Video&) = delete;
    ~Video() { SDL_Quit(); }
};

Vec2 DisplaySize() {
    SDL_DisplayMode mode{};
    return SDL_GetDesktopDisplayMode(0, &mode) == 0 ? Vec2{float(mode.w), float(mode.h)} : Screen::ReferenceSize;
}

// The smaller of the two ratios keeps the reference shape and fits both ways. On a display of 1920
// by 1080 the window gets at most 1632 by 918.
Vec2 SizeToSuitDisplay() {
    const Vec2 room = DisplaySize() * ShareOfDisplay;
    return Screen::ReferenceSize * std::min(room.X / Screen::ReferenceSize.X, room.Y / Screen::ReferenceSize.Y);
}

void SetIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load((AssetFolders::Built() / "art/app-icon.png").c_str());
    if (!icon) return Log::Warning("Cannot read the window's icon: {}", SDL_GetError());
    // SDL keeps its own copy of the icon, so the surface can be freed right after.
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

SDL_Window* OpenWindow(const HostOptions& options) {
    const Vec2 size = options.Size ? *options.Size : SizeToSuitDisplay();
    SDL_Window* window =
        SDL_CreateWindow(options.Name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.X), int(size.Y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(window, int(SmallestWindow.X), int(SmallestWindow.Y));
    SetIcon(window);
    return window;
}

} // namespace

// The order of the members matters: SDL has to be running before the window opens, and the
// renderer needs the window. Destruction goes the other way, from the sound to SDL_Quit.
struct WindowHost::Devices {
    explicit Devices(const HostOptions& options)
        : Window(OpenWindow(options), SDL_DestroyWindow), Renderer(Window.get()) {}

    Engine::Video Video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> Window;
    WindowRenderer Renderer;
    SoundDevice Sound;
};

// Host is built first, so Devices reads Options with the data folder already filled in.
WindowHost::WindowHost(HostOptions options)
    : Host(WithDataFolder(std::move(options))), _Devices(std::make_unique<Devices>(Options)) {
    if (IsFullScreen()) ApplyFullScreen();
    Screen::SetPixelSize(_Devices->Renderer.PixelSize());
    SpritePictures::SetPatience(PatienceForPictures);
}

// ShutDown is called here because the devices still exist in this body; they are gone by the time
// the base destructor runs.
WindowHost::~WindowHost() { ShutDown(); }

void WindowHost::Run() {
    auto lastStart = Clock::now();
    auto due = lastStart;
    while (!IsQuitting) {
        const auto start = Clock::now();
        ReadEvents();
        // The time runs from start to start, so it includes the sleep. A stall of two seconds is
        // passed on as 0.25.
        RunFrame(std::min(Seconds(start - std::exchange(lastStart, start)).count(), LongestFrame));
        if (TargetFrameRate <= 0) continue;
        // Counting from when the frame was due keeps the rate exact, and leaves the pace to a display that has the
        // same.
        due = std::max(due + Clock::duration(1s) / TargetFrameRate, start);
        // With a period of 10 ms and a frame due at 10, a start at 11 makes the next one due at
        // 20, so the small delay is caught up. A start at 50 makes it due at 50: the sleep returns
        // at once, and the missed frames are not run in a burst.
        std::this_thread::sleep_until(due);
    }
}

void WindowHost::ReadEvents() {
    SDL_PumpEvents();
    // This comes before the events are read, since pointer positions are scaled by Screen's pixel
    // size.
    if (const Vec2 pixels = _Devices->Renderer.PixelSize(); pixels != Screen::PixelSize()) Screen::SetPixelSize(pixels);
    int width = 0, height = 0;
    SDL_GetWindowSize(_Devices->Window.get(), &width, &height);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) IsQuitting = true;
        QueueWindowEvent(event, {float(width), float(height)});
    }
}

void WindowHost::Present() {
    // Nobody sees a minimized window, so neither the list nor the drawing is made for it.
    if (SDL_GetWindowFlags(_Devices->Window.get()) & SDL_WINDOW_MINIMIZED) return;
    _Devices->Renderer.Draw(BuildDrawList());
    _Devices->Renderer.Present();
}

Bitmap WindowHost::Capture() {
    _Devices->Renderer.Draw(BuildDrawList());
    return _Devices->Renderer.ReadPixels();
}

void WindowHost::ApplyFullScreen() {
    SDL_SetWindowFullscreen(_Devices->Window.get(), IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

std::string WindowHost::Clipboard() const {
    // SDL hands over the text as its own allocation, which has to go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot copy to the clipboard: {}", SDL_GetError());
}

void WindowHost::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

} // namespace Engine
