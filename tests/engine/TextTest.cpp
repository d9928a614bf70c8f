/*
 * Checks how text is measured, broken into lines, shrunk, aligned, read for tags, translated and
 * sorted. The layout cases put text in a box of known size and read the outcome back from caret
 * positions and preferred sizes. Many box widths are themselves measured from sample text, so
 * those cases hardly depend on the font's exact glyph widths. The tag cases skip layout and look
 * at the letters that the markup yields.
 */
#include "engine/ui/Text.h"

#include "engine/localization/Localization.h"
#include "engine/scene/Screen.h"
#include "engine/text/Markup.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Widget.h"
#include "support/SceneTest.h"

using namespace Engine;

namespace {

class Texts : public SceneTest {
protected:
    static constexpr float Size = 20;
    static constexpr float LineHeight = 24;

    // The default room keeps short samples on one line, which lets WidthOf measure them unwrapped.
    // The box's top lies at 0 and its bottom at minus its height.
    static Text& Write(std::string_view value, Vec2 room = {1000, 1000},
                       TextStyle style = {.Size = Size, .Align = TopLeft}) {
        Text& text = *Make<Text>(World::SceneRoot(), style).Size(room).Pivot(TopLeft);
        text.SetText(value);
        return text;
    }

    static float WidthOf(std::string_view value) { return Write(value).PreferredWidth(); }

    // The text with a bar wherever a new line begins.
    static std::string Broken(std::string_view value, float width) {
        Text& text = Write(value, {width, 1000});
        std::u32string result;
        // Carets count code points, not bytes, hence the decoding. Y grows upward, so a caret
        // below its predecessor opens a new line. Caret -1 is asked for at the start and must not
        // lie above caret 0.
        for (int i = 0; const char32_t character : Unicode::Decode(value)) {
            if (text.CaretPosition(i).Y < text.CaretPosition(i - 1).Y) result += '|';
            result += character;
            ++i;
        }
        return Unicode::Encode(result);
    }

    static std::string Shown(std::string_view value, TextStyle style = {}) {
        std::u32string shown;
        for (const Letter& letter : ReadMarkup(value, style)) shown += letter.Character;
        return Unicode::Encode(shown);
    }
};

TEST_F(Texts, LinesBreakBetweenWordsAndSplitOnlyWhatIsTooLong) {
    // The space after the second word does not fit, yet the line holds: trailing space takes no
    // room.
    EXPECT_EQ(Broken("Deal five damage", WidthOf("Deal five")), "Deal five |damage");
    EXPECT_EQ(Broken("Deal five damage", WidthOf("Deal five") - 1), "Deal |five |damage");
    EXPECT_EQ(Broken("half-broken", WidthOf("half-bro")), "half-|broken");
    EXPECT_EQ(Broken("cost -100", WidthOf("cost -10")), "cost |-100");
    EXPECT_EQ(Broken("mmmmm", WidthOf("mm")), "mm|mm|m");
    // A line takes at least one letter, however narrow the box.
    EXPECT_EQ(Broken("ab", 0), "a|b");
    EXPECT_EQ(Broken("a\n\nb", 1000), "a\n|\n|b");
}

TEST_F(Texts, PreferredHeightFollowsTheWidthAndTheStyleButNotTheWindow) {
    Text& text = Write("one two six", {WidthOf("one two"), 10});
    EXPECT_NEAR(text.PreferredHeight(), 2 * LineHeight, 0.01f);
    Screen::SetPixelSize({640, 360});
    EXPECT_NEAR(Write(text.Value(), text.Node().Size()).PreferredHeight(), 2 * LineHeight, 0.01f);
    text.Style.LineSpacing = 1.5f;
    // The spacing stretches only the step between lines: 24 + 1.5 * 24 = 60.
    EXPECT_NEAR(text.PreferredHeight(), 2.5f * LineHeight, 0.01f);
    text.Node().SetSize({1000, 10});
    EXPECT_NEAR(text.PreferredHeight(), LineHeight, 0.01f);
    EXPECT_NEAR(Write("a<size=2em>B</size>").PreferredHeight(), 2 * LineHeight, 0.01f);
}

TEST_F(Texts, ShrinksNoMoreThanItMustAndNoFurtherThanItMay) {
    const float half = WidthOf("Incandescence");
    const TextStyle style{.Size = 2 * Size, .MinSize = 12, .Align = TopLeft};
    Text& fitting = Write("Incandescence", {half, 1000}, style);
    EXPECT_FALSE(fitting.Overflows());
    EXPECT_NEAR(fitting.CaretPosition(13).X, half, half / 50) << "the word shrinks and is not split";
    // This width calls for size 10, below the minimum of 12, so the word must split, and two lines
    // are too tall for 16.
    EXPECT_TRUE(Write("Incandescence", {half / 2, 16}, style).Overflows());
}

TEST_F(Texts, EachLineIsAlignedWithoutItsTrailingSpace) {
    Text& text = Write("wide words x", {WidthOf("wide words") + 2, 100}, {.Size = Size, .Align = BottomRight});
    EXPECT_NEAR(text.CaretPosition(0).X, 2, 0.01f);
    // Caret 12 follows the x on the last line, whose middle lies half a line above the bottom:
    // -100 + 12 = -88.
    EXPECT_NEAR(text.CaretPosition(12).X, text.Node().Size().X, 0.01f);
    EXPECT_NEAR(text.CaretPosition(12).Y, -100 + LineHeight / 2, 0.01f);
}

TEST_F(Texts, PairsAreKerned) { EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.5f); }

