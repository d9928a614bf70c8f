// One area's encounters, events, music and scenery, and the pickers that fill its maps. The pickers draw from the
// map's seeded stream exactly once a call, even with one candidate or none: a seed must always give the same map.
#pragma once

#include <string>
#include <vector>

#include "core/content/Asset.h"
#include "core/enums/WorldEnums.h"
#include "core/settings/Soundtrack.h"

namespace Vesk {

class CombatEvent;
class NonCombatEventCanvas;
struct MapCreatorConfiguration;

struct AreaEventSettings : Asset {
    void ResetForNewMap();

    // Those that the chosen depth allows.
    std::vector<CombatEvent*> GetMiddleBosses() const;

    // Each gives null when nothing is eligible.
    CombatEvent* GetRandomCombatEncounter(int layer, int middleBossLayer, MapType encounterType) const;
    NonCombatEventCanvas* GetRandomRestEvent() const;
    // Repeats no event until all that fit have been used, which `allNCEused` reports.
    NonCombatEventCanvas* GetRandomNCE(int layer, int middleBossLayer, bool& allNCEused);

    // An index into BossEncounters, or -1, without a draw, when there is no end boss.
    // For the vortex it is two bits of the lowest five, which select elite encounters.
    int GetEndBossEncounterRandomIndex(SeededRandom& randomGenerator, bool vortex) const;

    std::vector<CombatEvent*> CommonEncounters;
    std::vector<CombatEvent*> EliteEncounters;
    std::vector<CombatEvent*> BossEncounters;                         // middle bosses and end bosses
    std::vector<Soundtrack> Soundtracks = std::vector<Soundtrack>(6); // the first is the map's
    std::vector<std::string> BackLayerPrefabLocations;
    std::vector<std::string> FrontLayerPrefabLocations;
    std::vector<NonCombatEventCanvas*> RestEvents;
    std::vector<NonCombatEventCanvas*> NonCombatEvents;
    float RestMaxHPHealPercentage = 0.25f;
    std::string MapPrefabLocation;
    std::string NCEBackgroundSpriteLocation;
    const MapCreatorConfiguration* MapConfigLong = nullptr;
    const MapCreatorConfiguration* MapConfigShort = nullptr;

    std::vector<std::string> AlreadyUsedNCE; // saved with the run

    RECORD_FIELDS(AreaEventSettings, CommonEncounters, EliteEncounters, BossEncounters, Soundtracks,
                  BackLayerPrefabLocations, FrontLayerPrefabLocations, RestEvents, NonCombatEvents,
                  RestMaxHPHealPercentage, MapPrefabLocation, NCEBackgroundSpriteLocation, MapConfigLong,
                  MapConfigShort);
};

} // namespace Vesk
