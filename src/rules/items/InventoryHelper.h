// Tells what kind an item is, and fills the box that describes it.
#pragma once

#include "rules/items/InventoryItem.h"

namespace Vesk::InventoryHelper {

struct UIItemBoxVisualReferences {
    Wired<Image> ItemImage;
    Wired<Text> Title;
    Wired<Node> DetailsTextContainer;
    Wired<Text> DetailsText;
    Wired<Text> TypeText;
};

ItemType TypeOf(const InventoryItem& item);

// Does nothing without an item. A failure is logged, and leaves the box as far as it was filled.
void FillItemBoxFromItem(const UIItemBoxVisualReferences& itemBox, const ItemPtr& item);

} // namespace Vesk::InventoryHelper
