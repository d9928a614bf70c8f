// The host that players use: a window, the real clock, mouse, keys and sound.
//
//     WindowHost host(options);
//     World::LoadScene("First");
//     host.Run();
#pragma once

#include <memory>

#include "engine/host/Host.h"

namespace Engine {

class WindowHost final : public Host {
public:
    // Throws std::runtime_error, worded for the player, when there is no display or no usable data folder.
    explicit WindowHost(HostOptions options);
    ~WindowHost() override;

    // Runs frames until the game quits or the window is closed.
    void Run();
    // Queues what the pointer and the keys have done. For whoever runs the frames by hand.
    void ReadEvents();

    std::string Clipboard() const override;
    void SetClipboard(const std::string& text) override;
    void OpenUrl(const std::string& url) override;
    Bitmap Capture() override;

private:
    struct Devices;

    void Present() override;
    void ApplyFullScreen() override;

    std::unique_ptr<Devices> _Devices;
};

} // namespace Engine
