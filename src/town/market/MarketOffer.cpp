// What the market has on offer.
#include "core/ResourcesManager.h"
#include "core/profile/SaveLoad.h"
#include "rules/items/InventoryItemData.h"
#include "town/market/UIMarketPanel.h"

namespace Vesk {

namespace {

template <class T>
T TakeAny(std::vector<T>& candidates) {
    const auto drawn = candidates.begin() + Random::Range(0, int(candidates.size()));
    const T taken = *drawn;
    candidates.erase(drawn);
    return taken;
}

} // namespace

void UIMarketPanel::RerollMarketItems() {
    SaveData& profile = SaveLoad::Data();
    std::vector<MarketItem> items;
    for (int item = 1; item < int(MarketItem::COUNT); ++item) items.push_back(MarketItem(item));
    auto& offer = profile.CurrentMarketOptions.emplace();
    for (int slot = 0; slot < OfferSize; ++slot) offer.push_back(TakeAny(items));

    std::vector<int> trinkets;
    for (const auto& [id, trinket] : ResourcesManager::Instance()->TrinketData) {
        if (trinket->CanObtainInRun()) trinkets.push_back(id);
    }
    if (!trinkets.empty()) profile.MarketTrinketOptionId = TakeAny(trinkets);
}

} // namespace Vesk
