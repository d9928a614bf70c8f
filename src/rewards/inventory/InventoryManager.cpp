/*
 * Fills the inventory screen from the current run and opens or closes the description of one held
 * item. Activate shows the screen, draws the hero, writes the stats once and closes any
 * description left from the last visit. The stats are not followed while the screen is open. Two
 * fields remember which equipment or trinket slot is described, and at most one of them is set, so
 * a second press on that slot closes the box.
 */
#include "rewards/inventory/InventoryManager.h"

#include "core/settings/AttributeSettings.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"
#include "ui/toolkit/Panels.h"

namespace Vesk {
namespace {

bool IsWorthListing(PlayerEntity& hero, AttributeType type) {
    const AttributeSettings& settings = *AttributeSettings::Instance();
    const AttributeCategory category = settings.GetAttributeCategory(type);
    const int value = hero.GetAttributeValue(type);
    // Zero hides even a stat that is marked AlwaysShow. Otherwise, with a base of 5, a value of 7
    // is listed, while a value of 5 is listed only under AlwaysShow.
    if (settings.IsBaseStat(type) || category == AttributeCategory::NeverShow || value == 0) return false;
    return category == AttributeCategory::AlwaysShow || value != hero.GetAttribute(type).BaseValue;
}

} // namespace

void InventoryManager::Activate() {
    const auto& hero = RunInventory::Instance()->CurrentPlayer;
    // RefreshCharacterStats uses the hero unchecked, so without one the screen must stay closed.
    if (!hero) return;
    ShowCenterScreen(*this);
    CharacterSprite->Initialize(hero->PlayerStats(), false, 0, UIEntitySpriteController::SavedSkin, false);
    RefreshCharacterStats();
    CloseItem();
}

void InventoryManager::Deactivate() { HideOffscreen(*this); }

void InventoryManager::RefreshCharacterStats() {
    using enum AttributeType;
    PlayerEntity& hero = *RunInventory::Instance()->CurrentPlayer;
    std::string stats;
    const auto list = [&stats](AttributeType type, int value) {
        stats += "• " + Attribute::GetValueString(type, value, false) + "\n";
    };

    // These eight come first in a fixed order and skip IsWorthListing, so they are listed even at
    // 0.
    list(Health, hero.MaxHealth());
    list(Recovery, hero.Recovery());
    list(BaseShield, hero.MaxShield());
    list(Mana, hero.MaxMana());
    for (const AttributeType type : {StartingMana, ManaRegen, CardsPerTurn, MaxHandSize})
        list(type, hero.GetAttribute(type).Value());
    for (int index = 0; index < CountOf<AttributeType>; ++index) {
        const auto type = static_cast<AttributeType>(index);
        if (IsWorthListing(hero, type)) list(type, hero.GetAttributeValue(type));
    }
    CharacterName->SetText(hero.GetName());
    CharacterStats->SetText(stats);
}

void InventoryManager::ShowEquipmentItem(int itemType) {
    // Both kinds count their slots from 0, so the other kind's mark is cleared before this one is
    // compared.
    trinketShown = NoSlot;
    ToggleItem(RunInventory::Instance()->Equipments[static_cast<ItemSlot>(itemType)], itemType, equipmentShown);
}

void InventoryManager::ShowTrinketItem(int trinketNumber) {
    equipmentShown = NoSlot;
    ToggleItem(RunInventory::Instance()->Trinkets.at(trinketNumber), trinketNumber, trinketShown);
}

void InventoryManager::ToggleItem(const ItemPtr& item, int slot, int& shown) {
    if (slot == shown) return CloseItem();
    // An empty slot leaves the box as it is.
    if (!item) return;
    UIItemBoxContainer->SetActive(true);
    ItemDescriptionPanel->Refresh(item, false, true);
    // This writes through to the caller's field, which the next press is compared with.
    shown = slot;
}

void InventoryManager::CloseItem() {
    trinketShown = equipmentShown = NoSlot;
    UIItemBoxContainer->SetActive(false);
}

} // namespace Vesk
