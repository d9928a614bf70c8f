// Putting items into the run's slots and taking them out, with what that does to the hero's stats and health.
#include <stdexcept>

#include "core/ExtensionMethods.h"
#include "rewards/MetaInventory.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"

namespace Vesk {
namespace {

void CapHealth(Entity& hero) {
    // Passes the current health through the hero's own setter, then lowers the recoverable part to
    // its limit; that part is never raised here.
    hero.SetCurrentHealthDirectly(hero.CurrentHealth);
    hero.RecoverableHealth = std::min(hero.RecoverableHealth, hero.RecoverableHealthIgnoringRecovery());
}

// The hero's health before a change to its maximum.
struct HealthBefore {
    explicit HealthBefore(const Entity& hero) : Current(hero.CurrentHealth), Maximum(hero.MaxHealth()) {}

    // Multiplying first keeps a result that is whole from being rounded up past itself.
    float InProportionTo(int newMaximum) const { return static_cast<float>(Current) * newMaximum / Maximum; }

    int Current;
    int Maximum;
};

} // namespace

// The record copies the bonus, so that Revoke can undo it from the record alone, without the item.
RunInventory::GrantedBonus RunInventory::Grant(const BonusAttribute& bonus, int value) {
    Attribute& stat = CurrentPlayer->GetAttribute(bonus.AttributeType);
    return {bonus, bonus.IsPercentBased ? stat.AddPercentageValueBonus(value) : stat.AddFlatValueBonus(value)};
}

void RunInventory::Revoke(const GrantedBonus& granted) {
    Attribute& stat = CurrentPlayer->GetAttribute(granted.Bonus.AttributeType);
    // Flat and percentage bonuses are added and removed by separate calls, so a key has to go back
    // to its own kind.
    if (granted.Bonus.IsPercentBased) {
        stat.RemovePercentageValueBonus(granted.Key);
    } else {
        stat.RemoveFlatValueBonus(granted.Key);
    }
}

void RunInventory::RefreshDeckTargeting(AttributeType changed) {
    // Only these two attributes call for new card targeting, so other changes skip the walk
    // through the deck.
    if (!IsAnyOf(changed, AttributeType::MeleeIsCleave, AttributeType::MeleeIsRanged)) return;
    for (const CardPtr& card : CurrentDeck) card->RefreshTagsAndTargeting();
}

std::vector<ItemSlot> RunInventory::SlotsFor(ItemType type) {
    switch (type) {
        case ItemType::Outfit: return {ItemSlot::Outfit};
        case ItemType::Weapon: return {ItemSlot::Weapon};
        case ItemType::Accessory: return {ItemSlot::Accessory1, ItemSlot::Accessory2};
        // A type without slots, such as Trinket, fits nowhere, so EquipEquipment throws for it.
        default: return {};
    }
}

std::vector<ItemPtr> RunInventory::Carried(ItemType type) const {
    // Trinkets have no ItemSlot. They come from their own array, cut to the slots that the hero's
    // level has opened: at level 4, 2 + 1 = 3 of the 5.
    if (type == ItemType::Trinket)
        return {Trinkets.begin(), Trinkets.begin() + MetaInventory::Instance()->GetCurrentTrinketMax()};

    std::vector<ItemPtr> items;
    for (const ItemSlot slot : SlotsFor(type)) items.push_back(Equipments[slot]);
    return items;
}

void RunInventory::EquipTrinket(TrinketPtr trinket, int slot) {
    // Also checks the slot: its at() throws for a bad number before anything changes, which the
    // plain indexing below relies on.
    EmptyTrinketSlot(slot);
    for (const BonusAttribute& bonus : trinket->TrinketItemData->BonusAttributes) {
        _TrinketBonuses[slot].push_back(Grant(bonus, bonus.BonusValue()));
    }
    Trinkets[slot] = std::move(trinket);
    // Only now: swapping one health trinket for another must not cost any health.
    CapHealth(*CurrentPlayer);
}

void RunInventory::UnequipTrinket(int slot) {
    if (!Trinkets.at(slot)) return;
    EmptyTrinketSlot(slot);
    CapHealth(*CurrentPlayer);
}

void RunInventory::EmptyTrinketSlot(int slot) {
    // The stored list is swapped for an empty one first, so that no key can be revoked twice.
    for (const GrantedBonus& granted : std::exchange(_TrinketBonuses.at(slot), {})) Revoke(granted);
    Trinkets[slot] = nullptr;
}

void RunInventory::EquipEquipment(EquipmentPtr equipment, ItemSlot slot) {
    const ItemType type = equipment->EquipmentItemData->ItemType;
    if (!Contains(SlotsFor(type), slot)) {
        throw std::invalid_argument(fmt::format("Equiped an item ({}) in an invalid item slot ({}).", type, slot));
    }
    // Follows the slot check, so that a refused item leaves the old one worn. The old item's
    // effect on health is settled before the new bonuses count.
    UnequipEquipment(slot);
    Equipments[slot] = equipment;

    Entity& hero = *CurrentPlayer;
    for (const EquipmentItemDataTier& tier : equipment->OpenTiers()) {
        for (const BonusAttributeForEquipmentTiers& bonus : tier.BonusAttributes) {
            // Read before Grant can move the maximum, and anew for each bonus, since the one
            // before may have changed both numbers.
            const HealthBefore before(hero);
            _EquipmentBonuses[slot].push_back(Grant(bonus, bonus.GetScaledBonusValue(equipment->CurrentUpgrade)));
            RefreshDeckTargeting(bonus.AttributeType);
            if (bonus.AttributeType != AttributeType::Health) continue;
            // A percentage bonus keeps the hero's share of health: 33 of 80 with a new maximum of
            // 88 is 36.3, rounded up to 37. A negative flat bonus adds nothing here and leaves the
            // rest to CapHealth.
            hero.CurrentHealth = bonus.IsPercentBased ? CeilToInt(before.InProportionTo(hero.MaxHealth()))
                                                      : before.Current + std::max(0, bonus.BonusValue());
            CapHealth(hero);
        }
    }
}

void RunInventory::UnequipEquipment(ItemSlot slot) {
    for (const GrantedBonus& granted : std::exchange(_EquipmentBonuses[slot], {})) {
        Entity& hero = *CurrentPlayer;
        const HealthBefore before(hero);
        Revoke(granted);
        RefreshDeckTargeting(granted.Bonus.AttributeType);
        if (granted.Bonus.AttributeType != AttributeType::Health) continue;
        // Only a percentage bonus scales the health back; after a flat one it is merely capped.
        if (granted.Bonus.IsPercentBased) hero.CurrentHealth = RoundToInt(before.InProportionTo(hero.MaxHealth()));
        CapHealth(hero);
    }
    Equipments[slot] = nullptr;
}

void RunInventory::Unequip(int itemId) {
    // Ids of 0 or below are ignored. Equipment is tried only when no trinket matched.
    if (itemId > 0 && !UnequipFirstTrinket(itemId)) UnequipAllEquipment(itemId);
}

void RunInventory::Unequip(const ItemPtr& item) {
    // A null item stays null through both casts, so nothing happens.
    if (dynamic_cast<const Trinket*>(item.get())) UnequipFirstTrinket(item->ItemId());
    if (dynamic_cast<const Equipment*>(item.get())) UnequipAllEquipment(item->ItemId());
}

bool RunInventory::UnequipFirstTrinket(int itemId) {
    for (int slot = 0; slot < TrinketSlots; ++slot) {
        if (!Trinkets[slot] || Trinkets[slot]->ItemId() != itemId) continue;
        UnequipTrinket(slot);
        return true;
    }
    return false;
}

void RunInventory::UnequipAllEquipment(int itemId) {
    for (const ItemSlot slot : MembersOf<ItemSlot>()) {
        if (Equipments[slot] && Equipments[slot]->ItemId() == itemId) UnequipEquipment(slot);
    }
}

} // namespace Vesk
