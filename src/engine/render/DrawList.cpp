/*
 * Turns the node tree into vertices, indices and batches. Build resets the frame's state and walks
 * the tree from the root, passing transforms and alpha down; graphics hand their pictures to Add,
 * which sends polygons through the active clipping planes and on to the last batch. Clippings
 * share one list of planes and one bounding box and put both back when they end, so they must end
 * in the reverse order of their creation.
 */
#include "engine/render/DrawList.h"

#include "engine/base/Log.h"
#include "engine/render/SpritePictures.h"
#include "engine/scene/Anchoring.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/text/Typeface.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

// Alpha is scaled to 255 and rounded, so this is the least that still comes out as 1 rather than
// 0.
constexpr float FaintestAlpha = 0.5f / 255;

void DrawGraphics(DrawList& list, const Node& node, const DrawContext& context) {
    for (Graphic* graphic : node.Graphics()) {
        if (!graphic->IsEnabled() || graphic->Color.A * context.Alpha < FaintestAlpha) continue;
        // A graphic that throws costs only itself: what it had already added stays, and the
        // remaining graphics and children are still drawn.
        try {
            graphic->Draw(list, context);
        } catch (...) {
            Log::CurrentException(node.Path());
        }
    }
}

} // namespace

// Half opaque red gives {127.5, 0, 0, 127.5}, or {127.5, 0, 0, 0} when additive: with no alpha,
// blending takes nothing away from what lies below.
Channels Ink(Color color, bool additive) {
    return Channels{Clamp01(color.R), Clamp01(color.G), Clamp01(color.B), additive ? 0.0f : 1.0f} *
           (Clamp01(color.A) * 255);
}

DrawList::Clipping::Clipping(DrawList& list, const Transform& toPixels)
    : _List(list), _ToPixels(toPixels), _PlanesBefore(list._Planes.size()), _BoundsBefore(list._Bounds) {}

DrawList::Clipping::~Clipping() {
    _List._Planes.resize(_PlanesBefore);
    _List._Bounds = _BoundsBefore;
}

void DrawList::Clipping::KeepInside(const Rect& rect) {
    KeepSide(rect.Min, {1, 0});
    KeepSide(rect.Min, {0, 1});
    KeepSide(rect.Max, {-1, 0});
    KeepSide(rect.Max, {0, -1});
    // The planes cut exactly. The bounds are an upright box, larger than a rotated rectangle, and
    // serve only the quick test in MayShow.
    const Rect inner = _ToPixels.Bounds(rect);
    Rect& bounds = _List._Bounds;
    bounds = {{std::max(bounds.Min.X, inner.Min.X), std::max(bounds.Min.Y, inner.Min.Y)},
              {std::min(bounds.Max.X, inner.Max.X), std::min(bounds.Max.Y, inner.Max.Y)}};
}

// The edge is transformed rather than the direction, since uneven scaling would tilt the direction
// off the perpendicular. Inward keeps whatever length results, as only the sign and the ratios of
// depths are used.
void DrawList::Clipping::KeepSide(Vec2 point, Vec2 direction) {
    const Vec2 edge = _ToPixels.ApplyToVector({-direction.Y, direction.X});
    Plane plane{_ToPixels.Apply(point), {edge.Y, -edge.X}};
    // With X scaled by -1, direction {1, 0} yields an Inward of {1, 0} although the kept side now
    // lies to the left, so it is turned round.
    const bool mirrored = plane.Depth(_ToPixels.Apply(point + direction)) < 0;
    if (mirrored) plane.Inward = -plane.Inward;
    _List._Planes.push_back(plane);
}

void DrawList::Build() {
    _Vertices.clear();
    _Indices.clear();
    _Batches.clear();
    // This must come before the walk, because vertices take their Uv from the atlas as they are
    // added.
    _Atlas.BeginFrame();
    SpritePictures::BeginFrame();
    Typeface::BeginFrame();

    const float scale = Screen::PixelsPerUnit();
    _WorldToPixels = Transform::From(Screen::FromWorld({}), 0, {scale, scale});
    _ScreenHeight = Screen::PixelSize().Y;
    _Bounds = {{}, Screen::PixelSize()};
    AddTree(World::Root(), {});
}

void DrawList::AddTree(const Node& node, const DrawContext& parent) {
    const float alpha = parent.Alpha * Clamp01(node.Alpha);
    // Alpha can only fall on the way down and a zero scale flattens all descendants, so the whole
    // subtree can be skipped.
    if (!node.IsActive() || !node.Drawn || alpha < FaintestAlpha || node.Scale.X == 0 || node.Scale.Y == 0) return;

    const Vec2 position = Anchoring::PositionIn(parent.LocalRect, node);
    const Transform toWorld = parent.ToWorld * Transform::From(position, node.Rotation, node.Scale);
    const DrawContext own{toWorld, node.LocalRect(), alpha};
    DrawGraphics(*this, node, own);

    // Set up after the node's own graphics, so it cuts only the children, and held until they have
    // all been added.
    std::optional<Clipping> mask;
    if (node.Masks) {
        const Rect window = own.LocalRect.Shrunk(node.MaskInsets);
        if (!MayShow(ToPixels(toWorld), window)) return;
        mask.emplace(*this, ToPixels(toWorld)).KeepInside(window);
    }
    for (const auto& child : node.Children()) AddTree(*child, own);
}

