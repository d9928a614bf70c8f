/*
 * Compares a real window with the headless renderer and then quits it with a real mouse click. The
 * test draws a scene without a window, keeps the picture, and hands it to a child process that
 * builds the same scene in a window on a virtual display. The child waits until both pictures
 * agree, reports that on stderr and clicks the quit button. The parent checks the message and the
 * exit code.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "engine/audio/AudioSource.h"
#include "engine/host/Application.h"
#include "engine/host/SceneDriver.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Bitmap.h"
#include "support/VirtualDisplay.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/touch/NativeTouchReader.h"

using namespace Vesk;

namespace {

constexpr Vec2 WindowSize = VirtualDisplay::Size;

void BuildScene(Node& scene) {
    Make<NativeTouchReader>(scene);
    const auto panel = Panel(Layer(scene)).Size(1200, 800);
    Heading(panel).At(0, -100).Rotate(5)->SetText("A real window");
    Glow(panel, Colors::Gold)->Additive = true;
    MainButton(panel, {}, Application::Quit).At(300, 200)->Silent = true;
    Make<AudioSource>(scene, AudioClip("effects/victory"))->PlaysOnEnable = true;
}

// The mean over all channels, from 0 to 255.
double Difference(const Bitmap& a, const Bitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i) {
        const Pixel p = a.Pixels[i], q = b.Pixels.at(i);
        sum += std::abs(p.R - q.R) + std::abs(p.G - q.G) + std::abs(p.B - q.B);
    }
    return sum / double(3 * a.Pixels.size());
}

// Runs in a process of its own, which keeps the graphics driver, its threads and its leaks from the other tests.
[[noreturn]] void PlayInWindow(const VirtualDisplay& display, const Bitmap& headless,
                               const std::filesystem::path& folder) {
    constexpr double RoundingError = 0.5;
    // Must come before the window host, which opens its window on the adopted display.
    display.Adopt();
    {
        WindowHost host({.DataFolder = folder, .Size = WindowSize});
        BuildScene(World::SceneRoot());
        host.RunFrame(0);
        // Pictures arrive from other threads.
        while (Difference(host.Capture(), headless) > RoundingError) usleep(10'000);
        std::fputs("looks the same\n", stderr);
        // The point has to lie on the quit button of BuildScene, so the two positions change
        // together.
        if (std::system("xdotool mousemove 630 170 click 1") != 0) std::_Exit(1);
        // Returns once the click has reached Application::Quit.
        host.Run();
    }
    // Ends the process without running static destructors or exit handlers. The block above has
    // already closed the host, which _Exit would not do.
    std::_Exit(0);
}

TEST(Window, LooksLikeTheHeadlessScreenAndAnswersARealClick) {
    auto driver = std::make_unique<SceneDriver>(HostOptions{.Size = WindowSize});
    BuildScene(World::SceneRoot());
    driver->Host().RunFrame(0);
    const Bitmap headless = driver->Host().Capture();
    const auto folder = Application::DataFolder();
    // The headless host goes before the window is made. The picture and the folder were copied out
    // of it first.
    driver.reset();

    const VirtualDisplay display;
    EXPECT_EXIT(PlayInWindow(display, headless, folder), testing::ExitedWithCode(0), "looks the same");
    std::filesystem::remove_all(folder);
}

} // namespace
