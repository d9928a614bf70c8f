// Draws a picture, or without one a plain rectangle of its colour.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageFit {
    // Fills the rectangle, nine-sliced when the picture has a border.
    Stretch,
    // As large as fits, keeping its shape.
    Contain,
    // Covers the rectangle, keeping its shape and losing the overhang.
    Cover,
    // Repeats at its own size, moved by `TileOffset`.
    Tile,
};

enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Engine::Sprite sprite, ImageFit fit = ImageFit::Stretch) : Sprite(sprite), Fit(fit) {}
    explicit Image(Engine::Color color) : Solid(true) { Color = color; }

    Engine::Sprite Sprite;
    ImageFit Fit = ImageFit::Stretch;
    // Whether having no picture shows a plain rectangle or nothing.
    bool Solid = false;
    bool Additive = false;
    // Scales the nine-slice border.
    float BorderScale = 1;

    // The part that shows. Radial fills begin at the top.
    float FillAmount = 1;
    FillMethod Fill = FillMethod::FromLeft;
    // In widths and heights of the picture.
    Vec2 TileOffset;
    // From 0, full colour, to 1, grey.
    float GreyAmount = 0;
    // How far the top edge is moved sideways (X) and the right edge upward (Y), in units.
    Vec2 Shear;

    Engine::Color OutlineColor = Engine::Color::Clear();
    float OutlineWidth = 0;
    Engine::Color ShadowColor = Engine::Color::Clear();
    Vec2 ShadowOffset;

    void Draw(DrawList& list, const DrawContext& context) override;
    Vec2 PreferredSize(float maxWidth) override;
};

} // namespace Engine
