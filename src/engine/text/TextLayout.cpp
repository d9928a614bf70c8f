/*
 * Turns a run of letters into one pen position each, in two passes. BreakLines first cuts the run
 * into lines that follow each other without gaps, then Flow places each line by its width and by
 * the height of its letters. Lines are measured at full size and the scale is applied to the
 * finished positions. Fit repeats Flow at different scales until it has narrowed down a size that
 * fits.
 */
#include "engine/text/TextLayout.h"

namespace Engine {
namespace {

// Lets a text fit the very size that it asked for, whatever rounding has done to that.
constexpr float Slack = 0.05f;
// In canvas units of text size: the search in Fit ends once its two bounds are this close.
constexpr float ShrinkPrecision = 0.25f;

// Covers the letters from Begin up to, not including, End. Spaces and the line break at the end
// belong to it, so the next line begins at End.
struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0;
    // Without the spaces at its end.
    float Width = 0;
    bool SplitsWord = false;
};

bool IsBlank(const Letter& letter) { return letter.Character <= ' '; }

// A dash may end a line, but a minus stays with its number.
bool MayBreakAfter(std::span<const Letter> letters, std::size_t index) {
    const char32_t character = letters[index].Character;
    const bool isDash = character == '-' || character == U'–' || character == U'—';
    // "well-known" may break after its dash, "3-4" and "-5" may not, as digits and spaces come
    // before 'A'.
    return character == ' ' || (isDash && index > 0 && letters[index - 1].Character >= 'A');
}

// Takes letters until one goes over the limit, then falls back to the last place that allowed a
// break. With letters and spaces 10 wide and a limit of 35, "ab cd" overflows at "c" (40) and
// returns "ab " with a width of 20. A word without such a place is cut before the letter that
// overflowed.
Line TakeLine(std::span<const Letter> letters, std::size_t begin, float maxWidth) {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.End < letters.size();) {
        const Letter& letter = letters[line.End];
        pen += letter.Advance + (line.End > begin ? letter.Kerning : 0);
        // Blanks may hang over the edge: they neither force a break nor count in the width.
        if (!IsBlank(letter)) {
            // The first letter is taken however wide it is. Otherwise BreakLines would get an
            // empty line and never move on.
            if (pen > maxWidth && line.End > begin)
                return atLastBreak.value_or(Line{begin, line.End, line.Width, true});
            line.Width = pen;
        }
        ++line.End;
        if (letter.Character == '\n') break;
        if (MayBreakAfter(letters, line.End - 1)) atLastBreak = line;
    }
    return line;
}

// There is always one, and a text that ends with a line break ends with an empty one.
std::vector<Line> BreakLines(std::span<const Letter> letters, float maxWidth) {
    std::vector<Line> lines{TakeLine(letters, 0, maxWidth)};
    while (lines.back().End < letters.size()) lines.push_back(TakeLine(letters, lines.back().End, maxWidth));
    if (!letters.empty() && letters.back().Character == '\n') lines.push_back({letters.size(), letters.size()});
    return lines;
}

// How far a line reaches above and below its baseline.
std::pair<float, float> Extent(std::span<const Letter> line, float emptySize) {
    if (line.empty()) return {LineAscent * emptySize, LineDescent * emptySize};
    float above = 0, below = 0;
    for (const Letter& letter : line) {
        // A raised letter reaches higher and less deep, a lowered one the other way round.
        above = std::max(above, LineAscent * letter.Size + letter.Rise);
        below = std::max(below, LineDescent * letter.Size - letter.Rise);
    }
    return {above, below};
}

} // namespace

TextLayout TextLayout::Flow(std::span<const Letter> letters, const TextStyle& style, float width, float scale) {
    // Dividing by the scale gives the room in full-size units: at half scale, a width of 300 holds
    // 600 units of letters.
    const auto lines = BreakLines(letters, style.Wraps ? (width + Slack) / scale : Infinity);
    const float widest = std::ranges::max(lines, {}, &Line::Width).Width;

    TextLayout layout{.Scale = scale, .SplitsWord = std::ranges::any_of(lines, &Line::SplitsWord)};
    layout.Pens.reserve(letters.size() + 1);
    Vec2 pen;
    float bottom = 0;
    for (const Line& line : lines) {
        const auto own = letters.subspan(line.Begin, line.End - line.Begin);
        const auto [above, below] = Extent(own, style.Size);
        pen.X = (widest - line.Width) * style.Align.X;
        // Spacing stretches the distance between baselines, the depth of the last line plus the
        // height of this one. At size 40 the first baseline is at -38.4 and the line ends at -48;
        // the next is 9.6 + 38.4 = 48 lower, or 72 with a spacing of 1.5.
        pen.Y = line.Begin == 0 ? -above : pen.Y - (pen.Y - bottom + above) * style.LineSpacing;
        bottom = pen.Y - below;
        for (const Letter& letter : own) {
            // TakeLine leaves out the first letter's kerning too; both must agree, or lines would
            // not be as wide as measured.
            if (&letter != own.data()) pen.X += letter.Kerning;
            // Blanks and line breaks get a pen as well, so that pens and letters share their
            // indices.
            layout.Pens.push_back(pen * scale);
            pen.X += letter.Advance;
        }
    }
    layout.Pens.push_back(pen * scale);
    layout.Size = Vec2{widest, -bottom} * scale;
    return layout;
}

TextLayout TextLayout::Fit(std::span<const Letter> letters, const TextStyle& style, Vec2 room) {
    const auto atSize = [&](float size) { return Flow(letters, style, room.X, size / style.Size); };
    const auto fits = [&](const TextLayout& layout) { return !layout.SplitsWord && !layout.Exceeds(room); };

    TextLayout full = Flow(letters, style, room.X);
    // A smallest size of zero, or one not below the style's own, means that the text does not
    // shrink.
    if (style.MinSize <= 0 || style.MinSize >= style.Size || fits(full)) return full;
    // The lower bound is either the style's minimum or a size that was seen to fit. If nothing
    // fits, the result is close to the minimum and may still exceed the room.
    float small = style.MinSize;
    for (float large = style.Size; large - small > ShrinkPrecision;) {
        const float middle = (small + large) / 2;
        (fits(atSize(middle)) ? small : large) = middle;
    }
    return atSize(small);
}

bool TextLayout::Exceeds(Vec2 room) const { return Size.X > room.X + Slack || Size.Y > room.Y + Slack; }

} // namespace Engine
