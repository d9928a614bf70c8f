// The game's colours, text styles and spacings. Layouts name these and have none of their own.
#pragma once

#include "core/Prelude.h"
#include "engine/ui/Text.h"

namespace Vesk {

namespace Colors {
inline constexpr Color Ink = Color::Hex(0x120e1c);
inline constexpr Color PanelTop = Color::Hex(0x2b2542);
inline constexpr Color PanelBottom = Color::Hex(0x191528);
inline constexpr Color Rim = Color::Hex(0x8d7440);
inline constexpr Color Dimmer = Color::Hex(0x0a0712, 0.78f);
inline constexpr Color Gold = Color::Hex(0xe9c46a);
// For words on gold.
inline constexpr Color DarkBrown = Color::Hex(0x2c1a08);
inline constexpr Color Parchment = Color::Hex(0xf4e9cf);
inline constexpr Color Muted = Color::Hex(0xa9a0c0);
inline constexpr Color Good = Color::Hex(0x7fdc8a);
inline constexpr Color Bad = Color::Hex(0xff6f66);
inline constexpr Color Health = Color::Hex(0xd9434e);
inline constexpr Color Shield = Color::Hex(0x9db8d9);
inline constexpr Color Mana = Color::Hex(0x55aaff);
inline constexpr Color Aether = Color::Hex(0xb794f6);
inline constexpr Color Teal = Color::Hex(0x62dcd0);
inline constexpr Color Ember = Color::Hex(0xffa552);
} // namespace Colors

// All but Paragraph stay on one line, and all shrink to fit their rectangle.
namespace TextStyles {
inline constexpr TextStyle Title{.Font = Font::Title, .Size = 64, .MinSize = 32, .Wraps = false, .OutlineWidth = 4};
inline constexpr TextStyle Heading{.Font = Font::Title, .Size = 36, .MinSize = 20, .Wraps = false, .OutlineWidth = 2};
inline constexpr TextStyle Button{.Font = Font::Title, .Size = 30, .MinSize = 18, .Wraps = false};
inline constexpr TextStyle Label{.Font = Font::Bold, .Size = 28, .MinSize = 18, .Wraps = false};
inline constexpr TextStyle Caption{.Font = Font::Body, .Size = 22, .MinSize = 18, .Wraps = false};
inline constexpr TextStyle Paragraph{.Font = Font::Body, .Size = 28, .MinSize = 18, .LineSpacing = 1.08f};
inline constexpr TextStyle Number{.Font = Font::Number, .Size = 32, .MinSize = 18, .Wraps = false, .OutlineWidth = 3};
} // namespace TextStyles

namespace Spacing {
inline constexpr float Tight = 8;
inline constexpr float Normal = 16;
inline constexpr float Loose = 32;
// From the edge of the screen.
inline constexpr float Margin = 28;
// The width that every scene keeps clear at its top right for the options button.
inline constexpr float OptionsCorner = 110;
} // namespace Spacing

} // namespace Vesk
