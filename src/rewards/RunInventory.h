// The state of the run being played: the hero, the deck and the pool that rewards draw from, currencies, items and
// whatever else lasts from one fight to the next.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "core/Prelude.h"
#include "core/Singleton.h"
#include "core/enums/EnumArray.h"
#include "core/profile/GlobalCombatAppliedEffect.h"
#include "rules/items/Equipment.h"
#include "rules/items/Trinket.h"

namespace Vesk {

class PlayerEntity;

class RunInventory : public Singleton<RunInventory> {
public:
    static constexpr int TrinketSlots = 5;

    Event<int> OnCardbackSet;

    Shared<PlayerEntity> CurrentPlayer;
    std::vector<CardPtr> CurrentDeck;
    std::vector<CardPtr> CurrentPool;
    std::map<AttributeType, int> AttributeBonuses; // Add to it with `AddAttributeBonus`.
    EnumArray<Currency, std::int64_t> Currencies{};
    EnumArray<MarketItem, int> MarketBonusItemsCount{};
    EnumArray<ItemSlot, EquipmentPtr> Equipments;
    std::array<TrinketPtr, TrinketSlots> Trinkets;
    int Energy = 0; // Toward the next offer of items.
    int QuestsCompletedThisRun = 0;
    bool HasRested = false;
    std::vector<GlobalCombatAppliedEffect> GlobalCombatAppliedEffects;
    int CurrentCardback = 0;
    bool Quickplay = false; // Rewards draw from every unlocked card, not from a pool that the player built.

    std::int64_t& Gold() { return Currencies[Currency::Gold]; }
    std::int64_t& Experience() { return Currencies[Currency::Experience]; }
    std::int64_t& Aether() { return Currencies[Currency::AetherMat]; }
    std::int64_t& Gems() { return Currencies[Currency::Gems]; }

    // Readies the inventory and the item piles for a new or resumed run.
    void Initialize();
    void ResetRunInventory();
    void ResetPlayer() { CurrentPlayer = nullptr; }

    // Takes the hero, builds the deck and the pool, and gives the hero its stats at full health.
    void SetCurrentPlayer(Shared<PlayerEntity> player, bool addStartingDeck);
    void RefreshCardback();
    int HeroLevel() const;

    // A bonus to Health heals or hurts by as much.
    void AddAttributeBonus(AttributeType type, int value);
    // A status that is already listed lasts longer instead of being listed twice.
    void AddAppliedEffect(const GlobalCombatAppliedEffect& effect);

    // ---- Item slots (RunInventoryItems.cpp)

    // Where equipment of that type is worn.
    static std::vector<ItemSlot> SlotsFor(ItemType type);
    // What each open slot for that type holds; an empty pointer for a free one.
    std::vector<ItemPtr> Carried(ItemType type) const;

    void EquipTrinket(TrinketPtr trinket, int slot);
    // Throws std::invalid_argument if the item does not belong in the slot.
    void EquipEquipment(EquipmentPtr equipment, ItemSlot slot);
    void UnequipTrinket(int slot);
    void UnequipEquipment(ItemSlot slot);
    // Takes away one trinket of that id or, if there is none, all such equipment.
    void Unequip(int itemId);
    void Unequip(const ItemPtr& item);

private:
    // A bonus that a held item has given the hero, and the key that takes it back.
    struct GrantedBonus {
        BonusAttribute Bonus;
        int Key = 0;
    };
    using GrantedBonuses = std::vector<GrantedBonus>;

    GrantedBonus Grant(const BonusAttribute& bonus, int value);
    void Revoke(const GrantedBonus& granted);
    void EmptyTrinketSlot(int slot);
    bool UnequipFirstTrinket(int itemId);
    void UnequipAllEquipment(int itemId);
    void RefreshDeckTargeting(AttributeType changed);

    EnumArray<ItemSlot, GrantedBonuses> _EquipmentBonuses;
    std::array<GrantedBonuses, TrinketSlots> _TrinketBonuses;
};

} // namespace Vesk
