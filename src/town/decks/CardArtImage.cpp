/*
 * Keeps at most one card sprite on loan from ResourcesManager: Borrow returns the old one before
 * it loads the next, and a card set while the component is not running is just remembered until
 * OnEnable.
 */
#include "town/decks/CardArtImage.h"

#include "core/ResourcesManager.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

void CardArtImage::BuildLayout() {
    _Image = Backdrop(Box(*this).Fill(3));
    Make<Image>(*this, Sprite("decks/art-frame")).Fill();
}

void CardArtImage::SetCard(int id) {
    if (std::exchange(_Id, id) != id && IsRunning()) Borrow();
}

void CardArtImage::Borrow() {
    GiveBack();
    if (_Id != NoCard) _Image->Sprite = ResourcesManager::LoadCardSprite(_Id);
}

void CardArtImage::GiveBack() {
    if (_Image && _Image->Sprite) ResourcesManager::UnloadCardSprite(std::exchange(_Image->Sprite, {}));
}

} // namespace Vesk
