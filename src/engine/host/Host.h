// What the game runs on: it supplies the clock, the input and the devices, and runs the frames. There is one at a time,
// and the world is reset when it goes.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Engine {

struct Bitmap;
class DrawList;

struct HostOptions {
    // The window's title; in lower case, the name of the default data folder.
    std::string Name = "Palvoria";
    std::string Version = "1.0";
    // Empty means the user's data folder in a window, and a temporary folder under a SceneDriver.
    std::filesystem::path DataFolder;
    // In pixels. Without one, a window suits its display and a headless screen is 1920 x 1080.
    std::optional<Vec2> Size;
    bool Phone = false;
};

class Host : public Object {
public:
    ~Host() override;

    // Null when there is none.
    static Host* Current();

    HostOptions Options;
    int TargetFrameRate = 60;
    bool IsQuitting = false;
    // For measuring.
    Event<> OnFrameBegins, OnFrameEnded;

    // Input, update, drawing, end of frame.
    void RunFrame(float seconds);

    // Lists the world as it stands, without showing it.
    const DrawList& BuildDrawList();

    bool IsFullScreen() const { return _FullScreen; }
    void SetFullScreen(bool fullScreen);

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // Draws the world as it stands.
    virtual Bitmap Capture() = 0;

protected:
    explicit Host(HostOptions options);

    // Ends the game. A host calls it first thing in its destructor, while its devices are still there.
    void ShutDown();

    virtual void Present() {}
    virtual void ApplyFullScreen() {}

private:
    void LoadPreferences();
    void SavePreferences() const;

    bool _FullScreen = false;
    std::unique_ptr<DrawList> _DrawList;
};

} // namespace Engine
