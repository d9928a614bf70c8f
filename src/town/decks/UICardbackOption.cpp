/*
 * Draws one card back as a tile and passes taps on to UICardbackSelector. The tile holds no more
 * than the id from its last Activate; selection, prices and unlocking are the selector's business,
 * which calls Activate again when something changes.
 */
#include "town/decks/UICardbackOption.h"

#include "core/settings/CardbackSettings.h"
#include "town/decks/UICardbackSelector.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void UICardbackOption::BuildLayout() {
    auto picture = Pressable(*this, "Picture", [this] { HandleIconTapped(); }).Fill();
    _Image = Make<Image>(picture->Face).Fill();
    _Frame = Make<Image>(picture->Face, Sprite("hero-select/tile-frame")).Fill(-6);
    _Tick = Picture(picture->Face, Sprite("ui/tick")).Anchor(TopRight, 14, 14);

    auto buy = IconButton(*this, CurrencyIcon(Currency::Gold), [this] { HandleBuyTapped(); }).Named("Buy");
    auto lock = IconButton(*this, Icon("padlock", "iron"), [this] { HandleLockedTapped(); }).Named("Lock");
    // Both buttons take the same spot, which works because Activate shows at most one of them.
    _BuyButton = buy.Size(72).Anchor(Bottom, 0, -18).Z(1);
    _LockedButton = lock.Size(72).Anchor(Bottom, 0, -18).Z(1);
}

void UICardbackOption::Activate(const CardbackData& cardback, bool isSelected) {
    _ID = cardback.ID;
    SetActive(true);

    const bool isLocked = !cardback.Unlocked();
    const bool isSold = cardback.UnlockCondition == CardBackUnlockCondition::Purchased;
    _Image->Sprite = cardback.Image;
    // Tiles are reused from page to page, so the grey is also set back to 0. A locked card back
    // that is for sale keeps its full colours and gets the buy button; other locked ones are
    // greyed and get the padlock.
    _Image->GreyAmount = isLocked && !isSold ? 0.6f : 0;
    _Frame->Color = isSelected ? Colors::Good : Color::White();
    _Tick->SetActive(isSelected);
    _BuyButton->SetActive(isLocked && isSold);
    _LockedButton->SetActive(isLocked && !isSold);
}

void UICardbackOption::HandleIconTapped() const { UICardbackSelector::Instance()->SelectCardback(_ID); }

void UICardbackOption::HandleBuyTapped() const { UICardbackSelector::Instance()->ShowBuyPanel(_ID); }

void UICardbackOption::HandleLockedTapped() const { UICardbackSelector::Instance()->ToggleUnlockTooltip(_ID); }

} // namespace Vesk
