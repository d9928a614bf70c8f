/*
 * Reads marked-up text into letters, lays them out in the node's rectangle and draws them, with
 * sizes and caret places taken from the same cached results. Measuring and drawing go through the
 * cache, which works out letters first and then a size or layout, and keeps them until the text,
 * style or room changes. SetText drops these results itself; a changed Style is noticed at the
 * next read.
 */
#include "engine/ui/Text.h"

#include "engine/localization/Localization.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"
#include "engine/text/TextPainter.h"

namespace Engine {

// Everything that follows from the text and its style. Nothing is worked out until it is asked for.
struct Text::Cache {
    TextStyle Style;
    std::optional<std::vector<Letter>> Read;
    std::optional<Vec2> UnwrappedSize;
    // Each with the width or room for which it holds.
    std::optional<std::pair<float, Vec2>> WrappedSize;
    std::optional<std::pair<Vec2, TextLayout>> Fitted;

    std::vector<float> Alphas;
    float DrawnScale = 0;
    bool FollowsLanguage = false;

    void Forget() {
        Read.reset();
        UnwrappedSize.reset();
        WrappedSize.reset();
        Fitted.reset();
    }

    const std::vector<Letter>& Letters(const Text& text) {
        // Style is a public field that changes without a call, so it is compared at each read.
        // Character alphas survive a change of style.
        if (Style != text.Style) Forget();
        Style = text.Style;
        if (!Read) Read = ReadMarkup(text._Value, Style);
        return *Read;
    }

    const TextLayout& Layout(const Text& text, Vec2 room) {
        // Comes first, because it drops a layout that was made for an older style.
        const auto& letters = Letters(text);
        if (!Fitted || Fitted->first != room) Fitted = {room, TextLayout::Fit(letters, Style, room)};
        return Fitted->second;
    }
};

namespace {

constexpr float ZoomThreshold = 1e-4f;

// A centred block of 100 by 40 starts 50 left of the rectangle's middle and 20 above it.
Vec2 TopLeftOf(const TextLayout& layout, const Rect& rect, Vec2 align) {
    return rect.At(align) + layout.Size * (TopLeft - align);
}

} // namespace

Text::Text(TextStyle style) : Style(style), _Cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::SetText(std::string_view text) {
    _Term.clear();
    if (text == _Value) return;
    _Value = text;
    _Cache->Forget();
    _Cache->Alphas.clear();
}

void Text::SetTerm(std::string_view term) {
    // The language handler below passes _Term itself, which SetText clears, so the term is copied
    // first.
    std::string kept(term);
    SetText(Translate(kept));
    _Term = std::move(kept);
    if (std::exchange(_Cache->FollowsLanguage, true)) return;
    Localization::LanguageChangedEvent().Add(this, [this] {
        if (!_Term.empty()) SetTerm(_Term);
    });
}

std::string Text::Escape(std::string_view text) {
    std::string escaped;
    // Going byte by byte is sound in UTF-8, where no multibyte character contains the byte of a
    // less-than sign.
    for (const char byte : text) escaped += byte == '<' ? "<noparse><</noparse>" : std::string_view(&byte, 1);
    return escaped;
}

Vec2 Text::PreferredSize(float maxWidth) {
    if (_Value.empty()) return {};
    const auto& letters = _Cache->Letters(*this);
    auto& unwrapped = _Cache->UnwrappedSize;
    if (!unwrapped) unwrapped = TextLayout::Flow(letters, Style, Infinity).Size;
    // Text 300 wide is flowed again for a maxWidth of 200, but not for 400.
    if (unwrapped->X <= maxWidth) return *unwrapped;
    auto& wrapped = _Cache->WrappedSize;
    if (!wrapped || wrapped->first != maxWidth) wrapped = {maxWidth, TextLayout::Flow(letters, Style, maxWidth).Size};
    return wrapped->second;
}

float Text::PreferredHeight() { return PreferredSize(Node().Size().X).Y; }

float Text::PreferredWidth() { return PreferredSize(Infinity).X; }

bool Text::Overflows() { return !_Value.empty() && _Cache->Layout(*this, Node().Size()).Exceeds(Node().Size()); }

int Text::CharacterCount() { return int(_Cache->Letters(*this).size()); }

void Text::SetCharacterAlpha(int index, float alpha) {
    // New entries start opaque and earlier ones keep their alpha.
    _Cache->Alphas.resize(CharacterCount(), 1);
    if (index >= 0 && index < CharacterCount()) _Cache->Alphas[index] = Clamp01(alpha);
}

Vec2 Text::CaretPosition(int index) {
    const Rect rect = Node().LocalRect();
    const TextLayout& layout = _Cache->Layout(*this, rect.Size());
    const float lineMiddle = (LineAscent - LineDescent) / 2 * Style.Size * layout.Scale;
    // An index equal to the character count is allowed and gives the place after the last
    // character.
    return TopLeftOf(layout, rect, Style.Align) + layout.Pens[std::clamp(index, 0, CharacterCount())] +
           Vec2{0, lineMiddle};
}

void Text::Draw(DrawList& list, const DrawContext& context) {
    if (_Value.empty()) return;
    const Rect& rect = context.LocalRect;
    const TextLayout& layout = _Cache->Layout(*this, rect.Size());
    const Transform toPixels =
        list.ToPixels(context.ToWorld * Transform{.Origin = TopLeftOf(layout, rect, Style.Align)});
    const Rect block{{0, -layout.Size.Y}, {layout.Size.X, 0}};
    // The negative inset grows the block: size 28 with an outline of 2 adds 16 units on each side.
    if (!list.MayShow(toPixels, block.Shrunk(Insets::All(-Style.Size / 2 - Style.OutlineWidth)))) return;

    const float scale = context.ToWorld.AxisY.Length();
    const float before = std::exchange(_Cache->DrawnScale, scale);
    // A scale of 0 means not drawn yet, so the first drawing never counts as zooming.
    const bool isZooming = before != 0 && std::abs(scale - before) > ZoomThreshold;
    // Read is filled by now, since Layout above went through Letters.
    TextPainter{*_Cache->Read, layout,   Style, _Cache->Alphas, Color.WithAlpha(Color.A * context.Alpha),
                toPixels,      isZooming}
        .Paint(list);
}

} // namespace Engine
