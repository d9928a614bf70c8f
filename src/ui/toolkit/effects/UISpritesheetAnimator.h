// Runs the image on its node through the pictures of a folder, over and over.
#pragma once

#include "core/Prelude.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

class UISpritesheetAnimator : public Component {
public:
    UISpritesheetAnimator(std::string folder, float tickDuration)
        : _SpriteSheet(std::move(folder)), _AnimationTickDuration(tickDuration) {}

protected:
    void BuildLayout() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    Wired<Image> _Image;
    std::string _SpriteSheet;
    float _AnimationTickDuration;
    float _AnimationTimer = 0;
    std::size_t _SpriteIndex = 0;
    std::vector<Sprite> _Sprites;
    Sprite _OriginalSprite;
};

} // namespace Vesk
