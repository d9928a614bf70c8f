// How the canvas lies in the window. Screen points are pixels from the bottom left corner.
#pragma once

#include "engine/base/Math.h"

namespace Engine::Screen {

// This much of the canvas is always in view; wider or taller windows show more.
inline constexpr Vec2 ReferenceSize{1920, 1080};

Vec2 PixelSize();
// The host calls this when the window changes.
void SetPixelSize(Vec2 size);
float PixelsPerUnit();
// The part of the world that is in view.
Rect VisibleRect();

Vec2 ToWorld(Vec2 screen);
Vec2 FromWorld(Vec2 world);

} // namespace Engine::Screen
