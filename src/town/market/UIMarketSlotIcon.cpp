/*
 * Shows one market slot, either as a locked crate or as goods with a price, and sells what it
 * holds. Item turns the slot's index into the offered item or NONE, and the other methods start
 * from that answer, so the slot keeps no copy of its own. BuyItem pays, records the purchase in
 * the profile and raises the shared event, upon which the panel calls Refresh on all the slots.
 * HandleClicked places the panel's one shared description box beside the slot.
 */
#include "town/market/UIMarketSlotIcon.h"

#include "app/audio/AudioManager.h"
#include "core/ExtensionMethods.h"
#include "core/ResourcesManager.h"
#include "core/Utils.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "core/settings/UISettings.h"
#include "engine/ui/ParticleSystem.h"
#include "rules/items/Trinket.h"
#include "town/BuildingLooks.h"
#include "town/Purse.h"
#include "town/market/UIMarketPanel.h"
#include "ui/combat/items/UIItemDescriptionPanel.h"
#include "ui/toolkit/effects/Motions.h"

namespace Vesk {

Event<> UIMarketSlotIcon::OnItemPurchased;

namespace {

// Every purchase makes the next one dearer, whatever it is.
int CurrentPrice() {
    const auto& prices = ProgressionSettings::Instance()->MarketItemsCost;
    // The number of purchases picks the price, and the last price holds from there on. With three
    // prices, no purchase reads index 0, two read index 2, and five still read index 2. The list
    // must not be empty, since its size less one would wrap round.
    return prices.at(std::min(SaveLoad::Data().PurchasedMarketBonuses.size(), prices.size() - 1));
}

// Null for any item but StartingTrinket, and for that one too when the stored id matches no
// trinket. Callers have to allow for null: Refresh falls back to the general sprite and
// HandleClicked closes the description.
const TrinketItemData* TrinketOf(MarketItem item) {
    const auto& trinkets = ResourcesManager::Instance()->TrinketData;
    const auto found = trinkets.find(SaveLoad::Data().MarketTrinketOptionId);
    return item == MarketItem::StartingTrinket && found != trinkets.end() ? found->second : nullptr;
}

void HideDescription() { UIMarketPanel::Instance()->ItemDescription().Close(); }

} // namespace

void UIMarketSlotIcon::BuildLayout() {
    Self(*this).Named(Format("MarketSlot{0}", _Index)).Size(286, 470).With<Image>(Sprite("town/market/shelf"));
    _Goods = Box(*this).Fill();
    auto display = Pressable(_Goods, "Item", [this] { HandleClicked(); }).Size(220, 170).Anchor(Top, 0, -22);
    display->Silent = true;
    // Away from mobile, hovering does what a press does, and leaving the item closes the
    // description again.
    if (!Utils::IsMobile()) {
        display->OnHoverEnterEvent.Add([this] { HandleClicked(); });
        display->OnHoverExitEvent.Add(HideDescription);
    }
    Glow(display->Face, Colors::Gold.WithAlpha(0.4f), 260);
    _ItemImage = Picture(display->Face).Size(128).With<Hover>(4, 1.5f, 0.3f);
    _ItemNameText = Heading(_Goods).Width(246).Anchor(Top, 0, -214);
    _ItemNameText->Style.Size = 27;
    _ItemDescriptionText = Paragraph(_Goods).Size(240, 112).Anchor(Top, 0, -262);
    _ItemDescriptionText->Style.Size = 23;
    _BuyButton = PriceButton(_Goods, "Buy", _ItemCostText, [this] { BuyItem(); }).Anchor(Bottom, 0, 20);
    // A bought slot keeps its button, greyed, and says so where the price stood.
    _PurchasedText = Label(_BuyButton, "UI Town/Market_Purchased").Fill({.Left = 12, .Right = 12}).Tint(Colors::Good);
    _Sparks = StarBurst(display);

    _LockedPanel = Box(*this, "Locked").Fill();
    Picture(_LockedPanel, Sprite("town/market/crate")).Anchor(Top, 0, -52);
    Paragraph(_LockedPanel, "UI Town/Market_Locked").Size(220, 120).At(0, -90).Tint(Colors::Muted)->Style.Size = 24;
}

MarketItem UIMarketSlotIcon::Item() const {
    const SaveData& profile = SaveLoad::Data();
    // Slots open in order of index. With two slots bought, indices 0 and 1 hold goods while 2, 3
    // and 4 give NONE. An open slot needs an offer that reaches its index, which
    // UIMarketPanel::Start sees to.
    const bool isUnlocked = _Index < profile.MarketUpgrades[Index(MarketUpgrade::ItemSlots)];
    return isUnlocked ? profile.CurrentMarketOptions.value().at(_Index) : MarketItem::NONE;
}

void UIMarketSlotIcon::Refresh() {
    const MarketItem item = Item();
    _LockedPanel->SetActive(item == MarketItem::NONE);
    _Goods->SetActive(item != MarketItem::NONE);
    if (item == MarketItem::NONE) return;

    const std::string term = Format("UI Town/Market_Item_{0}", NameOf(item));
    const TrinketItemData* trinket = TrinketOf(item);
    _ItemNameText->SetTerm(term + "_Name");
    _ItemImage->Sprite = trinket ? trinket->Icon : UISettings::Instance()->MarketItemsSprites[item];
    _ItemDescriptionText->SetText(Translate(term + "_Description", trinket ? trinket->ItemName() : ""));
    const bool isBought = SaveLoad::Data().HasBought(item);
    _PurchasedText->SetActive(isBought);
    // Switches off the parent of the price text, so that what surrounds the number goes with it
    // and leaves room for the purchased label.
    _ItemCostText->Node().Parent()->SetActive(!isBought);
    _BuyButton->Interactable = !isBought && CanAfford(CurrentPrice());
    ShowPrice(*_ItemCostText, CurrentPrice());
}

void UIMarketSlotIcon::BuyItem() {
    const MarketItem item = Item();
    // Paying comes last among the checks, so no money is taken for a locked slot or for a bonus
    // already owned.
    if (item == MarketItem::NONE || SaveLoad::Data().HasBought(item) || !TryPay(CurrentPrice())) return;
    SaveLoad::Data().PurchasedMarketBonuses.push_back(item);
    _Sparks->Restart();
    PlayUISound(AudioClip("effects/purchase"));
    // Raised after the purchase is in the profile, because the listeners read the new price and
    // the bought state from there.
    OnItemPurchased.Invoke();
}

void UIMarketSlotIcon::HandleClicked() {
    const TrinketItemData* trinket = TrinketOf(Item());
    // The description box is shared by all the slots, so one without a trinket closes whatever
    // another has left open.
    if (!trinket) return HideDescription();
    UIItemDescriptionPanel& description = UIMarketPanel::Instance()->ItemDescription();
    description.SetActive(true);
    description.Refresh(MakeShared<Trinket>(trinket), false, true);
    const Rect slot = Node().WorldBounds();
    // Half of both widths together puts the box edge to edge with the slot: for a slot 286 wide
    // and a box 400 wide, the centres lie 343 apart. A slot right of the middle gets the box on
    // its left, any other on its right.
    const float aside = (slot.Width() + UIItemDescriptionPanel::BoxSize.X) / 2;
    description.Node().SetPosition(slot.Center() + Vec2{slot.Center().X > 0 ? -aside : aside, 0});
}

} // namespace Vesk
