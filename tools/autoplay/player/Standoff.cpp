/*
 * Counts the looks in a row at which no shape on the field fell below its lowest recorded health
 * or vanished for the first time. Records outlast a shape's absence until Forget, so one that
 * comes back and goes again does not count as harmed by going.
 */
#include "autoplay/player/Standoff.h"

#include <set>

#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/Entity.h"

namespace Vesk::Autoplay {

void Standoff::Look(const BattlefieldPositions& field) {
    const bool isFirstLook = _Records.empty();
    bool isHarmed = false;
    std::set<Shape> present;
    for (const EntityPtr& entity : field.IterateAll().Entities()) {
        const Shape shape{entity->UIEntity.Get(), entity->Stats};
        present.insert(shape);
        const auto [record, isNew] = _Records.try_emplace(shape, Record{entity->CurrentHealth});
        // With a lowest health of 12, healing to 20 and falling to 15 is no harm; falling to 11
        // is.
        if (!isNew && entity->CurrentHealth < record->second.LowestHealth) {
            record->second.LowestHealth = entity->CurrentHealth;
            isHarmed = true;
        }
    }
    // Whoever is no longer there has died, or gone.
    for (auto& [shape, record] : _Records) {
        if (!present.contains(shape) && !std::exchange(record.HasGone, true)) isHarmed = true;
    }
    _TurnsWithoutHarm = isHarmed || isFirstLook ? 0 : _TurnsWithoutHarm + 1;
}

void Standoff::Forget() {
    _Records.clear();
    _TurnsWithoutHarm = 0;
}

} // namespace Vesk::Autoplay
