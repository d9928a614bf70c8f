/*
 * Builds the tutorial's node tree under one blocker that starts inactive: the spotlight, the arrow
 * and the text box. The nodes that change from step to step are kept in the manager's wired
 * fields, and the button leads back into the manager through StepTutorial.
 */
#include "app/tutorials/TutorialManager.h"
#include "ui/combat/cards/UITargetingArrow.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Fades.h"

namespace Vesk {
namespace {

constexpr float PastAnyScreen = 8000;

Color Shade() { return Colors::Dimmer.WithAlpha(0.5f); }

// A pulsing frame that leaves what is inside it lit, and shades all the rest.
Widget<Node> Spotlight(Parent parent) {
    const auto frame = Box(parent, "Spotlight");
    const auto shade = [&](Vec2 from, Vec2 to, Insets reach) { Make<Image>(frame, Shade()).Span(from, to, reach); };
    // A negative inset moves an edge outwards, so each strip reaches 8000 units beyond the frame.
    // The top and bottom strips also take the corners; side strips that did so too would overlap
    // them and darken the half-transparent shade twice.
    const float out = -PastAnyScreen;
    shade(TopLeft, TopRight, {.Left = out, .Right = out, .Top = out});
    shade(BottomLeft, BottomRight, {.Left = out, .Bottom = out, .Right = out});
    shade(BottomLeft, TopLeft, {.Left = out});
    shade(BottomRight, TopRight, {.Right = out});
    Make<Image>(frame, Sprite("ui/spotlight-shade")).Fill().Tint(Shade());
    const FadeInAndOut::Settings pulse{.Frequency = 4, .DimAmplitude = 0.5f};
    Make<Image>(frame, Sprite("ui/spotlight")).Fill().With<FadeInAndOut>(pulse);
    return frame;
}

} // namespace

void TutorialManager::BuildLayout() {
    auto display = Blocker(*this, "Tutorial").Inactive();
    _TutoSetActiveGO = display;
    _Highlight = Spotlight(display);
    _UITargetingArrow = Make<UITargetingArrow>(display);

    auto box = Panel(display).Named("TutorialBox").Width(600).Column(24).StretchChildren().FitHeight();
    _TutoPanel = box.Padding({.Left = 44, .Bottom = 34, .Right = 44, .Top = 68});
    PopsIn(box);
    // Outside the layout, the seal takes no place in the column and does not push the text down.
    auto seal = Picture(box, Sprite("ui/round")).Anchor(Top, 0, 46).OutsideLayout();
    Picture(seal, Icon("open-book", "gold")).Size(58);
    _TutorialText = Words(box, {.Size = 31, .LineSpacing = 1.08f}).FitHeight();

    auto footer = Box(box).Height(72);
    _Progress = Caption(footer, {}, Left).Width(120).Anchor(Left, Spacing::Tight);
    Button(footer, "UI/Tutorial_Next", [this] { StepTutorial(); }).Size(240, 72).Anchor(Right);
}

} // namespace Vesk
