#include "rewards/Scenery.h"

#include "core/settings/GameplayEventSettings.h"
#include "engine/animation/Clip.h"
#include "engine/ui/ParticleSystem.h"
#include "run/GameplayCoordinator.h"
#include "ui/toolkit/Theme.h"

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
    _Picture->Sprite = hasOwn ? Sprite(area->NCEBackgroundSpriteLocation) : Sprite("rewards/wayside");
}

Widget<Node> Sunburst(Parent parent, Color color, float size) {
    constexpr float SecondsPerTurn = 60;
    auto burst = Box(parent, "Sunburst").Size(size).OutsideLayout();
    Glow(burst, color.WithAlpha(color.A * 0.7f), size * 0.85f);
    auto rays = Picture(burst, Sprite("rewards/rays")).Fill().Tint(color);
    auto player = rays.Add<ClipPlayer>();
    player->Define("Turn", SecondsPerTurn).Rotation(rays, {{0, 0}, {SecondsPerTurn, -360, Ease::Linear}}).Looping();
    player->PlaysOnEnable = true;
    return burst;
}

} // namespace Vesk
