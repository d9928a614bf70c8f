/*
 * Loads one shared object per catalogue item and deals item rewards from two shuffled piles.
 * PrepareBeforeRunInventory fills the piles with what RunInventory does not hold, so the run's
 * slots must be in their starting state by then. GetRandomItemReward calls DealItem for one item
 * at a time, which takes from the end of a pile and rebuilds an empty pile from the slots as they
 * are at that moment.
 */
#include "rewards/MetaInventory.h"

#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "rewards/RunInventory.h"

namespace Vesk {
namespace {

constexpr int TrinketChance = 60;
constexpr int TrinketChanceWithFullSlots = 30;

template <class Item, class Slots>
std::vector<Item> Findable(std::vector<Item> items, const Slots& slots) {
    // Free slots are null pointers and match nothing. The list came in by value, so the
    // catalogue's own list stays whole.
    std::erase_if(items, [&](const Item& item) {
        const auto isThisItem = [&](const Item& held) { return held && held->ItemId() == item->ItemId(); };
        return !item->GetItemData()->CanObtainInRun() || std::ranges::any_of(slots, isThisItem);
    });
    return items;
}

template <class Item>
Item TakeLast(std::vector<Item>& pile) {
    // The pile must not be empty; DealItem refills an empty one before it calls this.
    Item item = std::move(pile.back());
    pile.pop_back();
    return item;
}

bool OffersTypeOf(const std::vector<ItemPtr>& offer, const EquipmentPtr& equipment) {
    return std::ranges::any_of(offer, [&](const ItemPtr& item) {
        const auto* offered = dynamic_cast<const Equipment*>(item.get());
        return offered && offered->EquipmentItemData->ItemType == equipment->EquipmentItemData->ItemType;
    });
}

} // namespace

void MetaInventory::PrepareBeforeRunInventory() {
    if (AllItems.empty()) LoadAllItems();
    ShuffleEquipment();
    ShuffleTrinkets();
}

void MetaInventory::LoadAllItems() {
    const ResourcesManager& catalogue = *ResourcesManager::Instance();
    AllEquipments.clear();
    AllTrinkets.clear();
    for (const auto& [id, data] : catalogue.EquipmentData) AllEquipments.push_back(MakeShared<Equipment>(data));
    for (const auto& [id, data] : catalogue.TrinketData) AllTrinkets.push_back(MakeShared<Trinket>(data));
    AllItems.assign(AllEquipments.begin(), AllEquipments.end());
    AllItems.insert(AllItems.end(), AllTrinkets.begin(), AllTrinkets.end());
}

void MetaInventory::ShuffleEquipment() {
    ShuffledEquipmentsForARun = Findable(AllEquipments, RunInventory::Instance()->Equipments);
    Shuffle(ShuffledEquipmentsForARun);
}

void MetaInventory::ShuffleTrinkets() {
    ShuffledTrinketsForARun = Findable(AllTrinkets, RunInventory::Instance()->Trinkets);
    Shuffle(ShuffledTrinketsForARun);
}

ItemPtr MetaInventory::FindItem(int itemId) const {
    const auto item = std::ranges::find(AllItems, itemId, &InventoryItem::ItemId);
    return item == AllItems.end() ? nullptr : *item;
}

int MetaInventory::GetCurrentTrinketMax() const {
    constexpr int LevelsPerSlot = 3;
    const int level = RunInventory::Instance()->HeroLevel();
    // Integer division opens a slot every third level: level 7 gives 2 + 2 = 4, and from level 9
    // on the cap of 5 holds.
    return std::min(StartingTrinketSlots + level / LevelsPerSlot, RunInventory::TrinketSlots);
}

std::vector<ItemPtr> MetaInventory::GetRandomItemReward(int amount) {
    std::vector<ItemPtr> offer;
    while (std::ssize(offer) < amount) {
        ItemPtr item = DealItem(offer);
        if (!item) break;
        offer.push_back(std::move(item));
    }
    return offer;
}

ItemPtr MetaInventory::DealItem(const std::vector<ItemPtr>& offer) {
    const RunInventory& run = *RunInventory::Instance();
    const auto isNewType = [&](const EquipmentPtr& equipment) { return !OffersTypeOf(offer, equipment); };
    // Tests the whole catalogue and not the pile, which may be down to types that are on offer. A
    // findable new type means that a refill brings one up, so the loop below can end.
    const bool hasEquipment = std::ranges::any_of(Findable(AllEquipments, run.Equipments), isNewType);
    const bool hasTrinket = !ShuffledTrinketsForARun.empty() || !Findable(AllTrinkets, run.Trinkets).empty();
    if (!hasEquipment && !hasTrinket) return nullptr;

    const int trinketsHeld = RunInventory::TrinketSlots - std::ranges::count(run.Trinkets, TrinketPtr());
    // With a chance of 60, rolls of 0 to 59 give a trinket and 60 to 99 equipment, as long as both
    // kinds are left.
    const int chance = trinketsHeld == GetCurrentTrinketMax() ? TrinketChanceWithFullSlots : TrinketChance;
    // Equipment of a type that is on offer already is dropped, and the kind of item is rolled anew.
    while (hasEquipment && (!hasTrinket || Random::Range(0, 100) >= chance)) {
        if (ShuffledEquipmentsForARun.empty()) ShuffleEquipment();
        if (EquipmentPtr equipment = TakeLast(ShuffledEquipmentsForARun); isNewType(equipment)) return equipment;
    }
    // Reached only when hasTrinket is true, so a refill here leaves at least one trinket to take.
    if (ShuffledTrinketsForARun.empty()) ShuffleTrinkets();
    return TakeLast(ShuffledTrinketsForARun);
}

} // namespace Vesk
