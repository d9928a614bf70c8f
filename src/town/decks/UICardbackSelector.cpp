/*
 * Pages through the card backs, keeps the current selection and sells locked ones. A tile's tap
 * arrives in SelectCardback or ShowBuyPanel; a purchase runs from Buy through UnlockCardback and
 * ends in a normal selection. Close hands the result to the deck editor.
 */
#include "town/decks/UICardbackSelector.h"

#include "app/audio/AudioManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AudioSettings.h"
#include "core/settings/CardbackSettings.h"
#include "town/Purse.h"
#include "town/decks/UICardbackOption.h"
#include "town/decks/UIDeckEditor.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Switches.h"

namespace Vesk {
namespace {

constexpr int DefaultCardback = 0;

const CardbackData* FindCardback(int id) { return CardbackSettings::Instance()->GetCardbackData(id); }

} // namespace

// A deck whose card back is unknown or locked falls back on the default, not on the last deck's.
void UICardbackSelector::Open(int id) {
    ShowCenterScreen(*this);
    _UnlockObject->SetActive(false);
    HideBuyPanel();
    SelectCardback(DefaultCardback);
    SelectCardback(id);
}

void UICardbackSelector::Close() {
    HideOffscreen(*this);
    UIDeckEditor::Instance()->HandleCardbackChooserClosed(_CurrentlySelectedOption);
}

void UICardbackSelector::RefreshCardbacks() {
    const std::vector<CardbackData>& all = CardbackSettings::Instance()->CardbackData;
    std::size_t index = _CurrentPage * _Cardbacks.size();
    for (const auto& tile : _Cardbacks) {
        if (index < all.size()) {
            tile->Activate(all[index], all[index].ID == _CurrentlySelectedOption);
        } else {
            tile->SetActive(false);
        }
        ++index;
    }
    _PreviousPageButton->SetActive(_CurrentPage > 0);
    // The loop leaves index at the first entry of the next page. With 8 tiles and 20 card backs,
    // page 1 ends at 16 and has a successor, while page 2 ends at 24 and has none.
    _NextPageButton->SetActive(index < all.size());
}

void UICardbackSelector::TurnPage(int pages) {
    _CurrentPage += pages;
    _UnlockObject->SetActive(false);
    RefreshCardbacks();
}

void UICardbackSelector::SelectCardback(int id) {
    const CardbackData* cardback = FindCardback(id);
    if (!cardback || !cardback->Unlocked()) return;
    _CurrentlySelectedOption = id;
    _ChosenCardback->Sprite = cardback->Image;
    RefreshCardbacks();
}

void UICardbackSelector::ToggleUnlockTooltip(int id) {
    _UnlockText->SetText(FindCardback(id)->UnlockDescription());
    _UnlockToggle->Toggle();
}

// The id must exist in the settings, as those of the tiles do, since the result of the lookup is
// dereferenced. It is remembered for Buy, which runs on a later tap.
void UICardbackSelector::ShowBuyPanel(int id) {
    const CardbackData& cardback = *FindCardback(id);
    _BuyingCardbackId = id;
    ShowCenterScreen(_BuyObject);
    _BuyImage->Sprite = cardback.Image;
    ShowPrice(*_GoldText, cardback.GoldCost);
    ShowPrice(*_AetherText, cardback.AetherCost, Currency::AetherMat);
    _GoldBuyButton->Interactable = CanAfford(cardback.GoldCost);
    _AetherBuyButton->Interactable = CanAfford(cardback.AetherCost, Currency::AetherMat);
}

void UICardbackSelector::HideBuyPanel() { HideOffscreen(_BuyObject); }

void UICardbackSelector::Buy(Currency currency) {
    HideBuyPanel();
    const CardbackData& cardback = *FindCardback(_BuyingCardbackId);
    const int price = currency == Currency::Gold ? cardback.GoldCost : cardback.AetherCost;
    // The order matters: TryPay deducts the price at once, so a card back that is already unlocked
    // has to be ruled out before it.
    if (!cardback.Unlocked() && TryPay(price, currency)) UnlockCardback(cardback.ID);
}

// Expects the price to be paid already, so the one save stores the payment together with the
// purchase. The purchase is recorded before the selection because SelectCardback refuses anything
// locked.
void UICardbackSelector::UnlockCardback(int id) {
    SaveLoad::Data().PurchasedCardbacks.push_back(id);
    SaveLoad::Save();
    SelectCardback(id);
    PlayUISound(AudioSettings::Instance()->CardUpgradeCling);
}

} // namespace Vesk
