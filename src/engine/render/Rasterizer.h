// Paints a draw list in memory just as a graphics card would, so that screenshots need no display and no driver.
#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

Bitmap Rasterize(const DrawList& list, int width, int height);

} // namespace Engine
