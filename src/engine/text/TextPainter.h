// Draws laid-out text. Upright text at rest is rasterised at its exact size and set on the pixel grid; text that is
// turned or zooming is scaled from a few larger sizes, so that it moves smoothly and does not flood the atlas.
// Those sizes also stand in while a screenful of new text is being rasterised, a few glyphs in each frame.
#pragma once

#include "engine/text/TextLayout.h"

namespace Engine {

struct TextPainter {
    std::span<const Letter> Letters;
    const TextLayout& Layout;
    const TextStyle& Style;
    // One for each letter, or none.
    std::span<const float> Alphas;
    Engine::Color Color;
    // From the layout's space.
    Transform ToPixels;
    bool IsZooming = false;

    void Paint(DrawList& list) const;

private:
    bool IsOnGrid() const;
    Engine::Color ColorOf(std::size_t index) const;
    Vec2 PenOf(std::size_t index) const;
    void PaintGlyph(DrawList& list, std::size_t index, float outline, Engine::Color color) const;
    void PaintStrike(DrawList& list, std::size_t index) const;
    void PaintPicture(DrawList& list, std::size_t index) const;
};

} // namespace Engine
