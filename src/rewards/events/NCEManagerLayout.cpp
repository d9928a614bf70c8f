/*
 * Builds the narrative event screen: a layer at the back that takes presses anywhere, and a page
 * with the illustration on the left and the text and choices on the right. BuildLayout fills the
 * wired members, the two parallel row lists and the fade-in clip that the manager works with, so
 * it has to run before StartNCE. A click on a row passes its index to ChoiceSelected, while one on
 * the back layer hurries the animations.
 */
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "rewards/Scenery.h"
#include "rewards/events/NCEManager.h"
#include "run/NavManager.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/TextVertexAlphaAppearEffect.h"

namespace Vesk {
namespace {

// The widths depend on each other: with margins of 34 and 54, the illustration's 660 and the
// text's 900 take up 1648 of 1700 and leave 52 between them.
constexpr Vec2 PageSize{1700, 860};
constexpr Vec2 IllustrationSize{660, 792};
constexpr float TextWidth = 900;
constexpr float ChoiceHeight = 76;
constexpr float SecondsPerLetter = 0.008f;
constexpr int LettersFadingAtOnce = 24;

// Rows start inactive, and ShowChoices switches on those it needs. The button is also the row's
// container, so hiding the container hides the whole row.
NCEChoiceListItem ChoiceRow(Parent column, std::string name, Sprite skin, Action onClick) {
    auto button =
        Button(column, {}, std::move(onClick)).Named(std::move(name)).Size(TextWidth, ChoiceHeight).Inactive();
    button->Picture->Sprite = skin;
    Self(button->Label).Fill({.Left = 20, .Bottom = 6, .Right = 20});
    button->Label->Style = TextStyles::Paragraph;
    button->Label->Style.Font = Font::Bold;
    button->Label->Style.Size = 30;
    button->Label->Style.Align = Left;
    button->Label->Color = Colors::Parchment;
    button->Clip = AudioClip("effects/page-turn");
    PopsIn(button);
    return {button, button->Label, button};
}

} // namespace

void NCEManager::BuildLayout() {
    Make<AreaBackdrop>(*this);
    Box(*this, "Anywhere").Fill().Z(-1).Add<NativeTouchButton>([this] { ClickIntercept(); })->Silent = true;

    auto stage = Box(*this, "Stage").Fill({.Top = NavManager::BarHeight});
    auto page = Panel(stage).Size(PageSize);
    auto illustration = Well(page).Size(IllustrationSize).Anchor(Left, 34);
    auto window = Box(illustration).Fill(6).Masked();
    ImageEvent = Backdrop(window).Named("Illustration");
    Motes(window, Colors::Parchment, 14);
    Make<Image>(illustration, Sprite("rewards/frame")).Fill(-10);

    auto column = Box(page, "Story").Size(TextWidth, IllustrationSize.Y).Anchor(Right, -54).Column(Spacing::Tight);
    auto text = Paragraph(column, {}, TopLeft).Named("EventText").Width(TextWidth - 2 * Spacing::Tight).FitHeight();
    text->Style.Size = 32;
    TextEvent = text;
    _TextEffect = text.Add<TextVertexAlphaAppearEffect>(SecondsPerLetter, LettersFadingAtOnce);
    Divider(Box(column).Size(TextWidth, 56), 620);
    for (int row = 0; row < ChoiceRows; ++row) {
        // The row is captured by value, so each handler keeps its own index. Both skins of a row
        // share the handler, and the index means the same choice whichever is shown.
        const auto pick = [this, row] { ChoiceSelected(row); };
        ChoiceList.push_back(ChoiceRow(column, fmt::format("Choice{}", row), Sprite("ui/button"), pick));
        SpecialChoiceList.push_back(
            ChoiceRow(column, fmt::format("Choice{}", row), Sprite("rewards/special-choice"), pick));
        // What the tutorial points at.
        Box(SpecialChoiceList.back().ChoiceContainer, "ConditionalChoice").Fill().OutsideLayout();
    }

    _NCEStuffAppearAnimation = Self(*this).Add<ClipPlayer>();
    // The column is fully opaque at 0.7 s, just before 80% of the clip (0.72 s), the point from
    // which a press no longer counts as hurrying. Keep the two in step when changing these times.
    _NCEStuffAppearAnimation->Define(FadeInClip, 0.9f)
        .Alpha(page, {{0, 0}, {0.4f, 1}})
        .Y(page, {{0, -40}, {0.6f, 0, Ease::Out}})
        .Scale(window.Node().Child(0), {{0, 1.12f}, {0.9f, 1, Ease::Out}})
        .Alpha(column, {{0.2f, 0}, {0.7f, 1}});
    StartParked(*this);
}

} // namespace Vesk
