// A picture ready to be rasterised, and the translation of our SVG shorthands into the plain SVG that it holds.
#pragma once

#include <array>

#include "art/Library.h"

namespace Art {

struct Picture {
    std::string Svg;
    float Width = 0; // in canvas units, like the height and the border
    float Height = 0;
    float PixelsPerUnit = 2;
    std::array<float, 4> Border{}; // left, bottom, right, top
};

// Resolves <icon/> elements and palette references, as docs/art-and-sound.md describes them.
// Mistakes are reported at `source`, counting lines from there.
Picture ReadPicture(std::string_view svg, const Place& source, const Library& library);

} // namespace Art
