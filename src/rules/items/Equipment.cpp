/*
 * Works out which bonus tiers an upgrade level has opened and merges their bonuses into one list.
 * Both stat texts are built from that list, so they follow the current upgrade without being
 * stored.
 */
#include "rules/items/Equipment.h"

#include <algorithm>

namespace Vesk {
namespace {

constexpr int UpgradesPerTier = 5;

void AddTo(std::vector<BonusAttribute>& totals, const BonusAttribute& bonus) {
    const auto total = std::ranges::find_if(totals, [&](const BonusAttribute& other) {
        // Flat and percentage bonuses to one stat stay apart, because their amounts cannot be
        // added.
        return other.AttributeType == bonus.AttributeType && other.IsPercentBased == bonus.IsPercentBased;
    });
    if (total == totals.end()) return totals.push_back(bonus);
    // Adds rounded amounts, so the total matches the bonuses as shown one by one: 1.4 and 1.4 make
    // 2, not 3.
    total->ExactValue = total->BonusValue() + bonus.BonusValue();
}

} // namespace

std::string Equipment::GetItemName() const { return EquipmentItemData->ItemName() + (CurrentUpgrade > 0 ? "*" : ""); }

std::string Equipment::GetItemTypeName() const {
    switch (EquipmentItemData->ItemType) {
        case ItemType::Outfit: return Translate("UI/Item_UI_Armor");
        case ItemType::Weapon: return Translate("UI/Item_UI_Weapon");
        case ItemType::Accessory: return Translate("UI/Item_UI_Accessory");
        default: return {};
    }
}

std::string Equipment::GenerateItemStatsText() const { return DescribeBonuses(GetAllBonuses(false)); }

std::string Equipment::GenerateCombatOnlyStatsText() const { return DescribeBonuses(GetAllBonuses(true)); }

std::span<const EquipmentItemDataTier> Equipment::OpenTiers() const {
    const std::span tiers = EquipmentItemData->BonusTiers;
    // Levels 0 to 4 open one tier, 5 to 9 two. A negative level opens none.
    const size_t open = CurrentUpgrade < 0 ? 0 : CurrentUpgrade / UpgradesPerTier + 1;
    // Upgrades beyond the last tier open nothing more.
    return tiers.first(std::min(open, tiers.size()));
}

std::vector<BonusAttribute> Equipment::GetAllBonuses(bool combatOnly) const {
    std::vector<BonusAttribute> totals;
    for (const EquipmentItemDataTier& tier : OpenTiers()) {
        for (const BonusAttribute& bonus : tier.BonusAttributes) AddTo(totals, bonus);
    }
    return combatOnly ? ShownInCombat(totals) : totals;
}

} // namespace Vesk
