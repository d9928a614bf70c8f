// Watches whether a fight gets anywhere: whether anyone in it comes nearer to death from one of the hero's turns to
// the next.
#pragma once

#include <map>
#include <utility>

#include "core/Prelude.h"

namespace Vesk {
class BattlefieldPositions;
class EntityStatBlock;
class UIEntity;
} // namespace Vesk

namespace Vesk::Autoplay {

class Standoff {
public:
    // At the end of each of the hero's turns. Someone comes nearer to death when its health falls below its lowest in
    // the fight, or when it dies or leaves for the first time.
    void Look(const BattlefieldPositions& field);
    void Forget();
    int TurnsWithoutHarm() const { return _TurnsWithoutHarm; }

private:
    // A combatant may turn into another in its place, and back again: each shape that has stood in a place is
    // measured against what it went through there before, so that a round of shapes brings no one nearer to death.
    using Shape = std::pair<const UIEntity*, const EntityStatBlock*>;
    struct Record {
        int LowestHealth;
        bool HasGone = false;
    };

    std::map<Shape, Record> _Records;
    int _TurnsWithoutHarm = 0;
};

} // namespace Vesk::Autoplay
