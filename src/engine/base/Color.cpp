/*
 * Reads colours from hex text, writes them back and blends them channel by channel. ToHex writes
 * no leading '#', which Parse requires.
 */
#include "engine/base/Color.h"

#include <fmt/format.h>

#include <array>
#include <charconv>

#include "engine/base/Math.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    const bool isShort = text.size() == 3 || text.size() == 4;
    if (!isShort && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = isShort ? 1 : 2;
    // Alpha stays 1 when the text has only three channels.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * digits < text.size(); ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "#1G0000" fails here.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit is scaled by 15, so "8" gives 8/15, the same as "88" with 136/255.
        channels[i] = float(value) / (isShort ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // Clamping keeps each channel to two digits: 1.2 gives FF.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

} // namespace Engine
