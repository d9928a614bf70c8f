/*
 * Draws an image as a textured grid, repeated for shadow, outline and picture from back to front.
 * A painter made for each draw first works out where the picture's lines fall in the node's
 * rectangle, and softens them if needed. Each pass then picks a version of the picture and sends
 * the same grid to the draw list, clipped when only part of the image is filled. Tiled sprites
 * skip the grid and are laid out one by one.
 */
#include "engine/ui/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpritePictures.h"
#include "engine/scene/Node.h"

namespace Engine {
namespace {

using SpritePictures::Look;

constexpr int OutlineStamps = 12;
// Anything thinner, in pixels, flickers unless its edges are softened.
constexpr float ThinLine = 3;

// The lines that cut a picture up along one axis.
class Axis {
public:
    Axis() = default;
    // The lines start at slot 1, which leaves a free slot before them and, with at most four
    // lines, one after them. Soften puts its outer lines there, so it may run only once on an
    // axis.
    Axis(std::initializer_list<GridLine> lines) : _Count(lines.size()) { std::ranges::copy(lines, _Lines.begin() + 1); }

    operator std::span<const GridLine>() const { return {&_Lines[_First], _Count}; }

    // Fades the two ends over one pixel, which is what keeps a slanted edge from showing steps.
    void Soften(float pixel) {
        GridLine& first = _Lines[1];
        GridLine& last = _Lines[_Count];
        _Lines[0] = {first.At - pixel / 2, first.Fraction, 0};
        _Lines[_Count + 1] = {last.At + pixel / 2, last.Fraction, 0};
        const float length = last.At - first.At;
        // With a pixel of 1, an edge from 0 to 10 fades from -0.5 to 0.5 and from 9.5 to 10.5. If
        // the shape is thinner than a pixel, both inner lines meet in the middle.
        const float low = std::min(first.At + pixel / 2, first.At + length / 2);
        const float high = std::max(last.At - pixel / 2, low);
        for (GridLine& line : std::span(&first, _Count)) {
            line.At = std::clamp(line.At, low, high);
            line.Coverage = std::min(1.0f, 2 * length / (length + pixel));
        }
        _First = 0;
        _Count += 2;
    }

private:
    std::array<GridLine, 6> _Lines;
    std::size_t _First = 1;
    std::size_t _Count = 0;
};

// Cuts equally from both ends: a shown fraction of 0.5 runs from 0.25 to 0.75 of the picture.
Axis Cropped(float from, float to, float shownFraction) {
    return {{from, (1 - shownFraction) / 2}, {to, (1 + shownFraction) / 2}};
}

// With a size of 100, borders of 20 and a scale of 0.5, a span from 0 to 200 is cut at 0, 10, 190
// and 200, which show the picture at 0, 0.2, 0.8 and 1.
Axis Sliced(float from, float to, float size, float lowBorder, float highBorder, float scale) {
    return {{from, 0},
            {from + lowBorder * scale, lowBorder / size},
            {to - highBorder * scale, 1 - highBorder / size},
            {to, 1}};
}

Transform Sheared(const Rect& rect, Vec2 shear) {
    Transform slant{{1, shear.Y / rect.Width()}, {shear.X / rect.Height(), 1}, {}};
    // Holds the bottom left corner still. With a height of 50 and a shear of 10 along x, the top
    // edge moves by 50 * 10 / 50 = 10.
    slant.Origin = rect.Min - slant.ApplyToVector(rect.Min);
    return slant;
}

// Draws one image: the same shape over again for its shadow, its outline and itself.
class Painter {
public:
    Painter(const Image& image, DrawList& list, const Transform& toPixels, const Rect& rect)
        : _Image(image), _List(list), _ToPixels(toPixels), _Rect(rect) {
        _Pixels = {toPixels.AxisX.Length(), toPixels.AxisY.Length()};
        // Has to come before the softening, as it sets both axes and may shrink the rectangle
        // whose thickness is tested.
        FitPicture();
        const bool slanted = toPixels.AxisX.Y != 0 || toPixels.AxisY.X != 0;
        if (slanted || _Rect.Width() * _Pixels.X < ThinLine) _Columns.Soften(1 / _Pixels.X);
        if (slanted || _Rect.Height() * _Pixels.Y < ThinLine) _Rows.Soften(1 / _Pixels.Y);
    }

