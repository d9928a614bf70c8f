/*
 * Reads the text from front to back, taking either a tag or a single character at each step. Tags
 * that set a look push and pop values in the Nested stacks; each new letter copies the values on
 * top, so a later tag does not change the letters before it. A line break or a picture becomes a
 * letter of its own. A tag that Apply turns down is left in the text and read as plain characters.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/text/Unicode.h"

namespace Engine {
namespace {

constexpr char32_t InlinePicture = 0xFFFC;
constexpr std::string_view EndOfLiteral = "</noparse>";

// A missing closing quote is forgiven: the search then gives npos and substr takes all that is
// left.
std::string_view Unquoted(std::string_view value) {
    if (!value.starts_with('"')) return value;
    return value.substr(1, value.find('"', 1) - 1);
}

std::optional<Color> ParseColor(std::string_view value) {
    constexpr std::pair<std::string_view, std::uint32_t> Named[] = {
        {"white", 0xffffff}, {"black", 0x000000},  {"red", 0xff0000},    {"green", 0x00ff00}, {"blue", 0x0000ff},
        {"grey", 0x808080},  {"yellow", 0xffff00}, {"orange", 0xff8000}, {"purple", 0xa020f0}};
    for (const auto& [name, rgb] : Named) {
        if (name == value) return Color::Hex(rgb);
    }
    return Color::Parse(value);
}

// "24" is in units; "1.5em" and "150%" count in `em`.
std::optional<float> ParseLength(std::string_view value, float em) {
    // std::from_chars does not accept a leading plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.begin(), value.end(), number, std::chars_format::fixed);
    // std::from_chars also reads "inf" and "nan", which would spoil every later sum.
    if (error != std::errc() || !std::isfinite(number)) return {};
    const std::string_view unit(end, value.end());
    if (unit == "em") return number * em;
    if (unit == "%") return number * em / 100;
    // An unknown unit makes the whole value unusable, so "24px" gives nothing, not 24.
    return unit.empty() ? std::optional(number) : std::nullopt;
}

// A tag with name="Gold Coin" leads to the sprite "inline/gold-coin". Without a name the sprite is
// empty, but still takes up room as a letter.
Sprite InlineSprite(std::string_view tag) {
    constexpr std::string_view Attribute = "name=";
    const auto at = tag.find(Attribute);
    if (at == tag.npos) return {};
    std::string name = Unicode::ToLower(Unquoted(tag.substr(at + Attribute.size())));
    std::ranges::replace(name, ' ', '-');
    return Sprite("inline/" + name);
}

// A setting that tags change and closing tags restore.
template <class T>
class Nested {
public:
    explicit Nested(T base) : _Values{base} {}

    T Now() const { return _Values.back(); }
    // False for an opening tag with no usable value.
    bool Apply(bool closes, std::optional<T> value) {
        // The base value is never popped, so Now() has something to return even after one closing
        // tag too many.
        if (closes && _Values.size() > 1) _Values.pop_back();
        if (!closes && value) _Values.push_back(*value);
        return closes || value;
    }

private:
    std::vector<T> _Values;
};

class Reader {
public:
    Reader(std::string_view text, const TextStyle& style) : _Text(text), _Style(style), _Size(style.Size) {}

    std::vector<Letter> Read() && {
        // A letter takes up at least one byte of the text, so this is room enough for all of them.
        _Letters.reserve(_Text.size());
        while (!_Text.empty()) {
            // When TakeTag refuses, the text is untouched and its "<" is added as a plain
            // character.
            if (!_Style.ReadsTags || !TakeTag()) Add(Unicode::TakeCharacter(_Text));
        }
        return std::move(_Letters);
    }

private:
    bool TakeTag() {
        // Inside a literal stretch the only tag still heeded is the one that ends it.
        if (!_Text.starts_with('<') || (_IsLiteral && !_Text.starts_with(EndOfLiteral))) return false;
        // Stops at a second "<" as well, so in "a < b <i>c" the first one stays text and the tag
        // after it still works.
        const auto end = _Text.find_first_of("<>", 1);
        if (end == _Text.npos || _Text[end] != '>' || !Apply(_Text.substr(1, end - 1))) return false;
        _Text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const auto name = tag.substr(0, tag.find_first_of("= "));
        // A tag without a value ends at its name. The limit keeps substr from starting beyond the
        // end, which would throw.
        const auto value = Unquoted(tag.substr(std::min(tag.size(), name.size() + 1)));

        if (tag == "b") return _Bold.Apply(closes, true);
        if (tag == "i") return _Italic.Apply(closes, true);
        if (tag == "s") return _Struck.Apply(closes, true);
        if (name == "size") return _Size.Apply(closes, ParseSize(value));
        if (name == "voffset") return _Rise.Apply(closes, ParseLength(value, _Size.Now()));
        if (name == "color") {
            const auto color = ParseColor(value);
            // An empty color is itself a valid entry, the base one, so make_optional would let a
            // bad value through. It is turned down here first.
            return (closes || color) && _Color.Apply(closes, std::make_optional(color));
        }
        if (tag == "noparse") {
            _IsLiteral = !closes;
        } else if (tag == "br") {
            Add('\n');
        } else if (name == "sprite") {
            if (!closes) Add(InlineSprite(tag));
        } else {
            return false;
        }
        return true;
    }

    // Relative to the style's size, not to an enclosing size tag. For a style of 40, "50%" gives
    // 20, "+10" gives 50 and "-10%" gives 36. Nothing goes below 1, so sizes stay positive.
    std::optional<float> ParseSize(std::string_view value) const {
        const auto length = ParseLength(value, _Style.Size);
        if (!length) return {};
        const bool isRelative = value.starts_with('+') || value.starts_with('-');
        return std::max(1.0f, isRelative ? _Style.Size + *length : *length);
    }

    Letter& Append(char32_t character) {
        return _Letters.emplace_back(Letter{.Character = character,
                                            .Size = _Size.Now(),
                                            .Rise = _Rise.Now(),
                                            .Color = _Color.Now(),
                                            .IsStruck = _Struck.Now()});
    }

    void Add(char32_t character) {
        // Copied before Append, which makes the new letter the last one.
        const Glyph before = _Letters.empty() ? Glyph{} : _Letters.back().Glyph;
        Letter& letter = Append(character == '\t' ? ' ' : character);
        // A line break keeps no face and no advance, and so the letter after it gets no kerning
        // either.
        if (letter.Character < ' ') return;
        letter.Glyph = Typeface::Find(letter.Character, _Style.Font, _Bold.Now(), _Italic.Now());
        letter.Advance = letter.Glyph.Advance * letter.Size;
        letter.Kerning = Typeface::Kerning(before, letter.Glyph) * letter.Size;
    }

    void Add(Sprite sprite) {
        Letter& letter = Append(InlinePicture);
        letter.Sprite = sprite;
        // As wide as the sprite's shape asks: at size 40, a picture twice as wide as high advances
        // 40 * 1.1 * 2 = 88. A missing sprite leaves a square gap.
        letter.Advance = letter.Size * InlinePictureHeight * (sprite ? sprite.Size().X / sprite.Size().Y : 1);
    }

    std::string_view _Text;
    const TextStyle& _Style;
    std::vector<Letter> _Letters;
    Nested<float> _Size;
    Nested<float> _Rise{0};
    Nested<std::optional<Color>> _Color{std::nullopt};
    Nested<bool> _Bold{false}, _Italic{false}, _Struck{false};
    bool _IsLiteral = false;
};

} // namespace

std::vector<Letter> ReadMarkup(std::string_view text, const TextStyle& style) { return Reader(text, style).Read(); }

} // namespace Engine
