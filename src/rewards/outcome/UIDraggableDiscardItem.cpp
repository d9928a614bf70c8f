/*
 * Lets an item be dragged into the discard box and out again, and tells the reward screen of each
 * change. A single shared reference names the item lying in the box, so dropping a second one
 * there releases the first. Input only sets that reference and the drag flag; Update then moves
 * each handle towards the box or back to its parent's centre.
 */
#include "rewards/outcome/UIDraggableDiscardItem.h"

#include "engine/scene/Screen.h"
#include "rewards/outcome/OutcomeManager.h"

namespace Vesk {
namespace {

constexpr float GlideSeconds = 0.1f;
constexpr float LiftedScale = 1.15f;
// From 1 to 1.15 at this rate takes 0.075 seconds.
constexpr float LiftPerSecond = 2;

Node& DiscardBox() { return *OutcomeManager::Instance()->MultiSwapVisualRefs.DiscardTargetContainer; }

} // namespace

void UIDraggableDiscardItem::Hold(ItemPtr item) {
    CurrentItem = std::move(item);
    // If the box still referred to this handle, Update would carry the new item straight into it.
    if (IsBeingDiscarded()) CurrentlyBeingDiscardedScript = nullptr;
    _IsBeingDragged = false;
    Node().AnchoredPosition = _Velocity = {};
}

void UIDraggableDiscardItem::OnPointerDown(Vec2 position, PointerButton) {
    _IsBeingDragged = true;
    OutcomeManager::Instance()->MultiSwapShowItem(CurrentItem);
    OnDrag(position);
}

void UIDraggableDiscardItem::OnDrag(Vec2 position) { Node().SetPosition(Screen::ToWorld(position)); }

void UIDraggableDiscardItem::OnEndDrag(Vec2 position) {
    _IsBeingDragged = false;
    _Velocity = {};
    // Released elsewhere, an item is reported only if it had been in the box; a drag that never
    // got there changes nothing.
    if (DiscardBox().ContainsScreenPoint(position)) {
        CurrentlyBeingDiscardedScript = this;
        OutcomeManager::Instance()->MultiSwapDragDropItem(_ItemIndex);
    } else if (IsBeingDiscarded()) {
        CurrentlyBeingDiscardedScript = nullptr;
        OutcomeManager::Instance()->MultiSwapDragDropItem(OutcomeManager::NoTargetSlot);
    }
}

void UIDraggableDiscardItem::Update() {
    Engine::Node& handle = Node();
    const float seconds = Time::Delta();
    handle.SetScale(
        MoveTowards(handle.Scale.X, _IsHovered || _IsBeingDragged ? LiftedScale : 1, LiftPerSecond * seconds));
    if (_IsBeingDragged) return;

    // The position is relative to the parent, so the box's centre has to be converted into the
    // parent's space.
    const Vec2 home = IsBeingDiscarded() ? handle.Parent()->ToLocal(DiscardBox().WorldPoint(Center)) : Vec2{};
    handle.AnchoredPosition = SmoothDamp(handle.AnchoredPosition, home, _Velocity, GlideSeconds, Infinity, seconds);
}

} // namespace Vesk
