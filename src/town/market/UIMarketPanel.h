// The market, which sells bonuses for the next run.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class UIItemDescriptionPanel;
class UIMarketSlotIcon;
class UIUpgradePanel;

class UIMarketPanel : public Singleton<UIMarketPanel> {
public:
    static constexpr int OfferSize = 5;

    // Draws a new offer (MarketOffer.cpp). The caller saves the profile.
    static void RerollMarketItems();

    void Open();
    void Close();
    void RefreshSlots();
    void RefreshIcons();
    UIItemDescriptionPanel& ItemDescription() const { return *_ItemDescription; }

protected:
    void BuildLayout() override;
    void Start() override;

private:
    Wired<UIUpgradePanel> _SlotsUpgrade;
    // Takes the row's place once there is no slot left to buy.
    Wired<Engine::Node> _Farewell;
    Wired<UIItemDescriptionPanel> _ItemDescription;
    std::vector<Ref<UIMarketSlotIcon>> _Icons;
};

} // namespace Vesk
