#include "engine/render/Atlas.h"

#include <utility>

namespace Engine {
namespace {

// The shared texture begins small, since making the whole of it would hold up the first frame.
constexpr int FirstSide = 512;
constexpr int FullSide = 4096;
constexpr int ReserveShare = 8;
constexpr int LargestSharedSide = 1400;
constexpr int LargestSharedArea = 640 * 640;
// A screen that needs more than the whole texture must not empty it in every frame.
constexpr int FewestFramesBetweenEmptyings = 120;

bool IsSmall(const Bitmap& bitmap) {
    return std::max(bitmap.Width, bitmap.Height) <= LargestSharedSide &&
           bitmap.Width * bitmap.Height <= LargestSharedArea;
}

// Shelves come in few heights, so that pictures of about one height share them.
int ShelfHeightFor(int height) {
    int shelf = 16;
    while (shelf < height) shelf += shelf / 4;
    return shelf;
}

} // namespace

Picture::Picture(const Bitmap& pixels)
    : _Pixels(std::make_shared<Bitmap>(pixels.Region(-Rim, -Rim, pixels.Width + 2 * Rim, pixels.Height + 2 * Rim))) {}

Picture Picture::Filtered(Bitmap pixels, Pixel (*filter)(Pixel)) {
    std::ranges::transform(pixels.Pixels, pixels.Pixels.begin(), filter);
    Picture picture;
    picture._Pixels = std::make_shared<Bitmap>(std::move(pixels));
    return picture;
}

Atlas::Atlas() { StartAfresh(FirstSide); }

void Atlas::BeginFrame() {
    ++_Age;
    if (_RanFull && (_Shared->Width < FullSide || _Age >= FewestFramesBetweenEmptyings)) StartAfresh(FullSide);
}

void Atlas::StartAfresh(int side) {
    static long editions = 0;
    if (!_Shared || _Shared->Width != side) _Shared = std::make_shared<Texture>(side, side);
    _Shared->Patches.clear();
    _Shelves.clear();
    _Edition = ++editions;
    _Age = 0;
    _RanFull = false;
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
    const int shelfHeight = ShelfHeightFor(height);
    for (Shelf& shelf : _Shelves) {
        if (shelf.Height == shelfHeight && shelf.Used + width <= _Shared->Width) return &shelf;
    }
    const int top = _Shelves.empty() ? 0 : _Shelves.back().Top + _Shelves.back().Height;
    const bool fits = top + shelfHeight <= _Shared->Height && width <= _Shared->Width;
    // Emptying it while there is room left spares the rest of this frame from a texture for each picture.
    _RanFull |= !fits || top > _Shared->Height - _Shared->Height / ReserveShare;
    return fits ? &_Shelves.emplace_back(top, shelfHeight) : nullptr;
}

void Atlas::MoveIn(Picture& picture) {
    const Bitmap& bitmap = *picture._Pixels;
    picture._Edition = _Edition;
    if (!IsSmall(bitmap) && picture._Home) return;

    Texture::Patch patch{picture._Pixels};
    if (Shelf* shelf = IsSmall(bitmap) ? FindShelf(bitmap.Width, bitmap.Height) : nullptr) {
        picture._Home = _Shared;
        patch.Left = std::exchange(shelf->Used, shelf->Used + bitmap.Width);
        patch.Top = shelf->Top;
    } else {
        picture._Home = std::make_shared<Texture>(bitmap.Width, bitmap.Height);
    }

    Texture& home = *picture._Home;
    const auto fraction = [&](int x, int y) {
        return Vec2{float(patch.Left + x) / float(home.Width), float(patch.Top + y) / float(home.Height)};
    };
    picture._Uv = {fraction(Picture::Rim, bitmap.Height - Picture::Rim),
                   fraction(bitmap.Width - Picture::Rim, Picture::Rim)};
    home.Patches.push_back(std::move(patch));
}

} // namespace Engine
