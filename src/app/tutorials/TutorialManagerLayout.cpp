#include "app/tutorials/TutorialManager.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Fades.h"

namespace Vesk {

void TutorialManager::BuildLayout() {
    auto display = Blocker(*this, "Tutorial").Inactive();
    _TutoSetActiveGO = display;
    Make<Image>(display, Colors::Dimmer.WithAlpha(0.35f)).Fill();
    const FadeInAndOut::Settings pulse{.Frequency = 4, .DimAmplitude = 0.5f};
    _Highlight = Make<Image>(display, Sprite("ui/spotlight")).With<FadeInAndOut>(pulse);
    _UITargetingArrow = Make<UITargetingArrow>(display);

    auto box = Panel(display).Named("TutorialBox").Width(600).Column(24).StretchChildren().FitHeight();
    _TutoPanel = box.Padding({.Left = 44, .Bottom = 34, .Right = 44, .Top = 68});
    PopsIn(box);
    auto seal = Picture(box, Sprite("ui/round")).Anchor(Top, 0, 46).OutsideLayout();
    Picture(seal, Icon("open-book", "gold")).Size(58);
    _TutorialText = Words(box, {.Size = 31, .LineSpacing = 1.08f}).FitHeight();

    auto footer = Box(box).Height(72);
    _Progress = Caption(footer, {}, Left).Width(120).Anchor(Left, Spacing::Tight);
    Button(footer, "UI/Tutorial_Next", [this] { StepTutorial(); }).Size(240, 72).Anchor(Right);
}

} // namespace Vesk
