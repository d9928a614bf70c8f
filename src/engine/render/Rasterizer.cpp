/*
 * Paints the batches in their order onto an opaque black bitmap. Each batch first has its
 * texture's waiting patches copied into a bitmap kept in Storage; then its triangles are split
 * into rows of pixels, and each pixel blends a tinted texture sample over what is there. Storage
 * is taken to be a Bitmap, so a texture must not also be used by a renderer that keeps something
 * else in it.
 */
#include "engine/render/Rasterizer.h"

#include <array>
#include <utility>

namespace Engine {
namespace {

// Only the rows in use are stored, since most of a shared texture is empty.
void ApplyPatches(Texture& texture) {
    if (!texture.Storage) texture.Storage = std::make_shared<Bitmap>(texture.Width, 0);
    auto& stored = *static_cast<Bitmap*>(texture.Storage.get());
    for (const auto& patch : texture.Patches) stored.Height = std::max(stored.Height, patch.Top + patch.Pixels->Height);
    // The width never changes, so rows already stored stay where they are and new ones start out
    // clear.
    stored.Pixels.resize(std::size_t(stored.Width) * stored.Height);
    for (const auto& patch : std::exchange(texture.Patches, {})) stored.Paste(*patch.Pixels, patch.Left, patch.Top);
}

Channels Sample(const Texture& texture, Vec2 uv) {
    const auto& stored = *static_cast<const Bitmap*>(texture.Storage.get());
    // Whole numbers stand for the middles of pixels: 10.5 pixels across becomes 10, which is pixel
    // 10 alone with no share of pixel 11.
    const float x = uv.X * float(texture.Width) - 0.5f;
    const float y = uv.Y * float(texture.Height) - 0.5f;
    // Stops one short of the last column so that the pair's right pixel exists. The stored bitmap
    // must be at least 2 by 2.
    const int column = std::clamp(int(x), 0, stored.Width - 2);
    const int row = std::clamp(int(y), 0, stored.Height - 2);
    const auto across = [right = x - float(column)](const Pixel* pair) {
        return ToChannels(pair[0]) * (1 - right) + ToChannels(pair[1]) * right;
    };
    const float down = y - float(row);
    return across(&stored.At(column, row)) * (1 - down) + across(&stored.At(column, row + 1)) * down;
}

// Where a row of pixels crosses an edge.
struct Crossing {
    float X;
    Vec2 Uv;
    // From 0 to 1, so that it can multiply a sample.
    Channels Tint;
};

Crossing Cross(const Vertex& upper, const Vertex& lower, float y) {
    const float t = (y - upper.Position.Y) / (lower.Position.Y - upper.Position.Y);
    return {Lerp(upper.Position.X, lower.Position.X, t), Lerp(upper.Uv, lower.Uv, t),
            (ToChannels(upper.Tint) * (1 - t) + ToChannels(lower.Tint) * t) / 255};
}

// The first pixel whose middle lies at or past the coordinate. Triangles that share an edge thus share no pixel.
int FirstPixelFrom(float coordinate, int limit) { return std::clamp(CeilToInt(coordinate - 0.5f), 0, limit); }

void FillSpan(Bitmap& target, const Texture& texture, int y, const Crossing& left, const Crossing& right) {
    // A span from 2.3 to 5.5 fills pixels 2, 3 and 4. An empty span never enters the loop, so the
    // division by its width is never by zero.
    const int end = FirstPixelFrom(right.X, target.Width);
    for (int x = FirstPixelFrom(left.X, target.Width); x < end; ++x) {
        const float t = (float(x) + 0.5f - left.X) / (right.X - left.X);
        const Channels paint =
            Sample(texture, left.Uv + (right.Uv - left.Uv) * t) * (left.Tint + (right.Tint - left.Tint) * t);
        Pixel& pixel = target.At(x, y);
        // Paint with full alpha replaces the pixel, and paint with none is added to it.
        pixel = ToPixel(paint + ToChannels(pixel) * (1 - paint.w * (1.0f / 255)));
    }
}

void FillTriangle(Bitmap& target, const Texture& texture, std::array<Vertex, 3> corners) {
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.Position.Y; });
    const auto& [top, middle, bottom] = corners;
    const int end = FirstPixelFrom(bottom.Position.Y, target.Height);
    for (int row = FirstPixelFrom(top.Position.Y, target.Height); row < end; ++row) {
        const float y = float(row) + 0.5f;
        Crossing left = Cross(top, bottom, y);
        // One side is the long edge from top to bottom, the other bends at the middle corner. The
        // row's middle lies within the chosen edge's height, so Cross never divides by zero.
        Crossing right = y < middle.Position.Y ? Cross(top, middle, y) : Cross(middle, bottom, y);
        if (right.X < left.X) std::swap(left, right);
        FillSpan(target, texture, row, left, right);
    }
}

} // namespace

// Vertices are already in pixels, so a size other than the list was built for crops the picture or
// leaves black, but does not scale it.
Bitmap Rasterize(const DrawList& list, int width, int height) {
    Bitmap target(width, height, {0, 0, 0, 255});
    for (const Batch& batch : list.Batches()) {
        Texture& texture = *batch.Texture;
        ApplyPatches(texture);
        const Vertex* vertices = &list.Vertices()[batch.FirstVertex];
        const int* indices = &list.Indices()[batch.FirstIndex];
        for (int i = 0; i < batch.IndexCount; i += 3) {
            FillTriangle(target, texture, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
        }
    }
    return target;
}

} // namespace Engine
