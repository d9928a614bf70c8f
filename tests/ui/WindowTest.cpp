#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "engine/audio/AudioSource.h"
#include "engine/host/Application.h"
#include "engine/host/SceneDriver.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Bitmap.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

using namespace Vesk;

namespace {

constexpr Vec2 WindowSize{960, 540};

/// An X server of the test's own, exactly as large as the window.
class VirtualDisplay {
public:
    VirtualDisplay()
        : _Server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 960x540x24 -nolisten tcp -noreset", "r")) {
        int number = 0;
        if (std::fscanf(_Server, "%d %d", &_Process, &number) != 2) throw std::runtime_error("Cannot start Xvfb");
        Name = fmt::format(":{}", number);
    }
    ~VirtualDisplay() {
        kill(_Process, SIGTERM);
        pclose(_Server);
    }

    std::string Name;

private:
    std::FILE* _Server;
    int _Process = 0;
};

void BuildScene(Node& scene) {
    Make<NativeTouchReader>(scene);
    const auto panel = Panel(Layer(scene)).Size(1200, 800);
    Heading(panel).At(0, -100).Rotate(5)->SetText("A real window");
    Glow(panel, Colors::Gold)->Additive = true;
    MainButton(panel, {}, Application::Quit).At(300, 200)->Silent = true;
    Make<AudioSource>(scene, AudioClip("effects/victory"))->PlaysOnEnable = true;
}

/// The mean over all channels, from 0 to 255.
double Difference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
        const Pixel p = a.Pixels[i], q = b.Pixels.at(i);
        sum += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B);
    }
    return sum / double(3 * a.Pixels.size());
}

/// Runs in a process of its own, which keeps the graphics driver, its threads and its leaks from the other tests.
[[noreturn]] void PlayInWindow(const std::string& display, const Bitmap& headless,
                               const std::filesystem::path& folder) {
    constexpr unsigned SecondsAllowed = 60;
    constexpr double RoundingError = 0.5;
    alarm(SecondsAllowed);
    setenv("DISPLAY", display.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("ALSOFT_DRIVERS", "null", false);
    {
        WindowHost host({.DataFolder = folder, .Size = WindowSize});
        BuildScene(World::SceneRoot());
        host.RunFrame(0);
        // Pictures arrive from other threads.
        while (Difference(host.Capture(), headless) > RoundingError) usleep(10'000);
        std::fputs("looks the same\n", stderr);
        if (std::system("xdotool mousemove 630 170 click 1") != 0) std::_Exit(1);
        host.Run();
    }
    std::_Exit(0);
}

TEST(Window, LooksLikeTheHeadlessScreenAndAnswersARealClick) {
    auto driver = std::make_unique<SceneDriver>(HostOptions{.Size = WindowSize});
    BuildScene(World::SceneRoot());
    driver->Host().RunFrame(0);
    const Bitmap headless = driver->Host().Capture();
    const auto folder = Application::DataFolder();
    driver.reset();

    const VirtualDisplay display;
    EXPECT_EXIT(PlayInWindow(display.Name, headless, folder), testing::ExitedWithCode(0), "looks the same");
    std::filesystem::remove_all(folder);
}

} // namespace
