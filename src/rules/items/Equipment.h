// An outfit, a weapon or an accessory. Every fifth upgrade level opens another tier of its bonuses.
#pragma once

#include <span>

#include "rules/items/InventoryItem.h"

namespace Vesk {

class Equipment : public InventoryItem {
public:
    int CurrentUpgrade = 0;
    const Vesk::EquipmentItemData* EquipmentItemData;

    explicit Equipment(const Vesk::EquipmentItemData* data) : EquipmentItemData(data) {}

    const InventoryItemData* GetItemData() const override { return EquipmentItemData; }
    std::string GetItemName() const override;
    std::string GetItemTypeName() const override;
    std::string GenerateItemStatsText() const override;
    std::string GenerateCombatOnlyStatsText() const override;

    // The tiers that the upgrade level has opened.
    std::span<const EquipmentItemDataTier> OpenTiers() const;
    // Their bonuses, with those of one stat and kind summed into one.
    std::vector<BonusAttribute> GetAllBonuses(bool combatOnly) const;
};

using EquipmentPtr = Shared<Equipment>;

} // namespace Vesk
