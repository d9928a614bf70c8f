// Breaks letters into lines and places them. It works in canvas units, so lines break alike in every window.
#pragma once

#include <span>

#include "engine/text/Markup.h"

namespace Engine {

// In ems from the baseline. They are the same for all fonts, and put the middle of a capital in the middle of its
// line.
inline constexpr float LineAscent = 0.96f;
inline constexpr float LineDescent = 0.24f;

struct TextLayout {
    // How far the letters have been shrunk.
    float Scale = 1;
    Vec2 Size;
    // A word was too long for a line of its own.
    bool SplitsWord = false;
    // Where each letter's baseline begins, from the block's top left corner, and last where the text ends.
    std::vector<Vec2> Pens;

    static TextLayout Flow(std::span<const Letter> letters, const TextStyle& style, float width, float scale = 1);
    // As large as fits the room, but no smaller than the style allows.
    static TextLayout Fit(std::span<const Letter> letters, const TextStyle& style, Vec2 room);

    bool Exceeds(Vec2 room) const;
};

} // namespace Engine
