/*
 * Decides which areas may be offered, from the adventures completed and the one now running, and
 * draws among them at random.
 */
#include "run/portal/PortalAreas.h"

#include "core/Prelude.h"
#include "core/RandomPicks.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"

namespace Vesk {

bool IsAreaUnlocked(AreaType area) {
    if (area == AreaType::BatteredRamparts) return SaveLoad::Data().HasCompleted(AdventureType::RampartsUnlock);
    if (area == AreaType::CrystalValley) return SaveLoad::Data().HasCompleted(AdventureType::ValleyUnlock);
    return true;
}

bool IsAreaAllowed(AreaType area) {
    if (area == AreaType::None) return true;
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    return IsAreaUnlocked(area) && !(adventure && HasFlag(adventure->PreventAreas, area));
}

AreaType PickEitherArea(AreaType usual, AreaType other) {
    // Tested first, so the usual area is also the answer when neither is allowed.
    if (!IsAreaAllowed(other)) return usual;
    if (!IsAreaAllowed(usual)) return other;
    return Random::Range(0, 2) == 0 ? usual : other;
}

AreaType PickRushArea() {
    using enum AreaType;
    std::vector areas{MushroomForest, MonsterPrairie, FetidMarsh, BatteredRamparts, CrystalValley};
    // Three of the five need no unlocking, so the list cannot run empty. Adventure bans are not
    // consulted here; the portal offers rush mode only outside adventures.
    std::erase_if(areas, std::not_fn(IsAreaUnlocked));
    return PickAtRandom(areas);
}

} // namespace Vesk
