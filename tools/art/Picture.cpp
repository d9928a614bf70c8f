/*
 * Turns an SVG with shorthands into plain SVG by rewriting its text in passes, without building a
 * tree. Translator keeps the document in one string, and each pass finds an opening mark, finds
 * the mark that closes it and puts new text in between. Tag reads attributes out of such a piece,
 * and the Library supplies outlines and palettes. The order of the passes matters, because an
 * icon's text can hold colour references and gradient ids that later passes must resolve. Helpers
 * throw plain runtime errors without a place, and ForEach adds the file and line.
 */
#include "art/Picture.h"

#include <fmt/core.h>

#include <functional>
#include <optional>
#include <set>
#include <sstream>

namespace Art {
namespace {

// The default, so it grows and shrinks with the icon. An `ink` attribute is in canvas units
// instead, and DrawIcon converts it.
constexpr float IconInk = 11; // how far the outline reaches beyond an icon, in the icon's own units
// The stroke width in canvas units of anything with the class `ink` that has no stroke-width of
// its own.
constexpr float ShapeInk = 5;

// The attributes of one opening tag.
class Tag {
public:
    explicit Tag(std::string_view text) : _Text(text) {}

    // A match counts only after white space, so looking for `size` in ` font-size="3" size="64"`
    // passes over the first and gives 64. The character after the equals sign is taken as the
    // quote, so single and double quotes both work. The result is a view into the tag's text.
    std::optional<std::string_view> Find(std::string_view name) const {
        const std::string key = std::string(name) + '=';
        for (size_t at = _Text.find(key); at != _Text.npos; at = _Text.find(key, at + 1)) {
            const size_t quote = at + key.size();
            if (!std::isspace(static_cast<unsigned char>(_Text[at - 1]))) continue;
            return _Text.substr(quote + 1, _Text.find(_Text[quote], quote + 1) - quote - 1);
        }
        return std::nullopt;
    }

    std::string_view Text(std::string_view name) const {
        if (const auto value = Find(name)) return *value;
        throw std::runtime_error(fmt::format("the attribute '{}' is missing", name));
    }

    // Reads until a number fails, then insists that the end of the text was the reason. "4 8"
    // gives two numbers, while "12px" stops at the p and is refused, as is an empty value.
    std::vector<float> Numbers(std::string_view name) const {
        std::istringstream stream{std::string(Text(name))};
        std::vector<float> numbers;
        for (float number = 0; stream >> number;) numbers.push_back(number);
        if (numbers.empty() || !stream.eof()) throw std::runtime_error(fmt::format("'{}' must be a number", name));
        return numbers;
    }

    float Number(std::string_view name) const { return Numbers(name).front(); }
    // The fallback is for an absent attribute only. One that is there but malformed still throws.
    float Number(std::string_view name, float fallback) const { return Find(name) ? Number(name) : fallback; }

private:
    std::string_view _Text;
};

void ReadMeasures(const Tag& root, Picture& picture) {
    picture.Width = root.Number("width");
    picture.Height = root.Number("height");
    picture.PixelsPerUnit = root.Number("scale", picture.PixelsPerUnit);
    if (!root.Find("border")) return;

    const auto border = root.Numbers("border");
    if (border.size() != 1 && border.size() != picture.Border.size()) {
        throw std::runtime_error("'border' takes one number, or four: left, bottom, right and top");
    }
    // The remainder spreads a single number over all four sides, as side % 1 is 0 each time. With
    // four numbers each side gets its own.
    for (size_t side = 0; side < picture.Border.size(); ++side) picture.Border[side] = border[side % border.size()];
}

std::string LinearGradient(std::string_view id, std::string_view direction, const Palette& palette) {
    return fmt::format(R"(<linearGradient id="{}" {}><stop stop-color="{}"/><stop offset="1" stop-color="{}"/>)"
                       "</linearGradient>",
                       id, direction, palette.Light, palette.Dark);
}

std::string GlowGradient(std::string_view id, const Palette& palette) {
    return fmt::format(R"(<radialGradient id="{0}"><stop stop-color="{1}"/>)"
                       R"(<stop offset=".35" stop-color="{1}" stop-opacity=".55"/>)"
                       R"(<stop offset=".7" stop-color="{1}" stop-opacity=".14"/>)"
                       R"(<stop offset="1" stop-color="{1}" stop-opacity="0"/></radialGradient>)",
                       id, palette.Glow);
}

std::string BlurFilter(std::string_view id, std::string_view radius) {
    return fmt::format(R"(<filter id="{}" x="-50%" y="-50%" width="200%" height="200%">)"
                       R"(<feGaussianBlur stdDeviation="{}"/></filter>)",
                       id, radius);
}

// The icons are meant to be filled, so some leave their last edge undrawn, which would show as a gap in the ink.
std::string Closed(std::string_view outline) {
    // "M0 0L5 0M9 9" becomes "M0 0L5 0zM9 9z": every subpath is closed before the next begins, and
    // the last one at the end.
    std::string closed;
    for (const char letter : outline) {
        if (letter == 'M' && !closed.empty()) closed += 'z';
        closed += letter;
    }
    return closed + 'z';
}

// "frost-glow" is the palette "frost" and the variant "glow".
std::pair<std::string_view, std::string_view> SplitVariant(std::string_view name) {
    // Splits at the first dash only. Without a dash the variant is empty, which Define takes as
    // the plain gradient.
    const size_t dash = name.find('-');
    return {name.substr(0, dash), dash == name.npos ? "" : name.substr(dash + 1)};
}

// Rewrites a document without moving anything to another line, so that every later error has the author's line.
class Translator {
public:
    Translator(std::string_view svg, const Place& source, const Library& library)
        : _Svg(svg), _Source(source), _Library(library) {}

