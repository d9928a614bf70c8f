// Gives pictures their places in textures. Small ones share a single large texture, so that they draw in one batch.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

struct Texture {
    struct Patch {
        std::shared_ptr<const Bitmap> Pixels;
        int Left = 0;
        int Top = 0;
    };

    int Width = 0;
    int Height = 0;
    // What the renderer has yet to copy in.
    std::vector<Patch> Patches;
    // The renderer's own form of the texture.
    std::shared_ptr<void> Storage;
};

// Pixels that can be drawn: a glyph, or a sprite at one size.
class Picture {
public:
    // A rim that repeats the edge keeps the neighbours in a texture from bleeding in.
    static constexpr int Rim = 1;

    explicit Picture(const Bitmap& pixels);

    Vec2 Size() const { return {float(_Pixels->Width - 2 * Rim), float(_Pixels->Height - 2 * Rim)}; }
    std::size_t Bytes() const { return _Pixels->Pixels.size() * sizeof(Pixel); }
    // With the rim. They never change, so any thread may read them.
    const std::shared_ptr<const Bitmap>& Pixels() const { return _Pixels; }
    // From a copy of another picture's pixels, each of them changed.
    static Picture Filtered(Bitmap pixels, Pixel (*filter)(Pixel));

    // These two hold once the atlas has placed the picture.
    const std::shared_ptr<Texture>& Home() const { return _Home; }
    // From the picture's bottom left corner to its top right one, as fractions of the texture.
    const Rect& Uv() const { return _Uv; }

private:
    friend class Atlas;

    Picture() = default;

    std::shared_ptr<const Bitmap> _Pixels;
    std::shared_ptr<Texture> _Home;
    Rect _Uv;
    long _Edition = 0;
};

class Atlas {
public:
    Atlas();

    // Empties the shared texture if it has run full. Pictures then move back in as they are drawn.
    void BeginFrame();
    void Place(Picture& picture) {
        if (picture._Edition != _Edition) MoveIn(picture);
    }

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    void StartAfresh(int side);
    void MoveIn(Picture& picture);
    Shelf* FindShelf(int width, int height);

    std::shared_ptr<Texture> _Shared;
    std::vector<Shelf> _Shelves;
    long _Edition = 0;
    int _Age = 0;
    bool _RanFull = false;
};

} // namespace Engine
