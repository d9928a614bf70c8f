/*
 * Keeps an image in step with the card back chosen for the run. It looks up the current choice
 * whenever it is enabled or shown, and from Start on also listens for changes. Hiding drops the
 * sprite, which the next refresh sets again.
 */
#include "ui/combat/cards/UICardBack.h"

#include "core/settings/CardbackSettings.h"
#include "engine/ui/Image.h"
#include "rewards/RunInventory.h"

namespace Vesk {

void UICardBack::BuildLayout() {
    _Image = Node().Get<Image>();
    _Image->Fit = ImageFit::Contain;
}

void UICardBack::Start() {
    Refresh();
    if (!RunInventory::Exists()) return;
    RunInventory::Instance()->OnCardbackSet.Add(this, [this](int cardback) { HandleCardbackChanged(cardback); });
}

void UICardBack::Refresh() {
    HandleCardbackChanged(RunInventory::Exists() ? RunInventory::Instance()->CurrentCardback : 0);
}

void UICardBack::OnHidden() { _Image->Sprite = {}; }

void UICardBack::HandleCardbackChanged(int newCardback) {
    const CardbackData* cardback = CardbackSettings::Instance()->GetCardbackData(newCardback);
    // An id without data falls back to the default picture.
    _Image->Sprite = cardback ? cardback->Image : Sprite("card-backs/default");
}

} // namespace Vesk
