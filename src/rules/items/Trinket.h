// An item that goes into any trinket slot. It changes stats, or gives a card to play once a fight, or both.
#pragma once

#include "rules/items/InventoryItem.h"

namespace Vesk {

class Trinket : public InventoryItem {
public:
    const Vesk::TrinketItemData* TrinketItemData;

    explicit Trinket(const Vesk::TrinketItemData* data) : TrinketItemData(data) {}

    const InventoryItemData* GetItemData() const override { return TrinketItemData; }
    std::string GetItemName() const override;
    std::string GetItemTypeName() const override;
    std::string GenerateItemStatsText() const override;
    std::string GenerateCombatOnlyStatsText() const override;
};

using TrinketPtr = Shared<Trinket>;

} // namespace Vesk
