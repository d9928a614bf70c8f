// The theme's words, pictures, bars and currencies.
#include "engine/ui/ParticleSystem.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/ParticleEffects.h"
#include "ui/toolkit/effects/UICurrencyCounter.h"
#include "ui/toolkit/effects/UITextNumberChanger.h"
#include "ui/toolkit/theme/Feedback.h"

namespace Vesk {

namespace {

constexpr float LineHeightToSize = 1.4f;
constexpr float CountingSeconds = 1;

Widget<Text> Aligned(Widget<Text> text, Vec2 align) {
    text->Style.Align = align;
    return text;
}

} // namespace

// The base of the text pieces below, which override its tint or size afterwards. The term also
// names the node; an empty one leaves the text without a term, for callers that set the words
// themselves. The height follows the style: size 28 gives 28 * 1.4 = 39.2.
Widget<Text> Words(Parent parent, TextStyle style, std::string_view term) {
    auto text = Box(parent, std::string(term)).Add<Text>(style).Size(400, style.Size * LineHeightToSize);
    if (!term.empty()) text->SetTerm(term);
    return text.Tint(Colors::Parchment);
}

Widget<Text> Title(Parent parent, std::string_view term) {
    return Words(parent, TextStyles::Title, term).Width(1000).Tint(Colors::Gold);
}

Widget<Text> Heading(Parent parent, std::string_view term) {
    return Words(parent, TextStyles::Heading, term).Tint(Colors::Gold);
}

Widget<Text> Label(Parent parent, std::string_view term, Vec2 align) {
    return Aligned(Words(parent, TextStyles::Label, term), align);
}

Widget<Text> Caption(Parent parent, std::string_view term, Vec2 align) {
    return Aligned(Words(parent, TextStyles::Caption, term), align).Tint(Colors::Muted);
}

Widget<Text> Paragraph(Parent parent, std::string_view term, Vec2 align) {
    return Aligned(Words(parent, TextStyles::Paragraph, term), align).Size(600, 140);
}

Widget<Text> Number(Parent parent, float size, Vec2 align) {
    TextStyle style = TextStyles::Number;
    style.Size = size;
    // Keeps the outline in proportion to the digits: at size 64 it is 3 * 64 / 32 = 6.
    style.OutlineWidth *= size / TextStyles::Number.Size;
    return Aligned(Words(parent, style), align).Width(size * 4);
}

Widget<Image> Picture(Parent parent, Sprite sprite) {
    auto picture = Make<Image>(parent, sprite, ImageFit::Contain);
    // An empty sprite has no size to take over, so the widget's own is left as it is.
    return sprite ? picture.Size(sprite.Size()) : picture;
}

Widget<Image> Backdrop(Parent parent, Sprite sprite) {
    // Staying outside the layout keeps a row or column in the parent from giving it a slot.
    return Box(parent, "Backdrop").Add<Image>(sprite, ImageFit::Cover).Fill().OutsideLayout();
}

Widget<Image> Glow(Parent parent, Color color, float size) {
    return Box(parent, "Glow").Add<Image>(Sprite("ui/glow")).Size(size).Tint(color).OutsideLayout();
}

Widget<ParticleSystem> Motes(Parent parent, Color color, int count) {
    constexpr float meanLifetime = 8;
    // White, because the tint given to the whole system supplies the colour. It stands at both
    // ends of the colour list, so that a mote fades in and out.
    const Color clear = Color::White().WithAlpha(0);
    // The rate is the wanted count over the mean lifetime: 40 motes living 5 to 11 seconds, 8 on
    // average, need 5 new ones a second to stay at about 40.
    const ParticleStyle style{.Sprite = Sprite("ui/mote"),
                              .Rate = float(count) / meanLifetime,
                              .Lifetime = {meanLifetime - 3, meanLifetime + 3},
                              .Speed = {8, 30},
                              .Spread = 110,
                              .Size = {16, 42},
                              .Colors = {clear, Color::White(), Color::White().WithAlpha(0.5f), Color::White(), clear},
                              .Additive = true,
                              .Loops = true,
                              .Prewarm = true};
    auto motes = Box(parent, "Motes").Fill().OutsideLayout().Add<ParticleSystem>(style).Tint(color);
    // FillsWithParticles looks up the particle system on its node when enabled, so the system has
    // to be added first.
    return motes.With<FillsWithParticles>().With<HiddenPlayParticleSystem>();
}

BarParts Bar(Parent parent, Color color, Vec2 size) {
    auto track = Box(parent, "Bar").Add<Image>(Sprite("ui/bar-track")).Size(size);
    auto fill = Box(track, "Fill").Add<Image>(Sprite("ui/bar-fill")).Fill().Tint(color);
    // Fits the sprites' borders to the bar's height: a track sprite 48 high on a bar of 24 gives
    // 0.5. The fill uses the track's figure too, so that their ends match.
    track->BorderScale = fill->BorderScale = size.Y / track->Sprite.Size().Y;
    // The number is 70% of the bar's height but not below the style's minimum: 28 on a bar of 40,
    // and 18 rather than 14 on one of 20. The negative inset lets its rectangle reach 8 units past
    // the track.
    auto value = Number(track, std::max(TextStyles::Number.MinSize, size.Y * 0.7f)).Fill(-Spacing::Tight);
    return {track, fill, value};
}

Sprite CurrencyIcon(Currency currency) {
    switch (currency) {
        case Currency::Gold: return Sprite("inline/currency-spritesheet-currency");
        case Currency::Experience: return Sprite("inline/currency-spritesheet-experience");
        case Currency::AetherMat: return Sprite("inline/currency-spritesheet-aethermat");
        case Currency::Gems: return Sprite("inline/currency-spritesheet-gemmat");
        default: return {};
    }
}

// Returns the number and not the pair around it, so whatever a caller chains on, such as a name or
// a component, lands on the text. The icon's box is as high as a line of that text: 42 for size
// 30.
Widget<Text> Price(Parent parent, Currency currency, float size) {
    auto pair = Box(parent, "Price").Row(Spacing::Tight).FitContent();
    Picture(pair, CurrencyIcon(currency)).Size(size * LineHeightToSize);
    auto number = Number(pair, size).FitWidth();
    // Lifts the minimum of 18 that the number style brings, so that a price can be smaller.
    number->Style.MinSize = 0;
    return number;
}

Widget<Image> CurrencyPill(Parent parent, std::initializer_list<Currency> currencies, bool ofRun) {
    auto pill = Pill(parent).Named("Currencies").Height(64);
    pill.Row(28).Padding({.Left = 22, .Right = 28}).FitWidth();
    for (const Currency currency : currencies) {
        auto number = Price(pill, currency, 30).Named(std::string(NameOf(currency)));
        // Both go on the number's own node, one pair for each currency, so the amounts count
        // separately.
        number.With<UITextNumberChanger>(CountingSeconds).With<UICurrencyCounter>(currency, ofRun);
    }
    return pill;
}

} // namespace Vesk
