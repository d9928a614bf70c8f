// An item as a run holds and shows it: a trinket or a piece of equipment.
#pragma once

#include <string>

#include "rules/items/InventoryItemData.h"

namespace Vesk {

class InventoryItem {
public:
    virtual ~InventoryItem() = default;

    virtual const InventoryItemData* GetItemData() const = 0;
    virtual std::string GetItemName() const = 0;
    virtual std::string GetItemTypeName() const = 0;
    virtual std::string GenerateItemStatsText() const = 0;
    // Only the stats that are worth a reminder during a fight.
    virtual std::string GenerateCombatOnlyStatsText() const = 0;

    int ItemId() const { return GetItemData()->ItemId; }
};

using ItemPtr = Shared<InventoryItem>;

} // namespace Vesk
