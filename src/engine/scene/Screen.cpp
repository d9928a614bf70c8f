/*
 * Converts between window pixels and canvas units, whose origin lies in the middle of the window.
 */
#include "engine/scene/Screen.h"

#include "engine/scene/World.h"

namespace Engine::Screen {
namespace {

Vec2 pixelSize = ReferenceSize;

} // namespace

Vec2 PixelSize() { return pixelSize; }

void SetPixelSize(Vec2 size) {
    // With no width or height, PixelsPerUnit would be zero and ToWorld would divide by it.
    pixelSize = {std::max(size.X, 1.0f), std::max(size.Y, 1.0f)};
    World::Root().SizeDelta = VisibleRect().Size();
}

// The smaller ratio wins: a window of 2560 by 1080 gives 1, so 2560 units show across.
float PixelsPerUnit() { return std::min(pixelSize.X / ReferenceSize.X, pixelSize.Y / ReferenceSize.Y); }
Rect VisibleRect() { return {ToWorld({}), ToWorld(pixelSize)}; }
Vec2 ToWorld(Vec2 screen) { return (screen - pixelSize / 2) / PixelsPerUnit(); }
Vec2 FromWorld(Vec2 world) { return world * PixelsPerUnit() + pixelSize / 2; }

} // namespace Engine::Screen
