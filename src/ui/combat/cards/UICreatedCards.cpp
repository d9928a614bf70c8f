#include "ui/combat/cards/UICreatedCards.h"

#include "engine/animation/Clip.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {
namespace {

constexpr int LargestBatch = 10;
constexpr float RowWidth = 1500;
constexpr float SpreadingRate = 14; // the share of the way that is covered, per second

} // namespace

void UICreatedCards::BuildLayout() {
    Self(*this).Size(RowWidth, UIDraggableCard::CardSize.Y).At(0, 110);
    const Ref<Engine::Node> light = Glow(*this, Colors::Gold, 900).Alpha(0);
    const Ref<Engine::Node> row = Box(*this, "Row");
    for (int index = 0; index < LargestBatch; ++index) {
        Views.push_back(Make<UIDraggableCard>(row, DraggableCardMode::NoTouchyCard));
    }

    Animation = Self(*this).Add<ClipPlayer>();
    Animation->Define("Present", 0.75f)
        .Scale(row, {{0, 0.3f}, {0.3f, 1, Ease::Overshoot}})
        .Alpha(light, {{0, 0}, {0.15f, 0.8f}, {0.75f, 0}});
}

// New cards appear in the middle and spread out. Those that wait keep their places while the first ones leave.
void UICreatedCards::LateUpdate() {
    auto count = Views.size();
    while (count > 0 && !Views[count - 1]->IsBeingDiscarded) --count;
    if (count == 0) return;

    const float spacing = std::min(UIDraggableCard::CardSize.X + Spacing::Loose, RowWidth / float(count));
    for (std::size_t slot = 0; slot < count; ++slot) {
        if (!Views[slot]->IsBeingDiscarded) continue;
        float& x = Views[slot]->Node().AnchoredPosition.X;
        x = Lerp(x, spacing * (float(slot) - float(count - 1) / 2), SpreadingRate * Time::Delta());
    }
}

} // namespace Vesk
