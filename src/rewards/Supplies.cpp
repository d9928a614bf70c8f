/*
 * Applies gains and losses of supplies, currency and health to the objects that keep them, and
 * refreshes the map or the market items when a supply count changes. Negative counts and amounts
 * are losses, which is how event choices charge rest supplies and gold.
 */
#include "rewards/Supplies.h"

#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/HitResult.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapIconsManager.h"

namespace Vesk::Supplies {

bool Holds(MarketItem item) { return RunInventory::Instance()->MarketBonusItemsCount[item] > 0; }

void Add(MarketItem item, int count) {
    if (item == MarketItem::RestSupplies) {
        MapIconsManager& map = *MapIconsManager::Instance();
        map.RemainingRests += count;
        map.SetMapButtonCount();
        map.Refresh();
    } else {
        RunInventory::Instance()->MarketBonusItemsCount[item] += count;
        NavManager::Instance()->RefreshMarketItems();
    }
}

void Credit(Currency currency, std::int64_t amount) {
    RunInventory::Instance()->Currencies[currency] += amount;
    SaveLoad::Data().Currencies[Index(currency)] += amount;
}

void Invigorate(int maxHealth, int healing) {
    RunInventory& run = *RunInventory::Instance();
    // The maximum goes first, so that the healing meets the raised one: 10 and 10 take a hero from
    // 50 of 80 to 70 of 90.
    if (maxHealth != 0) run.AddAttributeBonus(AttributeType::Health, maxHealth);
    if (healing != 0) run.CurrentPlayer->ModifyHealthDirectly(healing, HitResult::HealIgnoreRecovery, false, false);
}

} // namespace Vesk::Supplies
