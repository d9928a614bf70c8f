/*
 * Shows the forge with one row for each ForgeUpgrade and refreshes them on opening. The rows
 * handle their own sales; closing brings back the town's buttons and saves the profile.
 */
#include "town/forge/UIForgePanel.h"

#include "core/profile/SaveLoad.h"
#include "engine/ui/ParticleSystem.h"
#include "town/BuildingLooks.h"
#include "town/forge/UIUpgradePanel.h"
#include "town/hub/TownScreenCoordinator.h"
#include "ui/toolkit/effects/ParticleEffects.h"

namespace Vesk {

void UIForgePanel::BuildLayout() {
    const auto forge = Interior(*this, Building::Forge, [this] { Close(); });
    Wallet(forge.Root);

    auto smithy = Picture(forge.Body, Sprite("town/forge/smithy")).Anchor(BottomLeft, -14, -16);
    PulsingGlow(smithy, Colors::Ember.WithAlpha(0.5f), 520, 5).At(0, -20);
    Embers(smithy, 160).At(0, -70).With<HiddenPlayParticleSystem>();

    auto rows = Box(forge.Body, "Upgrades").Fill({.Left = 450}).Column(6).StretchChildren();
    // Rows are added in the order of the enum, because Open finds an upgrade's row by its value.
    for (int i = 0; i < CountOf<ForgeUpgrade>; ++i) {
        _Upgrades.push_back(Make<UIUpgradePanel>(rows).Named(std::string(NameOf(ForgeUpgrade(i)))).Height(113));
    }
    StartParked(*this);
}

void UIForgePanel::Open() {
    ShowCenterScreen(*this);
    for (int i = 0; i < CountOf<ForgeUpgrade>; ++i) _Upgrades[i]->Refresh(ForgeUpgrade(i));
}

void UIForgePanel::Close() {
    HideOffscreen(*this);
    TownScreenCoordinator::Instance()->ShowButtons();
    // Saves after the visit, so the levels bought in the rows are written together.
    SaveLoad::Save();
}

} // namespace Vesk
