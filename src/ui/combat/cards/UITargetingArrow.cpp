/*
 * Stretches and turns an arrow from a fixed foot to a moving point, and scrolls the tiled line
 * along it on each update.
 */
#include "ui/combat/cards/UITargetingArrow.h"

#include "engine/scene/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace Vesk {
namespace {

constexpr float Width = 48;
constexpr float HeadLength = 70;
constexpr float RepeatsPerSecond = 2;

} // namespace

void UITargetingArrow::BuildLayout() {
    Self(*this).Size(Width, 0).Pivot(Bottom);
    _LineImage = Make<Image>(*this, Sprite("card/arrow-line"), ImageFit::Tile).Fill({.Top = HeadLength});
    Make<Image>(*this, Sprite("card/arrow-head")).Size(110, 116).Anchor(Top, 0, 8);
    HideArrow();
}

void UITargetingArrow::Update() {
    float& offset = _LineImage->TileOffset.Y;
    offset = std::fmod(offset - RepeatsPerSecond * Time::Delta(), 1.0f);
}

void UITargetingArrow::PlaceArrow(Vec2 initialPosition, Vec2 screenPosition) {
    Engine::Node& arrow = Node();
    arrow.SetPosition(initialPosition);
    const Vec2 span = arrow.Parent()->ToLocal(Screen::ToWorld(screenPosition)) - arrow.LocalPosition();
    // The line fills the height less HeadLength, so a shorter arrow would give it a negative
    // height.
    arrow.SizeDelta.Y = std::max(span.Length(), HeadLength);
    // The arrow is drawn pointing up, hence the quarter turn: a span to the right has angle 0 and
    // needs a rotation of -90.
    arrow.Rotation = span.Angle() - 90;
    arrow.Drawn = true;
}

void UITargetingArrow::HideArrow() { Node().Drawn = false; }

} // namespace Vesk
