// What the market has on offer.
#include "core/RandomPicks.h"
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "rules/items/InventoryItemData.h"
#include "town/market/UIMarketPanel.h"

namespace Vesk {

// Replaces the old offer in the profile at once, and draws separately the one trinket that
// MarketItem::StartingTrinket will stand for.
void UIMarketPanel::RerollMarketItems() {
    SaveData& profile = SaveLoad::Data();
    std::vector<MarketItem> items;
    for (int item = 1; item < int(MarketItem::COUNT); ++item) items.push_back(MarketItem(item));
    auto& offer = profile.CurrentMarketOptions.emplace();
    for (int slot = 0; slot < OfferSize; ++slot) offer.push_back(TakeAtRandom(items));

    std::vector<int> trinkets;
    for (const auto& [id, trinket] : ResourcesManager::Instance()->TrinketData) {
        if (trinket->CanObtainInRun()) trinkets.push_back(id);
    }
    // With no trinket to choose from, the earlier id stays in the profile, and TrinketOf gives
    // null if that id is unknown.
    if (!trinkets.empty()) profile.MarketTrinketOptionId = PickAtRandom(trinkets);
}

} // namespace Vesk
