/*
 * Builds a column of fixed width whose height follows its two texts, and lays it out anew whenever
 * they change.
 */
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {
constexpr float BoxWidth = 400;
constexpr float TitleSize = 28;
constexpr float DescriptionSize = 24;
} // namespace

void UISimpleTextBox::BuildLayout() {
    auto box = Self(*this).With<Image>(Sprite("ui/tile")).Width(BoxWidth);
    box.Column(Spacing::Tight / 2).Padding(20).StretchChildren().FitHeight();
    Title = Heading(box).Height(36);
    Title->Style.Size = TitleSize;
    Description = Words(box, {.Size = DescriptionSize}).FitHeight();
}

void UISimpleTextBox::SetTexts(std::string_view title, std::string_view description) {
    Title->SetText(title);
    Title->SetActive(!title.empty());
    Description->SetText(description);
    Description->SetActive(!description.empty());
    // Done at once, because FloatingTip reads the box's height straight after setting the texts.
    RebuildLayout(Node());
}

} // namespace Vesk
