/*
 * Passes the touches on a trinket's icon to a card view, which holds the trinket's card from the
 * moment the pointer arrives. Refresh has to come first, as it makes the card that OnPointerEnter
 * hands over. When a drag ends, the view tells whether the card was played: then the icon is
 * spent, otherwise the card is sent back.
 */
#include "ui/combat/items/UIActiveTrinket.h"

#include "combat/CombatManager.h"
#include "core/Utils.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void UIActiveTrinket::BuildLayout() {
    Self(*this).Size(84);
    Glow(*this, Colors::Teal.WithAlpha(0.5f), 150);
    Make<Image>(*this, Sprite("ui/round")).Fill();
    _Image = Picture(*this).Fill(12);
    _DraggableCard = Make<UIDraggableCard>(*this, DraggableCardMode::TrinketCard);
}

void UIActiveTrinket::Refresh(TrinketPtr trinket) {
    // The card is made for the player of the current fight, so a fight must exist, and the trinket
    // must not be null.
    _Card = Card::Create(trinket->TrinketItemData->ActiveEffect, CombatManager::Instance()->Player);
    _Image->Sprite = trinket->TrinketItemData->Icon;
    // Drops the card of an earlier trinket from the view; the new one goes in at the next
    // OnPointerEnter.
    _DraggableCard->SetCurrentCard(nullptr);
}

void UIActiveTrinket::OnPointerEnter(Vec2 position) {
    TouchElement::OnPointerEnter(position);
    _DraggableCard->Activate();
    _DraggableCard->SetCurrentCard(_Card);
    _DraggableCard->OnPointerEnter(position, true);
}

void UIActiveTrinket::OnPointerExit(Vec2 position) {
    TouchElement::OnPointerExit(position);
    _DraggableCard->OnPointerExit(position);
}

void UIActiveTrinket::OnPointerDown(Vec2 position, PointerButton button) {
    if (!_IsHovered) OnPointerEnter(position); // a finger arrives without hovering
    _DraggableCard->OnPointerDown(position, button);
    // Cleared so that the next press enters again and hands the card over anew, even if no exit
    // came in between.
    _IsHovered = false;
}

void UIActiveTrinket::OnDrag(Vec2 position) { _DraggableCard->OnDrag(position); }

void UIActiveTrinket::OnEndDrag(Vec2 position) {
    if (Utils::IsMobile()) OnPointerExit(position);
    _DraggableCard->OnEndDrag(position);
    // Read after OnEndDrag, which has to handle the release first. A fading view means that the
    // card was played.
    if (_DraggableCard->IsFading()) return Spend();
    OnPointerExit(position); // a card that was not played goes back in
}

void UIActiveTrinket::Spend() {
    SetActive(false);
    CombatManager& combat = *CombatManager::Instance();
    // With two trinkets left, the first use lowers the count to 1 and the holder stays; the second
    // brings it to 0 and hides it.
    if (--combat.ActiveTrinketsCount <= 0) combat.TrinketHolder->SetActive(false);
}

} // namespace Vesk
