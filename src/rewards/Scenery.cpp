/*
 * Builds the area backdrop and the sunburst from toolkit widgets. The backdrop's picture gets its
 * sprite from LateUpdate, and only when the run's area differs from the last one seen.
 */
#include "rewards/Scenery.h"

#include "core/settings/GameplayEventSettings.h"
#include "engine/ui/ParticleSystem.h"
#include "run/GameplayCoordinator.h"
#include "ui/toolkit/Theme.h"
#include "ui/toolkit/effects/Motions.h"

namespace Vesk {

void AreaBackdrop::BuildLayout() {
    Self(*this).Fill();
    _Picture = Backdrop(*this);
    Motes(*this);
}

void AreaBackdrop::LateUpdate() {
    const auto& run = GameplayCoordinator::Instance();
    if (!run || run->CurrentArea == _Area) return;
    _Area = run->CurrentArea;
    const AreaEventSettings* area = GameplayEventSettings::Instance()->GetAreaSetting(_Area);
    const bool hasOwn = area && !area->NCEBackgroundSpriteLocation.empty();
    // An area without settings, or without a picture of its own, gets the shared wayside sprite.
    _Picture->Sprite = hasOwn ? Sprite(area->NCEBackgroundSpriteLocation) : Sprite("rewards/wayside");
}

Widget<Node> Sunburst(Parent parent, Color color, float size) {
    constexpr float DegreesPerSecond = 6;
    auto burst = Box(parent, "Sunburst").Size(size).OutsideLayout();
    Glow(burst, color.WithAlpha(color.A * 0.7f), size * 0.85f);
    // At 6 degrees per second a full turn takes 60 seconds.
    Picture(burst, Sprite("rewards/rays")).Fill().Tint(color).With<Spinner>(-DegreesPerSecond);
    return burst;
}

} // namespace Vesk
