#include "engine/host/HeadlessHost.h"

#include "engine/render/Rasterizer.h"
#include "engine/render/SpritePictures.h"
#include "engine/scene/Screen.h"

namespace Engine {

HeadlessHost::HeadlessHost(const HostOptions& options) : Host(options) {
    Screen::SetPixelSize(DisplayResolution());
    SpritePictures::SetPatience(std::nullopt);
}

HeadlessHost::~HeadlessHost() { ShutDown(); }

Vec2 HeadlessHost::DisplayResolution() const { return Options.Size.value_or(Screen::ReferenceSize); }

Bitmap HeadlessHost::Capture() {
    // Drawing twice lets text that has changed size since the last picture come to rest, as it would in a window.
    BuildDrawList();
    return Rasterize(BuildDrawList(), int(Screen::PixelSize().X), int(Screen::PixelSize().Y));
}

} // namespace Engine
