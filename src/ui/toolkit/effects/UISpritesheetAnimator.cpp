/*
 * Shows the pictures of a folder in turn, loaded on enabling and unloaded on disabling, or the
 * image's original sprite when there are none.
 */
#include "ui/toolkit/effects/UISpritesheetAnimator.h"

#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/ui/Image.h"

namespace Vesk {

void UISpritesheetAnimator::BuildLayout() {
    _Image = Node().Get<Image>();
    _OriginalSprite = _Image->Sprite;
}

void UISpritesheetAnimator::OnEnable() {
    _AnimationTimer = _AnimationTickDuration;
    _SpriteIndex = 0;
    // In high-performance mode nothing is loaded, and the list is still empty since OnDisable
    // emptied it.
    if (!SaveLoad::Data().GetIsHighPerformance()) _Sprites = Sprite::InFolder(_SpriteSheet);
    _Image->Sprite = _Sprites.empty() ? _OriginalSprite : _Sprites.front();
}

void UISpritesheetAnimator::Update() {
    if (_Sprites.empty() || SaveLoad::Data().GetIsHighPerformance()) return;
    _AnimationTimer -= Time::Delta();
    // Moves on by at most one picture a frame; time beyond the tick is dropped, not carried over.
    if (_AnimationTimer >= 0) return;
    _AnimationTimer = _AnimationTickDuration;
    _SpriteIndex = (_SpriteIndex + 1) % _Sprites.size();
    _Image->Sprite = _Sprites[_SpriteIndex];
}

void UISpritesheetAnimator::OnDisable() {
    for (const Sprite& sprite : std::exchange(_Sprites, {})) sprite.Unload();
}

} // namespace Vesk