TEST_F(Texts, OnlyWellFormedTagsDisappear) {
    for (const auto& [value, shown] :
         std::map<std::string, std::string>{{"<b>a</b><i>b</i><s>c</s></b>", "abc"},
                                            {"a<br>b", "a\nb"},
                                            {"1 < 2 <b>x", "1 < 2 x"},
                                            {"<color=nope><size=big><wave><b", "<color=nope><size=big><wave><b"},
                                            {"<noparse><b></noparse><b>", "<b>"},
                                            {"ok\xff", "ok\uFFFD"},
                                            {Text::Escape("</noparse><b>me"), "</noparse><b>me"}}) {
        EXPECT_EQ(Shown(value), shown);
    }
    EXPECT_EQ(Shown("<b>me", {.ReadsTags = false}), "<b>me");
}

TEST_F(Texts, TagsNest) {
    const auto letters = ReadMarkup(
        "<color=#FF0000><size=50%>a<color=#00FF00><voffset=-0.5em>b</voffset></color></size>c</color>"
        R"(<sprite="NCE Spritesheet" name="NCE Spritesheet Card Remove">)",
        {.Size = 40});
    ASSERT_EQ(letters.size(), 4);
    EXPECT_EQ(letters[1].Color, Color::Hex(0x00ff00));
    // An em is the size in force where the tag stands: 50% of 40 is 20, and -0.5 of that is -10.
    EXPECT_EQ(letters[1].Rise, -10);
    EXPECT_EQ(letters[2].Color, Color::Hex(0xff0000));
    EXPECT_EQ(letters[2].Size, 40);
    EXPECT_EQ(letters[3].Color, std::nullopt);
    EXPECT_EQ(letters[3].Sprite.Path(), "inline/nce-spritesheet-card-remove");
}

TEST_F(Texts, ATermFollowsTheLanguageUntilPlainTextReplacesIt) {
    Localization::SetTerm("Test/Yes", "Yes");
    Localization::SetTerm("Test/Yes", "Oui", "French");
    Text &following = Write(""), &replaced = Write("");
    following.SetTerm("Test/Yes");
    replaced.SetTerm("Test/Yes");
    // These are the words the term already shows, yet setting them still cuts the tie to the term.
    replaced.SetText("Yes");
    Localization::SetLanguage("French");
    EXPECT_EQ(following.Value(), "Oui");
    EXPECT_EQ(replaced.Value(), "Yes");
}

TEST(Unicode, SortsAndSearchesLikeADictionary) {
    std::vector<std::string> words{"Zeal", "Éclair", "ember", "Eclair", "eclair", ""};
    std::ranges::sort(words, [](const auto& a, const auto& b) { return Unicode::Compare(a, b) < 0; });
    // Accents and case only break ties between equal letters, so all three spellings of eclair
    // come before ember.
    EXPECT_THAT(words, testing::ElementsAre("", "eclair", "Eclair", "Éclair", "ember", "Zeal"));
    EXPECT_TRUE(Unicode::ContainsIgnoringCase("Große Éclair", "SSE éc"));
    EXPECT_EQ(Unicode::ToUpper("éclair"), "ÉCLAIR");
}

} // namespace