    Picture Translate() {
        Picture picture;
        // Comments go first, so that shorthands inside them are neither resolved nor reported.
        Replace("<!--", "-->", [](std::string_view) { return std::string(); });
        ForEach("<svg", ">", [&](std::string_view tag, size_t at) {
            // Only the first <svg> tag has the picture's measures. A nested one is passed over.
            if (at == _Svg.find("<svg")) ReadMeasures(Tag(tag), picture);
        });
        // Width and height are still 0 if there was no <svg> tag at all. The closing tag is needed
        // below, as the place where the definitions go in.
        if (_Svg.rfind("</svg>") == _Svg.npos || picture.Width <= 0 || picture.Height <= 0) {
            throw SourceError(_Source, "expected an <svg> element with a width and a height");
        }

        // Icons come before colours because an icon's fill may be a var(--...) that is copied into
        // the drawn group. The definitions come last, when every url(#...) that the icons produce
        // is in the text.
        Replace("<icon", ">", [&](std::string_view tag) { return DrawIcon(Tag(tag)); });
        Replace("var(--", ")", [&](std::string_view name) { return Color(name); });
        const std::string definitions = SharedDefinitions();
        // Moves the document out, so a Translator is good for one call.
        picture.Svg = std::move(_Svg.insert(_Svg.rfind("</svg>"), definitions));
        return picture;
    }

private:
    // Visits what stands between each `open` and the next `close`.
    void ForEach(std::string_view open, std::string_view close,
                 const std::function<void(std::string_view inside, size_t at)>& visit) const {
        // The search goes on from the closing mark, so nothing inside a visited piece is visited
        // by itself. The visitor gets views into _Svg and must not change it.
        for (size_t at = _Svg.find(open); at != _Svg.npos;) {
            const size_t start = at + open.size();
            const size_t end = _Svg.find(close, start);
            try {
                // Thrown inside the try block so that this error gets a line too.
                if (end == _Svg.npos) throw std::runtime_error(fmt::format("'{}' is never closed", open));
                visit(std::string_view(_Svg).substr(start, end - start), at);
            } catch (const std::runtime_error& error) {
                throw SourceError({_Source.File, _Source.Line + LineAt(_Svg, at) - 1}, error.what());
            }
            at = _Svg.find(open, end);
        }
    }

    void Replace(std::string_view open, std::string_view close,
                 const std::function<std::string(std::string_view inside)>& replacement) {
        std::string result;
        size_t copied = 0;
        ForEach(open, close, [&](std::string_view inside, size_t at) {
            result.append(_Svg, copied, at - copied).append(replacement(inside));
            // Puts back the line breaks that the replaced text had. An <icon> tag spread over
            // three lines leaves two of them after its replacement, and what follows keeps its
            // line.
            result.append(LineAt(inside, inside.size()) - 1, '\n');
            copied = at + open.size() + inside.size() + close.size();
        });
        _Svg = result.append(_Svg, copied);
    }

