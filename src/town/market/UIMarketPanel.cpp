/*
 * Lays out the market screen and keeps its slots in step with the profile. Start makes sure there
 * is a full offer before the slots read it, and listens for sales and upgrades so that the whole
 * screen is redrawn after either. Open shows the screen and refreshes it; Close returns to
 * whichever screen the player came from and saves the profile.
 */
#include "town/market/UIMarketPanel.h"

#include "core/profile/SaveLoad.h"
#include "run/portal/UIPortalMapRings.h"
#include "town/BuildingLooks.h"
#include "town/forge/UIUpgradePanel.h"
#include "town/heroes/UIChooseCharacterScreen.h"
#include "town/hub/TownScreenCoordinator.h"
#include "town/market/UIMarketSlotIcon.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"

namespace Vesk {

void UIMarketPanel::BuildLayout() {
    const auto market = Interior(*this, Building::Market, [this] { Close(); });
    Wallet(market.Root);
    Make<Image>(market.Body, Sprite("town/market/awning"), ImageFit::Tile).Size(1600, 110).Anchor(Top, 0, 76);

    auto shelves = Box(market.Body, "Shelves").Size(1500, 470).Anchor(Top, 0, -50).Row(Spacing::Normal);
    for (int i = 0; i < OfferSize; ++i) _Icons.push_back(Make<UIMarketSlotIcon>(shelves, i));
    Caption(market.Body, "UI Town/Market_Hint").Width(1300).Anchor(Bottom, 0, 138).Tint(Colors::Parchment);
    _SlotsUpgrade = Make<UIUpgradePanel>(market.Body).Size(1000, 120).Anchor(Bottom, 0, 4);
    _Farewell = Heading(market.Body, "UI Town/Market_Farewell").Width(1000).Anchor(Bottom, 0, 40);
    Picture(market.Body, Sprite("town/market/wares")).Anchor(BottomLeft, -10, -16);
    Picture(market.Body, Sprite("town/market/wares")).Anchor(BottomRight, 10, -16);
    _ItemDescription = Make<UIItemDescriptionPanel>(market.Root).Inactive();
    StartParked(*this);
}

void UIMarketPanel::Start() {
    const auto& offer = SaveLoad::Data().CurrentMarketOptions;
    // The slots read the offer by index, so a missing one or one with fewer than five items, say
    // four, is drawn anew.
    if (!offer || offer->size() < OfferSize) RerollMarketItems();
    // A purchase raises the next price and an upgrade can open a slot, so either event refreshes
    // all the slots and not just the one that was used.
    for (Event<>* sale : {&UIUpgradePanel::OnUpgraded, &UIMarketSlotIcon::OnItemPurchased}) {
        sale->Add(this, [this] {
            RefreshSlots();
            RefreshIcons();
        });
    }
}

void UIMarketPanel::Open() {
    _ItemDescription->SetActive(false);
    ShowCenterScreen(*this);
    RefreshSlots();
    RefreshIcons();
}

void UIMarketPanel::RefreshSlots() {
    // The upgrade row has to be refreshed first, because the farewell takes its cue from whether
    // that row is still active.
    _SlotsUpgrade->Refresh(MarketUpgrade::ItemSlots);
    _Farewell->SetActive(!_SlotsUpgrade->IsActive());
}

void UIMarketPanel::RefreshIcons() {
    for (const auto& slot : _Icons) slot->Refresh();
}

void UIMarketPanel::Close() {
    HideOffscreen(*this);
    const auto& town = TownScreenCoordinator::Instance();
    if (town->IsInTown()) {
        town->ShowButtons();
    } else if (town->IsAtPortal()) {
        UIPortalMapRings::Instance()->RefreshGlows();
        ShowCenterScreen(UIPortalMapRings::Instance());
    } else {
        UIChooseCharacterScreen::Instance()->RefreshMarketGlow();
        ShowCenterScreen(UIChooseCharacterScreen::Instance());
    }
    // BuyItem records a purchase in the profile without saving it, so leaving the market writes it
    // out.
    SaveLoad::Save();
}

} // namespace Vesk
