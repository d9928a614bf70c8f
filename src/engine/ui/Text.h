// Draws UTF-8 text in its node's rectangle.
//
// Tags: <color=#RRGGBB[AA]>, <b>, <i>, <s>, <size=24>, <size=1.5em>, <size=80%>, <voffset=-0.25em>, <br>, <noparse>,
// and <sprite="Sheet Name" name="Sheet Name Picture">, which shows the picture "inline/sheet-name-picture".
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace Engine {

enum class Font { Body, Bold, Title, Number };

struct TextStyle {
    Engine::Font Font = Font::Body;
    float Size = 28;
    // When above 0, the text shrinks as far as this to fit its rectangle.
    float MinSize = 0;
    // A point of the rectangle, such as `Left` or `Top`.
    Vec2 Align = Center;
    bool Wraps = true;
    float LineSpacing = 1;
    float OutlineWidth = 0;
    Color OutlineColor = Color::Hex(0x120e1c);
    // False draws tags as they stand: for anything that a player typed.
    bool ReadsTags = true;

    bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic {
public:
    explicit Text(TextStyle style = {});
    ~Text() override;

    TextStyle Style;

    const std::string& Value() const { return _Value; }
    void SetText(std::string_view text);
    // Shows a term, and follows changes of language until the next SetText.
    void SetTerm(std::string_view term);

    // Makes a player's text safe to put inside text with tags.
    static std::string Escape(std::string_view text);

    // At the node's present width.
    float PreferredHeight();
    float PreferredWidth();
    // Whether the text spills over its rectangle even at its smallest size.
    bool Overflows();

    // Characters as shown, tags not counted.
    int CharacterCount();
    // Lasts until the text changes.
    void SetCharacterAlpha(int index, float alpha);
    // Where a caret before that character stands, in the node's space.
    Vec2 CaretPosition(int index);

    void Draw(DrawList& list, const DrawContext& context) override;
    Vec2 PreferredSize(float maxWidth) override;

private:
    struct Cache;

    std::string _Value;
    std::string _Term;
    std::unique_ptr<Cache> _Cache;
};

} // namespace Engine
