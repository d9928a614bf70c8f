/*
 * Scales, crops and joins bitmaps. Reduced first plans, for columns and rows apart, which source
 * pixels feed each result pixel and how strongly, then sums down the rows and afterwards along the
 * columns. Region and Paste copy pixels unchanged; Region may reach past the edges, while Paste
 * needs its target area to lie wholly inside.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float FilterRadius = 2;

float CatmullRom(float distance) {
    const float x = std::abs(distance);
    if (x < 1) return (1.5f * x - 2.5f) * x * x + 1;
    return x < FilterRadius ? ((-0.5f * x + 2.5f) * x - 4) * x + 2 : 0;
}

// The run of source pixels that make up one pixel of the result.
struct Taps {
    int First = 0;
    std::vector<float> Weights;
};

// Halving 4 pixels to 2 gives a ratio of 2, and result pixel 0 has its middle at 0.5 in the
// source. The filter reaches 4 pixels either way from there, which the edges cut to pixels 0 to 3.
std::vector<Taps> PlanTaps(int from, int to) {
    const float ratio = float(from) / float(to);
    std::vector<Taps> plan(to);
    for (int i = 0; i < to; ++i) {
        const float middle = (float(i) + 0.5f) * ratio - 0.5f;
        const int last = std::min(from - 1, int(middle + FilterRadius * ratio));
        auto& [first, weights] = plan[i];
        first = std::max(0, int(std::ceil(middle - FilterRadius * ratio)));
        float total = 0;
        for (int j = first; j <= last; ++j) total += weights.emplace_back(CatmullRom((float(j) - middle) / ratio));
        // Taps cut off at an edge leave a total other than 1, which would change the brightness
        // there.
        for (float& weight : weights) weight /= total;
    }
    return plan;
}

} // namespace

Bitmap Bitmap::Reduced(int width, int height) const {
    const auto columns = PlanTaps(Width, width);
    const auto rows = PlanTaps(Height, height);
    Bitmap result(width, height);
    // One sum for each source column, shared by the whole result row.
    std::vector<Channels> line(Width);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(line, Channels(0));
        for (int row = rows[y].First; const float weight : rows[y].Weights) {
            const Pixel* source = &At(0, row++);
            for (Channels& sum : line) sum += ToChannels(*source++) * weight;
        }
        for (int x = 0; x < width; ++x) {
            Channels sum = 0;
            for (int column = columns[x].First; const float weight : columns[x].Weights) sum += line[column++] * weight;
            // The filter overshoots at edges, and a colour above its alpha would glow.
            result.At(x, y) = ToPixel(__builtin_elementwise_min(sum, sum.wwww));
        }
    }
    return result;
}

Bitmap Bitmap::Region(int left, int top, int width, int height) const {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &At(0, std::clamp(top + y, 0, Height - 1));
        for (int x = 0; x < width; ++x) result.At(x, y) = row[std::clamp(left + x, 0, Width - 1)];
    }
    return result;
}

void Bitmap::Paste(const Bitmap& other, int left, int top) {
    for (int y = 0; y < other.Height; ++y) std::copy_n(&other.At(0, y), other.Width, &At(left, top + y));
}

} // namespace Engine
