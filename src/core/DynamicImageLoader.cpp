/*
 * Borrows a counted sprite for the node's Image when enabled or shown, retries on updates while
 * shown, and returns it when hidden or disabled; _IsBorrowing pairs each loan with one return.
 */
#include "core/DynamicImageLoader.h"

#include "core/ResourcesManager.h"
#include "engine/ui/Image.h"

namespace Vesk {

void DynamicImageLoader::Awake() {
    _Image = Node().Get<Image>();
    _Image->Sprite = {};
}

void DynamicImageLoader::OnShown() {
    _IsShown = true;
    Fill();
}

void DynamicImageLoader::OnHidden() {
    _IsShown = false;
    Release();
}

void DynamicImageLoader::Update() {
    if (_IsShown) Fill();
}

void DynamicImageLoader::Fill() {
    if (!IsRunning() || _Image->Sprite) return;
    // If the image was emptied elsewhere, the old loan is still open and must be returned before
    // borrowing again.
    Release();
    _Image->Sprite = ResourcesManager::LoadDynamicSprite(_ImageLocation);
    _IsBorrowing = true;
}

void DynamicImageLoader::Release() {
    if (!std::exchange(_IsBorrowing, false)) return;
    if (_Image) _Image->Sprite = {};
    ResourcesManager::UnloadDynamicSprite(_ImageLocation);
}

} // namespace Vesk