    std::string DrawIcon(const Tag& tag) const {
        const std::string_view outline = _Library.OutlineOf(tag.Text("name"));
        const float size = tag.Number("size");
        const float scale = size / Library::IconSide;
        // From canvas units to icon units: at a scale of 0.125, ink="2" becomes 16. Without the
        // attribute the scale cancels out and leaves IconInk.
        const float ink = tag.Number("ink", IconInk * scale) / scale;
        const std::string_view flip = tag.Find("flip").value_or("false");
        const bool upsideDown = flip == "y";
        // Any value other than "y" and "false" mirrors the icon left to right.
        const bool mirrored = !upsideDown && flip != "false";
        // A `fill` wins over a `palette`, and one of the two is required. The palette becomes a
        // reference such as url(#frost), which SharedDefinitions later backs with a gradient.
        const std::string fill =
            tag.Find("fill") ? std::string(tag.Text("fill")) : fmt::format("url(#{})", tag.Text("palette"));

        // SVG applies the rightmost transform first: the icon's centre moves to the origin, is
        // scaled and turned there, and then goes to its place. So x and y are the top left corner
        // before turning, and x="10" with size="64" puts the centre at 42. The raw string has a
        // delimiter of its own because the text contains a bracket followed by a quote.
        std::string group = fmt::format(
            R"svg(<g opacity="{0}" transform="translate({1} {2}) rotate({3}) scale({4} {5}) translate({6} {6})">)svg",
            tag.Number("opacity", 1), tag.Number("x", 0) + size / 2, tag.Number("y", 0) + size / 2,
            tag.Number("rotate", 0), mirrored ? -scale : scale, upsideDown ? -scale : scale, -Library::IconSide / 2);
        if (ink > 0) {
            // A stroke straddles its path, so it is twice as wide as the ink should reach. The
            // inner half disappears under the fill drawn next.
            group += fmt::format(R"(<path d="{0}" fill="{1}" stroke="{1}" stroke-width="{2}" stroke-linejoin="round" )"
                                 R"(stroke-linecap="round"/>)",
                                 Closed(outline), InkColor, 2 * ink);
        }
        return group + fmt::format(R"(<path d="{}" fill="{}" stroke="none"/></g>)", outline, fill);
    }

    std::string Color(std::string_view name) const {
        if (name == "ink") return std::string(InkColor);
        const auto [paletteName, shade] = SplitVariant(name);
        const Palette& palette = _Library.PaletteNamed(paletteName);
        if (shade == "light") return palette.Light;
        if (shade == "dark") return palette.Dark;
        if (shade == "glow") return palette.Glow;
        if (shade == "ground") return palette.Ground;
        throw std::runtime_error(fmt::format("'{}' must end in -light, -dark, -glow or -ground", name));
    }

    // An id such as "blur-4" needs no palette, as the variant is the radius itself. For the others
    // the part before the dash names a palette.
    std::string Define(std::string_view id) const {
        const auto [name, variant] = SplitVariant(id);
        if (name == "blur") return BlurFilter(id, variant);
        const Palette& palette = _Library.PaletteNamed(name);
        if (variant.empty()) return LinearGradient(id, R"(x2="0" y2="1")", palette);
        if (variant == "across") return LinearGradient(id, R"(x2="1" y2="0")", palette);
        if (variant == "glow") return GlowGradient(id, palette);
        throw std::runtime_error(fmt::format("nothing has the id '{}'", id));
    }

    // Only what the picture uses, so that changing one palette repaints only the pictures in it.
    std::string SharedDefinitions() const {
        std::set<std::string_view> defined;
        ForEach("id=\"", "\"", [&](std::string_view id, size_t) { defined.insert(id); });
        ForEach("id='", "'", [&](std::string_view id, size_t) { defined.insert(id); });
        std::string definitions;
        ForEach("url(#", ")", [&](std::string_view id, size_t) {
            // The insertion fails for an id that the document defines itself or that an earlier
            // reference brought in, so the author's own definition wins and none is written twice.
            if (defined.insert(id).second) definitions += Define(id);
        });
        // A style rule beats a stroke-width attribute, so the default width is limited to elements
        // without one. Doubled braces are single ones in the result.
        return fmt::format(
            "<defs>{}<style>.ink{{stroke:{};stroke-linejoin:round;stroke-linecap:round}}"
            ".ink:not([stroke-width]){{stroke-width:{}}}</style></defs>",
            definitions, InkColor, ShapeInk);
    }

    // Each Replace puts a new string here, so no view into it may be kept from one pass to the
    // next.
    std::string _Svg;
    const Place& _Source;
    const Library& _Library;
};

} // namespace

Picture ReadPicture(std::string_view svg, const Place& source, const Library& library) {
    return Translator(svg, source, library).Translate();
}

} // namespace Art
