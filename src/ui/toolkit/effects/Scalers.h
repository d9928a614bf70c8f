// Components that size their node to the player's options or to the window.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

// Scales its node by the interface-size option.
class ScalingChangerPerPlatform : public Component {
public:
    ScalingChangerPerPlatform(float scaleForComputers, float scaleForPhones)
        : _ScaleForComputers(scaleForComputers), _ScaleForPhones(scaleForPhones) {}

    // A sliced image whose border is divided by one of the two ratios.
    Ref<Image> ImageChangePixelRatio;
    float PixelRatioForComputers = 1;
    float PixelRatioForPhones = 1;

    void RefreshSize();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _ScaleForComputers;
    float _ScaleForPhones;
};

// Follows changes of its parent's size, up to a limit.
class ResolutionScaler : public Singleton<ResolutionScaler> {
public:
    ResolutionScaler(float maxWidth, float maxHeight) : MaxWidth(maxWidth), MaxHeight(maxHeight) {}

    const float MaxWidth;
    const float MaxHeight;

    float CurrentScreenWidth() const { return Node().Parent()->Size().X; }
    float CurrentScreenHeight() const { return Node().Parent()->Size().Y; }

protected:
    void Awake() override { _PreviousSize = Node().Parent()->Size(); }
    void Update() override;

private:
    Vec2 _PreviousSize;
};

} // namespace Vesk
