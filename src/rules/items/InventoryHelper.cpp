#include "rules/items/InventoryHelper.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Vesk::InventoryHelper {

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
