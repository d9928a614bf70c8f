/*
 * Turns a seed into the nodes of MapCreatorData. MapCreation clears the old map, seeds the shared
 * stream, and lets one of three layouts add its nodes from the bottom layer up through AddNode.
 * Later passes then work on the finished nodes: an adventure takes over an event node, links are
 * drawn and mended, and weathers and idols are handed out where the layout calls for it. Those
 * passes read what earlier ones left behind, so their order matters.
 */
#include "run/map/MapCreator.h"

#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AdventureSettings.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WorldMapSettings.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreatorConfiguration.h"

namespace Vesk {

namespace {

// The boss layer belongs to neither half: with it at 5, layer 4 is in the first and 6 in the
// second. At -1 no layer is in the first half and all are in the second.
bool Suits(CombatPlacement placement, int layer, int middleBossLayer) {
    switch (placement) {
        case CombatPlacement::IntroFights: return IsAnyOf(layer, 1, 2);
        case CombatPlacement::FirstHalf: return layer < middleBossLayer;
        case CombatPlacement::SecondHalf: return layer > middleBossLayer;
        case CombatPlacement::Anywhere: return true;
    }
    return false;
}

// The event nodes that an adventure's event may replace: those in its part of the map, or else the map's first.
std::vector<MapNode*> PlacesFor(CombatPlacement placement, int middleBossLayer) {
    std::vector<MapNode*> places;
    for (MapNode& node : MapCreatorData::MapNodes) {
        if (node.Type == MapType::RandomEvent && node.NodeEvent && Suits(placement, node.Layer, middleBossLayer)) {
            places.push_back(&node);
        }
    }
    // This fallback ignores both placement and NodeEvent, so the result is empty only on a map
    // without event nodes.
    const auto first = std::ranges::find(MapCreatorData::MapNodes, MapType::RandomEvent, &MapNode::Type);
    if (places.empty() && first != MapCreatorData::MapNodes.end()) places.push_back(&*first);
    return places;
}

} // namespace

// _AreaIdols reads _Area, which must therefore stay declared before it.
MapCreator::MapCreator(const MapCreatorConfiguration& config)
    : _Config(config),
      _Area(GameplayCoordinator::Instance()->CurrentArea),
      _Pools(*GameplayEventSettings::Instance()->CurrentAreaSettings()),
      _AreaIdols(SaveLoad::Data().RushMode ? SaveLoad::Data().ActivatedIdols : PortalIdolsOf(_Area)),
      _TypeCounter(config.NodeTypeChances.size()) {}

void MapCreator::MapCreation(const MapCreatorConfiguration& config, int seed) {
    MapCreatorData::Clear();
    RandomSeed = seed >= 1 ? seed : Random::Range(1, std::numeric_limits<int>::max());
    MapRandom = SeededRandom(RandomSeed);

    MapCreator creator(config);
    const bool isVortex = creator._Area == AreaType::TheVortex;
    const bool isRush = SaveLoad::Data().RushMode;
    creator._Pools.ResetForNewMap();
    // Runs for all layouts, though only the layered one reads the thresholds: moving it would
    // shift later draws and change the map that a saved seed gives.
    creator.DrawWidthThresholds();
    // Tested before rush mode, because BuildVortex handles that mode itself.
    if (isVortex) {
        creator.BuildVortex();
    } else if (isRush) {
        creator.BuildRush();
    } else {
        creator.BuildLayers();
    }
    creator.PlaceAdventure();
    creator.LinkNodes();
    MendPaths();
    if (!isVortex) creator.PlaceWeathers();
    if (isRush) {
        DealRushIdols();
    } else if (!isVortex) {
        creator.SpreadIdols();
    }
}

MapNode& MapCreator::AddNode(int layer, MapType type, AbstractScriptableEvent* event) {
    // A layer below the last would cut off the rows above it.
    MapCreatorData::MapNodesByLayer.resize(layer + 1);
    std::vector<MapNode*>& row = MapCreatorData::MapNodesByLayer.back();
    // The rows keep pointers to these elements, so MapNodes must not move them as it grows.
    MapNode& node = MapCreatorData::MapNodes.emplace_back();
    node.LinearId = int(MapCreatorData::MapNodes.size()) - 1;
    node.Layer = layer;
    node.Type = type;
    node.NodeEvent = event;
    node.GenPositionInLayer = int(row.size());
    row.push_back(&node);
    return node;
}

// Layer 0 already stands one step up: at 300 per layer and no offset, layer 2 is at 900.
float MapCreator::HeightOf(int layer) const {
    return _Config.MapUpInitialOffset + _Config.MapUpPerLayer * float(layer + 1);
}

// Null without an adventure or an override; callers then pick from the area's pools.
CombatEvent* MapCreator::AdventureBoss() {
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    return adventure ? adventure->FinalBossOverride : nullptr;
}

void MapCreator::GiveOwnWeather(MapNode& node, WeatherType type) {
    if (const auto* weather = WorldMapSettings::Instance()->FindWeather(type)) {
        node.WeatherOnMap = MakeShared<const WeatherOnMap>(WeatherOnMap{weather});
    }
}

// A map holds one adventure node at most.
void MapCreator::PlaceAdventure() const {
    const AdventureData* adventure = AdventureSettings::Instance()->CurrentAdventure();
    if (!adventure) return;
    // The first listed event that fits the area and finds a place wins, at the cost of one draw.
    for (const AdventureEvent& event : adventure->Events) {
        if (!HasFlag(event.AreaType, _Area)) continue;
        const auto places = PlacesFor(event.MapPlacement, _Config.MiddleBossLayer);
        if (places.empty()) continue;
        MapNode& node = *places[MapRandom.Next(0, int(places.size()))];
        node.Type = MapType::Adventure;
        node.NodeEvent = event.Event;
        return;
    }
}

} // namespace Vesk
