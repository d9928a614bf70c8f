/*
 * Converts between PNG files and bitmaps through SDL surfaces. Read brings any format to RGBA
 * bytes and multiplies the colours by alpha. Failures in either direction throw with the file's
 * name and SDL's message.
 */
#include "engine/render/Png.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace Engine::Png {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
}

// Takes ownership at once, so the surface is freed even if a later step throws.
Surface Own(SDL_Surface* surface, const std::filesystem::path& file) {
    if (!surface) Fail(file);
    return {surface, SDL_FreeSurface};
}

// Done once up front, since the library's own set-up on first use is not safe between threads.
void Prepare() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG); }

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: channel 100 at alpha 130 gives 13127 / 255 = 51,
    // where plain division would give 50.
    const auto scaled = [&](int channel) { return std::uint8_t((channel * pixel.A + 127) / 255); };
    return {scaled(pixel.R), scaled(pixel.G), scaled(pixel.B), pixel.A};
}

} // namespace

Bitmap Read(const std::filesystem::path& file) {
    Prepare();
    auto surface = Own(IMG_Load(file.c_str()), file);
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The old surface is freed only after the conversion has read it.
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0), file);
    }
    Bitmap bitmap(surface->w, surface->h);
    // Rows of four-byte pixels need no padding, so the surface can be read as one unbroken run.
    const auto* pixels = static_cast<const Pixel*>(surface->pixels);
    std::transform(pixels, pixels + bitmap.Pixels.size(), bitmap.Pixels.begin(),
                   [](Pixel pixel) { return pixel.A == 255 ? pixel : Premultiplied(pixel); });
    return bitmap;
}

void Write(const Bitmap& bitmap, const std::filesystem::path& file) {
    Prepare();
    // The surface borrows the bitmap's pixels and does not free them, so the bitmap must outlive
    // it. The cast is there because SDL takes a non-const pointer; saving only reads.
    const auto surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels.data()), bitmap.Width, bitmap.Height,
                                               32, bitmap.Width * int(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
            file);
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail(file);
}

} // namespace Engine::Png
