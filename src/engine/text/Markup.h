// Turns text with tags into characters that each know their look. What is not a known tag stays as it is.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/text/Typeface.h"

namespace Engine {

// Lengths are for the style's full size, and shrink with the text.
struct Letter {
    char32_t Character = 0;
    // A line break or an inline picture has no face.
    Engine::Glyph Glyph;
    Engine::Sprite Sprite;
    float Size = 0;
    float Rise = 0;
    float Advance = 0;
    // Between this letter and the one before it, on the same line.
    float Kerning = 0;
    std::optional<Engine::Color> Color;
    bool IsStruck = false;
};

// In ems.
inline constexpr float InlinePictureHeight = 1.1f;

std::vector<Letter> ReadMarkup(std::string_view text, const TextStyle& style);

} // namespace Engine