void DrawList::Add(Picture& picture, const Transform& toPixels, const Rect& rect, Channels ink) {
    const Corner quad[] = {{toPixels.Apply(rect.Min), BottomLeft},
                           {toPixels.Apply({rect.Max.X, rect.Min.Y}), BottomRight},
                           {toPixels.Apply(rect.Max), TopRight},
                           {toPixels.Apply({rect.Min.X, rect.Max.Y}), TopLeft}};
    AddClipped(picture, quad, ink);
}

void DrawList::Add(Picture& picture, const Transform& toPixels, std::span<const GridLine> columns,
                   std::span<const GridLine> rows, Channels ink) {
    const auto corner = [&](std::size_t x, std::size_t y) {
        return Corner{toPixels.Apply({columns[x].At, rows[y].At}),
                      {columns[x].Fraction, rows[y].Fraction},
                      columns[x].Coverage * rows[y].Coverage};
    };
    for (std::size_t y = 1; y < rows.size(); ++y) {
        for (std::size_t x = 1; x < columns.size(); ++x) {
            // Lines that coincide or have crossed over leave a cell without area, which is
            // skipped.
            if (columns[x].At <= columns[x - 1].At || rows[y].At <= rows[y - 1].At) continue;
            const Corner quad[] = {corner(x - 1, y - 1), corner(x, y - 1), corner(x, y), corner(x - 1, y)};
            AddClipped(picture, quad, ink);
        }
    }
}

// Walks the edges, beginning with the one from the last corner to the first, and adds a corner
// wherever an edge crosses the plane. Depths of 3 and -1 put it at t = 0.75. The polygon must not
// be empty, nor lie in the vector being filled.
void DrawList::Cut(std::span<const Corner> polygon, const Plane& plane, std::vector<Corner>& kept) {
    kept.clear();
    for (const Corner* from = &polygon.back(); const Corner& to : polygon) {
        const float fromDepth = plane.Depth(from->Position);
        const float toDepth = plane.Depth(to.Position);
        if ((fromDepth < 0) != (toDepth < 0)) {
            const float t = fromDepth / (fromDepth - toDepth);
            kept.push_back({Lerp(from->Position, to.Position, t), Lerp(from->Fraction, to.Fraction, t),
                            Lerp(from->Coverage, to.Coverage, t)});
        }
        if (toDepth >= 0) kept.push_back(to);
        from = &to;
    }
}

void DrawList::AddClipped(Picture& picture, std::span<const Corner> polygon, Channels ink) {
    for (const Plane& plane : _Planes) {
        if (std::ranges::all_of(polygon, [&](const Corner& corner) { return plane.Depth(corner.Position) >= 0; }))
            continue;
        Cut(polygon, plane, _Spare);
        // The polygon may already lie in _Cut, so each cut is written to _Spare and the two change
        // places.
        std::swap(_Cut, _Spare);
        polygon = _Cut;
        // A polygon wholly outside comes back empty, and the next Cut could not read its last
        // corner.
        if (polygon.size() < 3) return;
    }
    AddPolygon(picture, polygon, ink);
}

void DrawList::AddPolygon(Picture& picture, std::span<const Corner> polygon, Channels ink) {
    _Atlas.Place(picture);
    // Only the last batch may grow: adding to an earlier one would paint this polygon beneath what
    // came after it.
    if (_Batches.empty() || _Batches.back().Texture != picture.Home()) {
        _Batches.push_back({picture.Home(), int(_Vertices.size()), int(_Indices.size())});
    }
    Batch& batch = _Batches.back();
    const int corners = int(polygon.size());
    const int first = batch.VertexCount;
    // A fan around the first corner, which works because the polygons are convex and cutting keeps
    // them so. Four corners after 8 vertices give 8, 9, 10 and 8, 10, 11.
    for (int next = first + 2; next < first + corners; ++next) {
        _Indices.push_back(first);
        _Indices.push_back(next - 1);
        _Indices.push_back(next);
    }
    for (const auto& [position, fraction, coverage] : polygon) {
        // Y is flipped here, as positions so far count up from the bottom of the screen. Coverage
        // scales all four channels because the ink is premultiplied.
        _Vertices.push_back(
            {{position.X, _ScreenHeight - position.Y}, ToPixel(ink * coverage), picture.Uv().At(fraction)});
    }
    batch.VertexCount += corners;
    batch.IndexCount += (corners - 2) * 3;
}

} // namespace Engine
