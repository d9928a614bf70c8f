// Every item of the catalogue, and the two shuffled piles that a run's item rewards are dealt from.
#pragma once

#include <vector>

#include "core/Singleton.h"
#include "rules/items/Equipment.h"
#include "rules/items/Trinket.h"

namespace Vesk {

class MetaInventory : public Singleton<MetaInventory> {
public:
    static constexpr int StartingTrinketSlots = 2; // every hero's, whatever the level

    std::vector<ItemPtr> AllItems; // The equipment, then the trinkets.
    std::vector<EquipmentPtr> AllEquipments;
    std::vector<TrinketPtr> AllTrinkets;
    std::vector<EquipmentPtr> ShuffledEquipmentsForARun; // Both piles are dealt from the end.
    std::vector<TrinketPtr> ShuffledTrinketsForARun;

    void PrepareBeforeRunInventory();
    void LoadAllItems();
    // Each rebuilds its pile from the items that can be found and that the hero does not hold.
    void ShuffleEquipment();
    void ShuffleTrinkets();

    // Empty for an unknown id.
    ItemPtr FindItem(int itemId) const;
    // How many trinket slots the hero's level has opened.
    int GetCurrentTrinketMax() const;
    // An offer of items, with at most one piece of equipment of each type. It is short when the items run out.
    std::vector<ItemPtr> GetRandomItemReward(int amount);

private:
    ItemPtr DealItem(const std::vector<ItemPtr>& offer);
};

} // namespace Vesk
