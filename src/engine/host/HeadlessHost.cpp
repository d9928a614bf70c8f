#include "engine/host/HeadlessHost.h"

#include "engine/render/Rasterizer.h"
#include "engine/render/SpritePictures.h"
#include "engine/scene/Screen.h"
#include "engine/text/Typeface.h"

namespace Engine {
namespace {

constexpr int MostFramesToSettle = 600;

} // namespace

HeadlessHost::HeadlessHost(const HostOptions& options) : Host(options) {
    Screen::SetPixelSize(Options.Size.value_or(Screen::ReferenceSize));
    SpritePictures::SetPatience(std::nullopt);
}

HeadlessHost::~HeadlessHost() { ShutDown(); }

Bitmap HeadlessHost::Capture() {
    // Text comes to rest and sharpens over some frames, as it would in a window.
    BuildDrawList();
    for (int frame = 0; frame < MostFramesToSettle; ++frame) {
        BuildDrawList();
        if (!Typeface::HasPutOffGlyphs()) break;
    }
    return Rasterize(BuildDrawList(), int(Screen::PixelSize().X), int(Screen::PixelSize().Y));
}

} // namespace Engine
