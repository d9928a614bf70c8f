/*
 * Builds the hero's slot, the ally's slot and the row with its two anchors, and fills the pool
 * from which combatants in the row get their views.
 */
#include "engine/ui/Widget.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr float GroundY = -80;
constexpr float HeroX = -650;
constexpr float AllySlotX = -300;
constexpr float RowX = 400;
// The anchors stand at 400 - 375 = 25 and 400 + 375 = 775, so four spots lie 250 apart.
constexpr float RowReach = 375;
// Twice what the row holds, since the dying keep their views for a while.
constexpr int RowViews = 2 * BattlefieldPositions::DynamicSpots;

} // namespace

void BattlefieldPositions::BuildLayout() {
    Self(*this).At(0, GroundY);
    _UIPlayerEntity = Make<UIEntity>(*this, true).Named("Hero").At(HeroX, 0).Inactive();
    _UIAllyEntity = Make<UIEntity>(*this).Named("Ally").At(AllySlotX, 0).Inactive();

    const auto row = Box(*this, "Row").At(RowX, 0);
    _StaticLeftmostAnchor = Box(row, "LeftmostSpot").At(-RowReach, 0);
    _StaticRightmostAnchor = Box(row, "RightmostSpot").At(RowReach, 0);
    for (int i = 0; i < RowViews; ++i) _InactiveEntities.push_back(Make<UIEntity>(row).Inactive());

    // The anchors and row views are children of the row and move with it.
    _ObjectsToFlip = {_UIPlayerEntity->Node(), _UIAllyEntity->Node(), row};
}

} // namespace Vesk
