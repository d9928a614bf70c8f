// One frame as batches of textured triangles. Masks cut the triangles themselves, and additive light is a matter of
// vertex colour, so only a change of texture starts a new batch.
#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/Atlas.h"

namespace Engine {

class Node;
struct DrawContext;

// A premultiplied colour from 0 to 255. The less its alpha, the more it adds to what lies below.
Channels Ink(Color color, bool additive = false);

// In pixels from the top left corner.
struct Vertex {
    Vec2 Position;
    Pixel Tint;
    Vec2 Uv;
};

struct Batch {
    std::shared_ptr<Engine::Texture> Texture;
    int FirstVertex = 0;
    int FirstIndex = 0;
    int VertexCount = 0;
    int IndexCount = 0;
};

// A line across a picture: where it lies, how far through the picture it is, and how opaque.
struct GridLine {
    float At = 0;
    float Fraction = 0;
    float Coverage = 1;
};

class DrawList {
public:
    // Narrows where drawing shows, until its scope ends.
    class Clipping {
    public:
        Clipping(DrawList& list, const Transform& toPixels);
        Clipping(const Clipping&) = delete;
        ~Clipping();

        void KeepInside(const Rect& rect);
        // Keeps the half of the plane into which the direction points.
        void KeepSide(Vec2 point, Vec2 direction);

    private:
        DrawList& _List;
        Transform _ToPixels;
        std::size_t _PlanesBefore;
        Rect _BoundsBefore;
    };

    // Lists the world as it stands.
    void Build();

    const std::vector<Vertex>& Vertices() const { return _Vertices; }
    // Each counts from its batch's first vertex.
    const std::vector<int>& Indices() const { return _Indices; }
    const std::vector<Batch>& Batches() const { return _Batches; }

    // From a node's space to screen pixels, given the way to world space.
    Transform ToPixels(const Transform& toWorld) const { return _WorldToPixels * toWorld; }
    // False when nothing of the rectangle can show.
    bool MayShow(const Transform& toPixels, const Rect& rect) const { return toPixels.Bounds(rect).Overlaps(_Bounds); }

    Picture& White() { return _White; }
    void Add(Picture& picture, const Transform& toPixels, const Rect& rect, Channels ink);
    // Draws the cells between the lines, which run from left to right and from bottom to top.
    void Add(Picture& picture, const Transform& toPixels, std::span<const GridLine> columns,
             std::span<const GridLine> rows, Channels ink);

private:
    struct Corner {
        Vec2 Position;
        Vec2 Fraction;
        float Coverage = 1;
    };
    struct Plane {
        Vec2 Point;
        Vec2 Inward;

        float Depth(Vec2 p) const { return (p.X - Point.X) * Inward.X + (p.Y - Point.Y) * Inward.Y; }
    };

    void AddTree(const Node& node, const DrawContext& parent);
    void AddClipped(Picture& picture, std::span<const Corner> polygon, Channels ink);
    void AddPolygon(Picture& picture, std::span<const Corner> polygon, Channels ink);
    static void Cut(std::span<const Corner> polygon, const Plane& plane, std::vector<Corner>& kept);

    std::vector<Vertex> _Vertices;
    std::vector<int> _Indices;
    std::vector<Batch> _Batches;

    Atlas _Atlas;
    Picture _White{Bitmap(1, 1, {255, 255, 255, 255})};
    Transform _WorldToPixels;
    float _ScreenHeight = 0;
    Rect _Bounds;
    std::vector<Plane> _Planes;
    std::vector<Corner> _Cut, _Spare;
};

} // namespace Engine
