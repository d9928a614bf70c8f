/*
 * Starts or resumes a run from the saved data and answers how deep the hero is, by area or, in
 * rush mode, by map layer.
 */
#include "run/GameplayCoordinator.h"

#include "app/options/SettingsManager.h"
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "run/NavManager.h"
#include "run/mapscreen/MapNodeScript.h"

namespace Vesk {

void GameplayCoordinator::Start() {
    SettingsManager::Instance()->Initialize();
    MaxDepth = SaveLoad::Data().CurrentDepth;
    if (SaveLoad::Data().OngoingRun) {
        LoadOngoingRun();
    } else {
        StartNewRun();
    }
    NavManager::Instance()->RefreshDepthTooltips();
    NavManager::Instance()->Init();
}

int GameplayCoordinator::CurrentDepth() const { return GetLevel(CurrentArea); }

// With a MaxDepth of 3 and an area of level 1, this gives 2.
int GameplayCoordinator::EffectiveDepth() const { return MaxDepth - CurrentDepth(); }

int GameplayCoordinator::CurrentDepthIncludingRush() const {
    return SaveLoad::Data().RushMode ? GetRushModeEffectiveDepth() : CurrentDepth();
}

int GameplayCoordinator::GetRushModeEffectiveDepth() const {
    if (CurrentArea == AreaType::TheVortex) return CurrentDepth();
    const int layer = CurrentLayer();
    // Layer 4 gives 2 and layer 7 gives 3; any other layer, including the 0 without a node, gives
    // 1.
    if (IsAnyOf(layer, 3, 4, 5)) return 2;
    return IsAnyOf(layer, 6, 7) ? 3 : 1;
}

int GameplayCoordinator::CurrentLayer() const {
    return MapNodeScript::CurrentNode ? MapNodeScript::CurrentNode->MapNodeData().Layer : 0;
}

} // namespace Vesk
