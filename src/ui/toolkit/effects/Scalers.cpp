/*
 * Scales a node by the interface-size option, on enabling and at each change event, and lets
 * another follow its parent's size by polling it each frame, held to its limits.
 */
#include "ui/toolkit/effects/Scalers.h"

#include "app/options/SettingsManager.h"
#include "core/profile/SaveData.h"
#include "core/profile/SaveLoad.h"
#include "engine/ui/Image.h"

namespace Vesk {

void ScalingChangerPerPlatform::RefreshSize() {
    const bool isLarge = SaveLoad::Data().UseMobileUI;
    Node().SetScale(isLarge ? _ScaleForPhones : _ScaleForComputers);
    if (!ImageChangePixelRatio) return;
    // A pixel ratio of 2 gives a border scale of 0.5.
    ImageChangePixelRatio->BorderScale = 1 / (isLarge ? PixelRatioForPhones : PixelRatioForComputers);
}

void ScalingChangerPerPlatform::OnEnable() {
    if (const auto& options = SettingsManager::Instance()) {
        options->OnUISizeChangedEvent.Add(this, [this] { RefreshSize(); });
    }
    // Changes made while disabled were not heard, so the current option is applied here.
    RefreshSize();
}

void ScalingChangerPerPlatform::OnDisable() {
    if (SettingsManager::Exists()) SettingsManager::Instance()->OnUISizeChangedEvent.Remove(this);
}

void ResolutionScaler::Update() {
    const Vec2 size = Node().Parent()->Size();
    // The exchange stores the new size as it compares, so an unchanged parent costs no resize.
    if (std::exchange(_PreviousSize, size) == size) return;
    Node().SetSize({std::clamp(size.X, 0.0f, MaxWidth), std::clamp(size.Y, 0.0f, MaxHeight)});
}

} // namespace Vesk
