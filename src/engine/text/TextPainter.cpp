/*
 * Draws all outlines first, then each letter with its picture and strike, so that no outline
 * covers a neighbour. PaintGlyph chooses between two kinds of raster: one made for the exact size
 * and pixel position, or one from a short series of sizes that is scaled into place. The second is
 * used when the text is off the grid or outside the exact range, and when Typeface has no budget
 * left for a new exact one. Positions come from the layout and go through ToPixels.
 */
#include "engine/text/TextPainter.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpritePictures.h"

namespace Engine {
namespace {

constexpr float LargestRaster = 256;
constexpr float SmallestRaster = 8;
// Above this many pixels, nobody can tell a glyph that is half a pixel off.
constexpr float LargestPhasedRaster = 40;
constexpr float Oversampling = 1.3f;
constexpr float RastersPerDoubling = 3;

// In ems.
constexpr float Lean = 0.2f;
constexpr float StrikeHeight = 0.3f;
constexpr float StrikeThickness = 0.07f;

// Rounds up to the next size in a series such as 32, 40, 51, 64. Text of 20 pixels asks for 26 and
// gets 32, as does text of 24; at 25 it asks for 32.5 and gets 40. Zooming text thus passes
// through few rasters.
float ScalableRasterSize(float pixels) {
    const float step = std::ceil(std::log2(pixels * Oversampling) * RastersPerDoubling);
    return std::clamp(std::round(std::exp2(step / RastersPerDoubling)), SmallestRaster, LargestRaster);
}

} // namespace

void TextPainter::Paint(DrawList& list) const {
    if (Style.OutlineWidth > 0) {
        for (std::size_t i = 0; i < Letters.size(); ++i) {
            // The outline lies under the letter too, and would darken it as it fades if it did not fade faster.
            const float opacity = ColorOf(i).A;
            // At an opacity of 0.5 the outline keeps a quarter of its own alpha.
            PaintGlyph(list, i, Style.OutlineWidth,
                       Style.OutlineColor.WithAlpha(Style.OutlineColor.A * opacity * opacity));
        }
    }
    for (std::size_t i = 0; i < Letters.size(); ++i) {
        PaintGlyph(list, i, 0, ColorOf(i));
        if (Letters[i].Sprite != nullptr) PaintPicture(list, i);
        if (Letters[i].IsStruck) PaintStrike(list, i);
    }
}

bool TextPainter::IsOnGrid() const {
    constexpr float Tolerance = 1e-3f;
    const Vec2 x = ToPixels.AxisX, y = ToPixels.AxisY;
    // The sum is near zero only without turn or slant and with equal scales on both axes. The test
    // of x.X excludes text turned upside down.
    return !IsZooming && x.X > 0 && std::abs(x.Y) + std::abs(y.X) + std::abs(x.X - y.Y) < Tolerance;
}

Color TextPainter::ColorOf(std::size_t index) const {
    Engine::Color color = Color;
    // A letter's own color replaces that of the text, but still fades along with it.
    if (const auto& own = Letters[index].Color) color = own->WithAlpha(own->A * Color.A);
    if (index < Alphas.size()) color.A *= Alphas[index];
    return color;
}

Vec2 TextPainter::PenOf(std::size_t index) const {
    return Layout.Pens[index] + Vec2{0, Letters[index].Rise * Layout.Scale};
}

void TextPainter::PaintGlyph(DrawList& list, std::size_t index, float outline, Engine::Color color) const {
    const Letter& letter = Letters[index];
    if (letter.Character <= ' ' || !letter.Glyph.Face || color.A <= 0) return;
    const float size = letter.Size * Layout.Scale;
    const float pixels = size * ToPixels.AxisY.Length();
    const Vec2 pen = ToPixels.Apply(PenOf(index));

    const auto outlined = [&](GlyphRaster raster) {
        // The outline is given in canvas units and wanted in pixels of the raster. A width of 2 on
        // text of size 40, rastered at 64, becomes 3.2.
        raster.Outline = outline * Layout.Scale * raster.Size / size;
        return raster;
    };

    GlyphPicture* glyph = nullptr;
    Transform place;
    if (IsOnGrid() && pixels >= SmallestRaster && pixels <= LargestRaster) {
        // Small text is set at fractions of a pixel to keep its spacing even. If Phases were 4, a
        // pen at 10.3 would round to 10.25, which is pixel 10 and phase 1. Rounding comes before
        // the floor, so 10.9 becomes phase 0 of pixel 11 and the phase stays below Phases.
        const float x = pixels > LargestPhasedRaster ? std::round(pen.X)
                                                     : std::round(pen.X * GlyphRaster::Phases) / GlyphRaster::Phases;
        place.Origin = {std::floor(x), std::round(pen.Y)};
        const int phase = int((x - place.Origin.X) * GlyphRaster::Phases);
        glyph = Typeface::RasterizeIfAffordable(letter.Glyph,
                                                outlined({.Size = pixels, .Phase = phase, .FitsPixelRows = true}));
    }
    // Not limited by the frame's budget, so a letter is drawn even when its exact raster has to
    // wait.
    if (!glyph) {
        const float rasterSize = ScalableRasterSize(pixels);
        // On the grid the baseline keeps to whole pixels, so that letters do not jump up or down
        // when the exact raster takes over.
        const Vec2 origin = IsOnGrid() ? Vec2{pen.X, std::round(pen.Y)} : pen;
        place = {ToPixels.AxisX * (size / rasterSize), ToPixels.AxisY * (size / rasterSize), origin};
        glyph = &Typeface::Rasterize(letter.Glyph, outlined({.Size = rasterSize}));
    }
    // The raster is upright; the slant is added here by moving the top of the glyph to the right,
    // for both kinds of raster.
    if (letter.Glyph.Leans) place.AxisY += place.AxisX * Lean;
    if (glyph->Picture) list.Add(*glyph->Picture, place, glyph->Bounds, Ink(color));
}

void TextPainter::PaintStrike(DrawList& list, std::size_t index) const {
    const Letter& letter = Letters[index];
    const float size = letter.Size * Layout.Scale;
    // At least one pixel thick, however small the text.
    const float thickness = std::max(size * StrikeThickness, 1 / ToPixels.AxisY.Length());
    const Vec2 start = PenOf(index) + Vec2{0, size * StrikeHeight - thickness / 2};
    // The pen already includes the kerning. Starting before it makes the bar begin where the last
    // letter's advance ended, without a gap or an overlap that would show in faded text.
    const Rect bar{start - Vec2{letter.Kerning * Layout.Scale, 0},
                   start + Vec2{letter.Advance * Layout.Scale, thickness}};
    list.Add(list.White(), ToPixels, bar, Ink(ColorOf(index)));
}

void TextPainter::PaintPicture(DrawList& list, std::size_t index) const {
    const Letter& letter = Letters[index];
    const Vec2 size = Vec2{letter.Advance, letter.Size * InlinePictureHeight} * Layout.Scale;
    // The middle of the line, 0.36 em above the baseline. At size 40 that is 14.4, so a picture 44
    // high reaches from -7.6 to 36.4.
    const float middle = (LineAscent - LineDescent) / 2 * letter.Size * Layout.Scale;
    const Vec2 corner = PenOf(index) + Vec2{0, middle - size.Y / 2};
    if (Picture* picture =
            SpritePictures::Find(letter.Sprite, size.Y * ToPixels.AxisY.Length() / letter.Sprite.Size().Y)) {
        // White leaves the picture's own colors alone; only the letter's opacity is taken over.
        list.Add(*picture, ToPixels, {corner, corner + size}, Ink(Color::White().WithAlpha(ColorOf(index).A)));
    }
}

} // namespace Engine
