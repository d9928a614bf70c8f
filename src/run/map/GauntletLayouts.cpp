// The two maps that are one straight road: the Vortex's row of bosses, and the short run of rush mode.
#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AreaEventSettings.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "run/map/MapCreator.h"
#include "run/map/MapCreatorConfiguration.h"

namespace Vesk {

namespace {

// The share of the area's idols that a boss carries, rounded up.
constexpr float BossIdolShare = 0.49f;
constexpr float RushMiddleBossIdolShare = 0.33f;
constexpr int VortexGuardians = 5;
constexpr int LastVortexBoss = 3;
// Rush mode asks the pickers for either half of an imagined map.
constexpr int FirstHalfLayer = 3, HalfwayLayer = 5, SecondHalfLayer = 6;

std::vector<CombatEvent*> ChosenGuardians(const AreaEventSettings& vortex) {
    const int chosen = SaveLoad::Data().PortalMapData.value().BossIndexByArea[GetIndex(AreaType::TheVortex)];
    std::vector<CombatEvent*> guardians;
    for (int i = 0; i < VortexGuardians; ++i) {
        if (chosen >> i & 1) guardians.push_back(vortex.EliteEncounters.at(i));
    }
    return guardians;
}

} // namespace

void MapCreator::BuildVortex() const {
    const SaveData& profile = SaveLoad::Data();
    const auto addBoss = [&](MapType type, CombatEvent* boss, float rushLift) {
        MapNode& node = CreateRushModeNode(type, boss);
        GiveOwnWeather(node, WeatherType::ManicPresence);
        GiveDistinctIdols(node, BossIdolShare);
        if (profile.RushMode) node.PixelVertical += rushLift * _Config.MapUpPerLayer;
    };

    CreateRushModeNode(MapType::Start);
    std::vector<CombatEvent*> guardians = ChosenGuardians(_Pools);
    Shuffle(guardians, MapRandom);
    addBoss(MapType::MiddleBoss, guardians.at(0), 0.5f);
    if (!profile.RushMode) addBoss(MapType::MiddleBoss, guardians.at(1), 0);

    CombatEvent* boss = AdventureBoss();
    if (!boss) boss = _Pools.BossEncounters.at(std::clamp(profile.ConsecutiveD4Wins, 0, LastVortexBoss));
    addBoss(MapType::End, boss, 1);
}

void MapCreator::BuildRush() const {
    const auto addFight = [&](MapType type, int asIfOnLayer) -> MapNode& {
        return CreateRushModeNode(type, _Pools.GetRandomCombatEncounter(asIfOnLayer, HalfwayLayer, type));
    };
    std::vector<CombatEvent*> bosses = _Pools.GetMiddleBosses();
    Shuffle(bosses, MapRandom);

    CreateRushModeNode(MapType::Start);
    addFight(MapType::FightNormal, FirstHalfLayer);
    addFight(MapType::FightElite, FirstHalfLayer);
    GiveDistinctIdols(CreateRushModeNode(MapType::MiddleBoss, bosses.at(0)), RushMiddleBossIdolShare);
    bool allEventsUsed = false;
    CreateRushModeNode(MapType::RandomEvent, _Pools.GetRandomNCE(SecondHalfLayer, HalfwayLayer, allEventsUsed));
    if (SaveLoad::Data().CurrentDepth < DeepestDepth) addFight(MapType::FightNormal, SecondHalfLayer);
    addFight(MapType::FightElite, SecondHalfLayer);
    GiveDistinctIdols(addFight(MapType::End, FirstHalfLayer), BossIdolShare);
}

// A layer of one node, in the middle of the map.
MapNode& MapCreator::CreateRushModeNode(MapType type, AbstractScriptableEvent* event) const {
    MapNode& node = AddNode(int(MapCreatorData::MapNodesByLayer.size()), type, event);
    node.GenPercentageInLayer = node.GenMinTargetPercent = node.GenMaxTargetPercent = 100;
    node.PixelVertical = HeightOf(node.Layer);
    return node;
}

void MapCreator::GiveDistinctIdols(MapNode& node, float share) const {
    const int count = int(_AreaIdols.size());
    // The second test ends the search in a damaged profile that lists an idol twice.
    for (int missing = CeilToInt(float(count) * share); missing > 0 && node.Idols != Combined(_AreaIdols);) {
        const IdolType idol = _AreaIdols[MapRandom.Next(0, count)];
        if (HasFlag(node.Idols, idol)) continue;
        node.Idols |= idol;
        --missing;
    }
}

} // namespace Vesk