    void Paint(Look look, Channels ink, Vec2 offset = {}) const {
        // The picture is fetched for the axis that enlarges it more, so that neither looks
        // blurred.
        const float detail = std::max(_Magnification.X * _Pixels.X, _Magnification.Y * _Pixels.Y);
        const bool isPlain = _Image.Solid && !_Image.Sprite;
        Picture* picture = isPlain ? &_List.White() : SpritePictures::Find(_Image.Sprite, detail, look);
        if (!picture) return;
        // The offset is applied before the node's own transform, so a shadow turns and scales with
        // its node.
        const Transform toPixels = _ToPixels * Transform{.Origin = offset};
        if (_Image.FillAmount >= 1) return PaintWhole(*picture, toPixels, ink);
        if (_Image.Fill == FillMethod::Clockwise || _Image.Fill == FillMethod::CounterClockwise) {
            return PaintSector(*picture, toPixels, ink);
        }
        PaintBar(*picture, toPixels, ink);
    }

private:
    void FitPicture() {
        // Without a sprite the picture counts as being as large as the rectangle, so no way of
        // fitting crops or shrinks it.
        const Vec2 size = _Image.Sprite ? _Image.Sprite.Size() : _Rect.Size();
        const Vec2 stretch{_Rect.Width() / size.X, _Rect.Height() / size.Y};
        Vec2 shown{1, 1};
        switch (_Image.Fit) {
            case ImageFit::Stretch:
                if (_Image.Sprite.Border() != Insets{}) return Slice(size, _Image.Sprite.Border());
                _Magnification = stretch;
                break;
            case ImageFit::Contain:
                _Magnification = Vec2{1, 1} * std::min(stretch.X, stretch.Y);
                _Rect = {_Rect.Center() - size * _Magnification / 2, _Rect.Center() + size * _Magnification / 2};
                break;
            case ImageFit::Cover:
                _Magnification = Vec2{1, 1} * std::max(stretch.X, stretch.Y);
                // A square picture of 100 in a rectangle of 200 by 100 is doubled. All of its
                // width shows, and the middle half of its height.
                shown = stretch / _Magnification.X;
                break;
            case ImageFit::Tile: break;
        }
        _Columns = Cropped(_Rect.Min.X, _Rect.Max.X, shown.X);
        _Rows = Cropped(_Rect.Min.Y, _Rect.Max.Y, shown.Y);
    }

    // Corners that do not fit shrink, keeping their shape.
    void Slice(Vec2 size, Insets border) {
        // An axis without borders divides by zero, gives infinity and so sets no limit. Borders of
        // 20 and 20 in a width of 30 bring the scale down to 0.75, and the corners then meet with
        // no middle between them.
        const float scale =
            std::min({_Image.BorderScale, _Rect.Width() / border.Total().X, _Rect.Height() / border.Total().Y});
        _Magnification = {scale, scale};
        _Columns = Sliced(_Rect.Min.X, _Rect.Max.X, size.X, border.Left, border.Right, scale);
        _Rows = Sliced(_Rect.Min.Y, _Rect.Max.Y, size.Y, border.Bottom, border.Top, scale);
    }

    void PaintBar(Picture& picture, const Transform& toPixels, Channels ink) const {
        // Indexed by the fill method, so the order must match the first four values of FillMethod.
        constexpr Vec2 Starts[] = {Left, Right, Bottom, Top};
        const Vec2 start = Starts[int(_Image.Fill)];
        // Leads from the starting edge right across to the opposite one. A fill of 0.25 from the
        // left cuts at a quarter of the width and keeps what lies back towards the left.
        const Vec2 growth = (Center - start) * 2;
        DrawList::Clipping filled(_List, toPixels);
        filled.KeepSide(_Rect.At(start + growth * _Image.FillAmount), -growth);
        PaintWhole(picture, toPixels, ink);
    }

    // In two halves, as more than half a turn is not convex.
    void PaintSector(Picture& picture, const Transform& toPixels, Channels ink) const {
        const float turn = _Image.Fill == FillMethod::Clockwise ? -1 : 1;
        const float degrees = _Image.FillAmount * 360;
        for (const float half : {0.0f, 180.0f}) {
            if (degrees <= half) break;
            DrawList::Clipping filled(_List, toPixels);
            filled.KeepSide(_Rect.Center(), {half == 0 ? -turn : turn, 0});
            // Cuts off the unfilled end of this half. Clockwise at 90 degrees the kept side points
            // to 90, straight up, which leaves the top right quarter. At 270 the first half is
            // whole and the second keeps its lower quarter, pointing to -90.
            if (degrees < half + 180) filled.KeepSide(_Rect.Center(), Vec2::FromAngle(90 + turn * (degrees - 90)));
            PaintWhole(picture, toPixels, ink);
        }
    }

