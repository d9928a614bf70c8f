// Short cuts through a run, set from a test or a debugger. Each acts once, in the next frame, and clears itself.
#pragma once

#include "run/MapEvent.h"

namespace Vesk {

class CardData;
class CombatManager;
class GameplayCoordinator;

class RunSwitches {
public:
    AbstractScriptableEvent* _DEBUGNextEvent = nullptr;
    AreaType _DebugNextArea = AreaType::None;
    // These do nothing outside a fight.
    bool _DEBUGWinFight = false;
    bool _DEBUGDeal1000Damage = false;
    CardData* _DEBUGCreateCard = nullptr;
    bool _DEBUGGainAllTheMana = false;
    bool _DEBUGGottaGoFast = false;

    void Apply(GameplayCoordinator& run);

private:
    void ApplyToFight();

    MapEvent _MapEventNextArea{true};
};

} // namespace Vesk
