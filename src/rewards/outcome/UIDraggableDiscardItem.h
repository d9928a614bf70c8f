// An item on the swap page. It rests in the middle of its parent, and is given up by dragging it into the discard box.
#pragma once

#include "rules/items/InventoryItem.h"
#include "ui/toolkit/touch/TouchElement.h"

namespace Vesk {

class UIDraggableDiscardItem : public TouchElement {
public:
    // `itemIndex` is what it reports to the reward screen when it is dropped in the box.
    explicit UIDraggableDiscardItem(int itemIndex) : _ItemIndex(itemIndex) {}

    // Stands for that item from now on, back at rest.
    void Hold(ItemPtr item);

    void OnPointerDown(Vec2 position, PointerButton button) override;
    void OnDrag(Vec2 position) override;
    void OnEndDrag(Vec2 position) override;

    ItemPtr CurrentItem;

protected:
    void Update() override;

private:
    bool IsBeingDiscarded() const { return CurrentlyBeingDiscardedScript.Get() == this; }

    static inline Ref<UIDraggableDiscardItem> CurrentlyBeingDiscardedScript;

    int _ItemIndex;
    bool _IsBeingDragged = false;
    Vec2 _Velocity;
};

} // namespace Vesk
