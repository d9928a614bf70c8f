// A small icon, in an item's box, of an item that the hero already carries. Hovering it shows that one in the box.
#pragma once

#include <vector>

#include "rules/items/InventoryItem.h"

namespace Vesk {

class UIItemDescriptionPanel;

class UIItemIcon : public Component {
public:
    explicit UIItemIcon(Ref<UIItemDescriptionPanel> box) : _PreviewItem(box) {}

    // Without such a slot, the icon is deactivated.
    void Initialize(ItemType type, int slot);
    void HandleHoverEnter();
    void HandleHoverExit();
    void ToggleDetails();

protected:
    void BuildLayout() override;
    void Update() override;
    void OnDisable() override { ForgetPreview(); }

private:
    void ForgetPreview();

    Ref<UIItemDescriptionPanel> _PreviewItem;
    Wired<Image> _ItemIcon;
    ItemPtr _Item;
    ItemPtr _PreviousItem; // what the box showed before this icon's item
    float _Timer = 0;
};

} // namespace Vesk
