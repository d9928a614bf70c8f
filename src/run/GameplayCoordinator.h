// The coordinator of a run: it keeps the run's area and depth, and switches between the run's screens.
// While it exists, a run is being played.
#pragma once

#include "core/Singleton.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {

class AbstractScriptableEvent;
class UICardsDisplayer;

class GameplayCoordinator : public Singleton<GameplayCoordinator> {
public:
    static constexpr int FreshSeed = -1;

    // The level of the current area.
    int CurrentDepth() const;
    // How many areas are still to come.
    int EffectiveDepth() const;
    int CurrentDepthIncludingRush() const;
    int GetRushModeEffectiveDepth() const;
    int CurrentLayer() const;

    // Moves the run to the screen of the event. Start it on the coordinator, which outlives the screen being left.
    Routine Transition(AbstractScriptableEvent* nextEvent, int combatSeed = FreshSeed,
                       int combatMonsterSeed = FreshSeed, int combatWeatherSeed = FreshSeed,
                       int combatCreationSeed = FreshSeed, AreaType forceArea = AreaType::None);

    Wired<UICardsDisplayer> CardDisplayer;
    AreaType CurrentArea = AreaType::MushroomForest;
    int MaxDepth = 1;
};

} // namespace Vesk
