/*
 * Reads item definitions from content tables. Trinkets and equipment first read the fields they
 * share, then their own. Equipment gathers its bonuses into tiers, where each bonus is marked as
 * scalable or not.
 */
#include "rules/items/InventoryItemData.h"

#include "core/ExtensionMethods.h"
#include "core/content/ContentReader.h"
#include "core/profile/SaveLoad.h"
#include "rules/cards/CardData.h"

namespace Vesk {
namespace {

// Reading and showing the title both use this term, so they cannot drift apart.
std::string NameTerm(int itemId) { return fmt::format("Items/Item_{}_Name", itemId); }

EquipmentItemDataTier ReadTier(const ContentValue& value, const std::vector<AttributeType>& scalable) {
    EquipmentItemDataTier tier;
    for (const BonusAttribute& bonus : value.As<std::vector<BonusAttribute>>()) {
        tier.BonusAttributes.push_back({bonus, Contains(scalable, bonus.AttributeType)});
    }
    return tier;
}

} // namespace

std::string InventoryItemData::ItemName() const { return Translate(NameTerm(ItemId)); }

bool InventoryItemData::CanObtainInRun() const {
    // An item that is not unlocked at random must be among the adventure rewards saved in the
    // profile.
    return ItemUnlockMethod == ItemUnlockMethod::Random || Contains(SaveLoad::Data().AdventureItemRewards, ItemId);
}

void InventoryItemData::ReadContent(ContentTable& table) {
    // Comes first, because the title's term is built from the id.
    table.Require("id", ItemId);
    table.ReadTerm("title", NameTerm(ItemId));
    table.Read("icon", Icon);
    table.Read("rarity", Rarity);
    table.Read("unlock", ItemUnlockMethod);
}

void TrinketItemData::ReadContent(ContentTable& table) {
    InventoryItemData::ReadContent(table);
    table.Read("bonuses", BonusAttributes);
    table.Read("active", ActiveEffect);
}

void EquipmentItemData::ReadContent(ContentTable& table) {
    InventoryItemData::ReadContent(table);
    table.Require("type", ItemType);
    if (ItemType == ItemType::Trinket) table.Fail("equipment is an Outfit, a Weapon or an Accessory");

    std::vector<AttributeType> scalable;
    // Has to be known before the tiers are read, as the one list marks the bonuses in all of them.
    table.Read("scalable", scalable);
    const auto first = table.Take("bonuses");
    // The first tier exists even without bonuses. Otherwise the first entry of "tiers" would take
    // its place and open too early.
    BonusTiers = {first ? ReadTier(*first, scalable) : EquipmentItemDataTier{}};
    if (const auto later = table.Take("tiers")) {
        for (const ContentValue& tier : later->Items()) BonusTiers.push_back(ReadTier(tier, scalable));
    }
}

} // namespace Vesk