    void PaintWhole(Picture& picture, const Transform& toPixels, Channels ink) const {
        if (_Image.Fit == ImageFit::Tile && _Image.Sprite) return PaintTiles(picture, toPixels, ink);
        _List.Add(picture, toPixels, _Columns, _Rows, ink);
    }

    void PaintTiles(Picture& picture, const Transform& toPixels, Channels ink) const {
        const Vec2 size = _Image.Sprite.Size();
        const Vec2 offset = _Image.TileOffset;
        // Only the fraction of the offset counts, so the first tile starts less than one tile
        // before the corner and leaves no gap. An offset of -0.25 acts like 0.75.
        const Vec2 first = _Rect.Min - size * (offset - Vec2{std::floor(offset.X), std::floor(offset.Y)});
        const auto corner = [&](int x, int y) { return first + size * Vec2{float(x), float(y)}; };
        DrawList::Clipping inside(_List, toPixels);
        // The tiles at the edges stick out of the rectangle and are cut here.
        inside.KeepInside(_Rect);
        for (int y = 0; corner(0, y).Y < _Rect.Max.Y; ++y) {
            for (int x = 0; corner(x, 0).X < _Rect.Max.X; ++x) {
                const Rect tile{corner(x, y), corner(x + 1, y + 1)};
                if (_List.MayShow(toPixels, tile)) _List.Add(picture, toPixels, tile, ink);
            }
        }
    }

    const Image& _Image;
    DrawList& _List;
    Transform _ToPixels;
    Rect _Rect;
    // Pixels to a unit of the node, and units of the node to a unit of the picture.
    Vec2 _Pixels;
    Vec2 _Magnification{1, 1};
    Axis _Columns;
    Axis _Rows;
};

// Four stamps on top of each other have to add up to the wanted opacity, hence the power of 3 /
// 12. For 0.5 each stamp gets 1 - 0.5^0.25, about 0.16.
void PaintOutline(const Painter& painter, Color color, float width, float opacity) {
    // About a third of the stamps overlap anywhere on the rim. All of them lie under the picture, where they would
    // show through as it fades, so they fade faster.
    const float alpha = 1 - std::pow(1 - Clamp01(color.A * opacity * opacity * opacity), 3.0f / OutlineStamps);
    for (int i = 0; i < OutlineStamps; ++i) {
        painter.Paint(Look::Silhouette, Ink(color.WithAlpha(alpha)),
                      Vec2::FromAngle(360.0f * float(i) / OutlineStamps) * width);
    }
}

} // namespace

Vec2 Image::PreferredSize(float maxWidth) {
    if (!Sprite) return Graphic::PreferredSize(maxWidth);
    // Shrinks both sides alike but never enlarges: a sprite of 400 by 200 with a limit of 100
    // becomes 100 by 50.
    return Sprite.Size() * std::min(1.0f, maxWidth / Sprite.Size().X);
}

void Image::Draw(DrawList& list, const DrawContext& context) {
    const Rect& rect = context.LocalRect;
    // An empty rectangle has to stop here, as the shear and the fitting divide by its width and
    // height.
    if ((Sprite == nullptr && !Solid) || FillAmount <= 0 || rect.Width() <= 0 || rect.Height() <= 0) return;
    const Transform toPixels =
        list.ToPixels(Shear == Vec2{} ? context.ToWorld : context.ToWorld * Sheared(rect, Shear));
    // Shrinking by a negative amount grows the rectangle, so that an outline or shadow still shows
    // when the picture itself is just out of view.
    if (!list.MayShow(toPixels, rect.Shrunk(Insets::All(-OutlineWidth - ShadowOffset.Length())))) return;

    const Painter painter(*this, list, toPixels, rect);
    const float opacity = Color.A * context.Alpha;
    if (ShadowColor.A > 0)
        painter.Paint(Look::Silhouette, Ink(ShadowColor.WithAlpha(ShadowColor.A * opacity)), ShadowOffset);
    if (OutlineColor.A > 0 && OutlineWidth > 0) PaintOutline(painter, OutlineColor, OutlineWidth, opacity);

    const Channels ink = Ink(Color.WithAlpha(opacity), Additive);
    const float grey = Clamp01(GreyAmount);
    if (grey == 1) return painter.Paint(Look::Grey, ink);
    // The colour that the first pass holds back, the second adds as grey light.
    const Channels greyShare = ink * Channels{grey, grey, grey, 0};
    // Only this pass carries alpha, so what lies behind is covered once. With ink of 0.8 and a
    // grey amount of 0.25, it draws 0.6 in colour and the next adds 0.2 in grey.
    painter.Paint(Look::Plain, ink - greyShare);
    if (grey > 0) painter.Paint(Look::Grey, greyShare);
}

} // namespace Engine
