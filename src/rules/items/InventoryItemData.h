// The authored definitions of the things that a hero finds during a run: trinkets and equipment.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "engine/assets/Sprite.h"
#include "rules/items/BonusAttribute.h"
#include "rules/items/ItemEnums.h"

namespace Vesk {

class CardData;

struct InventoryItemData : Asset {
    int ItemId = 0;
    Sprite Icon;
    ItemRarity Rarity = ItemRarity::Misc;
    Vesk::ItemUnlockMethod ItemUnlockMethod = Vesk::ItemUnlockMethod::Random;

    std::string ItemName() const;
    // Ordinary items always turn up; the others only once an adventure has awarded them.
    bool CanObtainInRun() const;

    void ReadContent(ContentTable& table);
};

struct TrinketItemData : InventoryItemData {
    std::vector<BonusAttribute> BonusAttributes;
    CardData* ActiveEffect = nullptr; // The card that an active trinket plays.

    void ReadContent(ContentTable& table);
};

struct EquipmentItemDataTier {
    std::vector<BonusAttributeForEquipmentTiers> BonusAttributes;
};

struct EquipmentItemData : InventoryItemData {
    Vesk::ItemType ItemType = Vesk::ItemType::Trinket;
    std::vector<EquipmentItemDataTier> BonusTiers;

    void ReadContent(ContentTable& table);
};

} // namespace Vesk
