/*
 * Copies an item's icon and texts into the widgets of a box, and tells an item's type from its
 * class.
 */
#include "rules/items/InventoryHelper.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rules/items/Equipment.h"

namespace Vesk::InventoryHelper {

ItemType TypeOf(const InventoryItem& item) {
    // The pointer form of the cast gives null for other classes instead of throwing, and whatever
    // is not equipment counts as a trinket.
    const auto* equipment = dynamic_cast<const Equipment*>(&item);
    return equipment ? equipment->EquipmentItemData->ItemType : ItemType::Trinket;
}

void FillItemBoxFromItem(const UIItemBoxVisualReferences& itemBox, const ItemPtr& item) {
    if (!item) return;
    try {
        itemBox.ItemImage->Sprite = item->GetItemData()->Icon;
        itemBox.Title->SetText(item->GetItemName());
        itemBox.TypeText->SetText(item->GetItemTypeName());
        itemBox.DetailsTextContainer->SetActive(true);
        itemBox.DetailsText->SetText(item->GenerateItemStatsText());
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
    }
}

} // namespace Vesk::InventoryHelper
