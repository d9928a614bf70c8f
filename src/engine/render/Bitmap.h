// Pixels in memory, top row first, with premultiplied alpha so that filtering leaves no dark fringes.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct Pixel {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

// A pixel's four channels, from 0 to 255, for arithmetic on all of them at once.
using Channels = float __attribute__((ext_vector_type(4)));
using ChannelBytes = std::uint8_t __attribute__((ext_vector_type(4)));

inline Channels ToChannels(Pixel pixel) {
    return __builtin_convertvector(__builtin_bit_cast(ChannelBytes, pixel), Channels);
}

inline Pixel ToPixel(Channels channels) {
    channels = __builtin_elementwise_min(__builtin_elementwise_max(channels + 0.5f, Channels(0)), Channels(255));
    return __builtin_bit_cast(Pixel, __builtin_convertvector(channels, ChannelBytes));
}

struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Pixel& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }

    // Scaled down with a cubic filter.
    Bitmap Reduced(int width, int height) const;
    // Any part outside this bitmap repeats its edge.
    Bitmap Region(int left, int top, int width, int height) const;
    void Paste(const Bitmap& other, int left, int top);
};

} // namespace Engine
