// The layout of an ordinary map: layers that widen and narrow, of nodes drawn by weight, with two bosses halfway.
#include <numeric>
#include <tuple>

#include "app/SceneCoordinator.h"
#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplayEventSettings.h"
#include "rewards/events/NonCombatEventCanvas.h"
#include "run/GameplayCoordinator.h"
#include "run/map/MapCreator.h"
#include "run/map/MapCreatorConfiguration.h"

namespace Vesk {

namespace {

constexpr int NarrowestRangedWidth = 2;
constexpr int MiddleBossCount = 2;
constexpr int IdolsThatSplitBetweenBosses = 3;
constexpr int HighestHomeRoll = 10; // of 0 to 99; above it an adventure's fight comes from the area that it leads to
// For developers, the area's events are listed in extra layers beyond the boss.
constexpr int ShowcaseLayers = 5, ShowcaseWidth = 5;

struct LayerRange {
    int Min, Max;
};

// By width, from the narrowest.
std::array<LayerRange, 4> WidthRanges(const MapCreatorConfiguration& config) {
    return {{{config.Width2LayerMin, config.Width2LayerMax},
             {config.Width3LayerMin, config.Width3LayerMax},
             {config.Width4LayerMin, config.Width4LayerMax},
             {config.Width5LayerMin, config.Width5LayerMax}}};
}

int RandomWidth(const MapCreatorConfiguration& config, int layer) {
    std::vector<int> allowed;
    for (int width = NarrowestRangedWidth; const LayerRange range : WidthRanges(config)) {
        if (range.Min <= layer && layer <= range.Max) allowed.push_back(width);
        ++width;
    }
    return allowed.empty() ? 1 : allowed[MapCreator::MapRandom.Next(0, int(allowed.size()))];
}

// Each node stands in the middle of an equal share of the layer's width, and may link a little more than one share to
// either side.
std::tuple<float, float, float> GetNodePercentages(int positionInLayer, int layerWidth) {
    const float share = 100 / float(layerWidth);
    const float percentage = share * 0.5f + share * float(positionInLayer);
    return {percentage, percentage - share - 1, share + percentage + 1};
}

template <class List>
auto Sum(const List& list) {
    return std::accumulate(list.begin(), list.end(), typename List::value_type{});
}

// The odds of each kind of node, raised for those that have come up less often than their share.
std::vector<float> WeightsAfter(const std::vector<int>& counter, const MapCreatorConfiguration& config) {
    std::vector<float> weights(config.NodeTypeChances.begin(), config.NodeTypeChances.end());
    const float total = float(Sum(config.NodeTypeChances));
    const float seen = float(Sum(counter));
    for (std::size_t type = 0; type < weights.size(); ++type) {
        const float share = weights[type] / total;
        if (seen == 0 || share == 0) continue;
        const float boost = std::max(0.0f, (share - float(counter[type]) / seen) / share * seen);
        weights[type] *= boost * float(config.NodeTypeChancesMemoryPercentage) / 100 + 1;
    }
    return weights;
}

// Rounding can carry the roll past the last weight; the node is then a Start, where nothing happens.
MapType DrawByWeight(const std::vector<float>& weights) {
    int roll = MapCreator::MapRandom.Next(0, RoundToInt(Sum(weights)));
    for (std::size_t type = 0; type < weights.size(); ++type) {
        if (weights[type] > float(roll)) return MapType(type);
        roll -= RoundToInt(weights[type]);
    }
    return MapType::Start;
}

// An adventure that opens a new area sends that area's monsters ahead. Null when none does.
const AreaEventSettings* InvadingArea(AreaType area) {
    const SaveData& profile = SaveLoad::Data();
    const auto isOn = [&](AdventureType adventure, int step) {
        return profile.CurrentAdventure == adventure && profile.CurrentAdventureStep == step;
    };
    const GameplayEventSettings& world = *GameplayEventSettings::Instance();
    if (isOn(AdventureType::RampartsUnlock, 0)) return world.GetAreaSetting(AreaType::BatteredRamparts);
    if (isOn(AdventureType::ValleyUnlock, 1) && area == AreaType::MonsterPrairie) {
        return world.GetAreaSetting(AreaType::CrystalValley);
    }
    return nullptr;
}

CombatEvent* PortalBoss(AreaType area, const AreaEventSettings& pools) {
    const auto& portal = SaveLoad::Data().PortalMapData;
    const int index = portal ? portal->BossIndexByArea.at(GetIndex(area)) : -1;
    return index >= 0 ? pools.BossEncounters.at(index) : nullptr;
}

} // namespace

void MapCreator::DrawWidthThresholds() {
    for (const LayerRange range : WidthRanges(_Config)) {
        const bool isNever = range.Min == -1 || range.Max == -1;
        _WidthThresholds.push_back(isNever ? std::numeric_limits<int>::max()
                                           : MapRandom.Next(range.Min, range.Max + 1));
    }
}

void MapCreator::BuildLayers() {
    Place(AddNode(0, MapType::Start), 1, false);
    for (int layer = 1; layer < _Config.LayerCount; ++layer) {
        if (layer == _Config.MiddleBossLayer) {
            BuildMiddleBosses(layer);
        } else if (layer == _Config.LayerCount - 1) {
            BuildEnd(layer);
        } else {
            BuildOrdinaryLayer(layer);
        }
    }
    const auto& application = SceneCoordinator::Instance();
    if (!application || !application->DEBUGMODE) return;
    for (int extra = 0; extra < ShowcaseLayers && !_AllEventsUsed; ++extra)
        BuildOrdinaryLayer(_Config.LayerCount + extra);
}

void MapCreator::BuildMiddleBosses(int layer) {
    std::vector<CombatEvent*> bosses = GetMiddleBosses();
    Shuffle(bosses, MapRandom);
    const bool splitsIdols = std::ssize(SaveLoad::Data().ActivatedIdols) == IdolsThatSplitBetweenBosses &&
                             std::ssize(_AreaIdols) >= MiddleBossCount;
    for (int position = 0; position < MiddleBossCount; ++position) {
        MapNode& node = AddNode(layer, MapType::MiddleBoss, bosses.at(position));
        node.Idols = splitsIdols ? _AreaIdols[position] : Combined(_AreaIdols);
        Place(node, MiddleBossCount, false);
    }
}

void MapCreator::BuildEnd(int layer) {
    CombatEvent* boss = GameplayCoordinator::Instance()->EffectiveDepth() == 0 ? AdventureBoss() : nullptr;
    if (!boss) boss = PortalBoss(_Area, _Pools);
    if (!boss) boss = GetRandomCombatEncounter(layer, MapType::End);

    MapNode& node = AddNode(layer, MapType::End, boss);
    node.Idols = Combined(_AreaIdols);
    if (boss && boss->ForcedWeather != WeatherType::None) GiveOwnWeather(node, boss->ForcedWeather);
    Place(node, 1, false);
}

void MapCreator::BuildOrdinaryLayer(int layer) {
    const int width = WidthOf(layer);
    for (int position = 0; position < width; ++position) {
        const MapType type = layer < _Config.LayerCount ? GetRandomEventType(layer) : MapType::RandomEvent;
        Place(AddNode(layer, type, PickEvent(layer, type)), width, true);
        // Once the area has run out of events, layers are cut short until a fresh one has been picked.
        if (_AllEventsUsed) break;
    }
    EmptySomeNodes(layer);
}

// The rightmost node of a layer is spared unless it is the only one, and so are the layers next to one with a gap.
void MapCreator::EmptySomeNodes(int layer) {
    if (std::ssize(_EmptyLayers) >= _Config.MaxLayersWithEmptyNodes || Contains(_EmptyLayers, layer - 1)) return;
    const std::vector<MapNode*>& row = MapCreatorData::MapNodesByLayer[layer];
    for (const int chance : _Config.HorizontalEmptyNodeChances) {
        if (MapRandom.Next(0, 100) > chance) continue;
        row[MapRandom.Next(0, int(row.size()) - 1)]->Type = MapType::Empty;
        AddOnce(_EmptyLayers, layer);
    }
}

void MapCreator::Place(MapNode& node, int layerWidth, bool jitters) const {
    std::tie(node.GenPercentageInLayer, node.GenMinTargetPercent, node.GenMaxTargetPercent) =
        GetNodePercentages(node.GenPositionInLayer, layerWidth);
    const Vec2 pixels = GetNodePixelPositions(node.GenPercentageInLayer, node.Layer, jitters);
    node.PixelHorizontal = pixels.X;
    node.PixelVertical = pixels.Y;
}

Vec2 MapCreator::GetNodePixelPositions(float horizontalPercentage, int layer, bool jitters) const {
    const int jitter = jitters ? MapRandom.Next(-_Config.MapUpRandomnessMax, _Config.MapUpRandomnessMax) : 0;
    return {_Config.MapLeft + (_Config.MapRight - _Config.MapLeft) * horizontalPercentage / 100,
            HeightOf(layer) + float(jitter)};
}

int MapCreator::WidthOf(int layer) const {
    if (layer >= _Config.LayerCount) return ShowcaseWidth;
    const int previous = int(MapCreatorData::MapNodesByLayer[layer - 1].size());
    if (previous >= 2 && layer >= _Config.HorizontalReductionAtLayer) return previous - 1;
    if (_Config.RandomWidthEveryLayer) return RandomWidth(_Config, layer);
    for (int step = int(_WidthThresholds.size()) - 1; step >= 0; --step) {
        if (layer >= _WidthThresholds[step]) return NarrowestRangedWidth + step;
    }
    return previous;
}

// A map opens gently: plain fights first, then plain fights and events.
MapType MapCreator::GetRandomEventType(int layer) {
    if (layer == 1) return MapType::FightNormal;
    if (layer == 2) {
        const int fights = _Config.NodeTypeChances[Index(MapType::FightNormal)];
        const int events = _Config.NodeTypeChances[Index(MapType::RandomEvent)];
        return MapRandom.Next(0, fights + events) < fights ? MapType::FightNormal : MapType::RandomEvent;
    }
    const MapType type = DrawByWeight(WeightsAfter(_TypeCounter, _Config));
    ++_TypeCounter[Index(type)];
    return type;
}

AbstractScriptableEvent* MapCreator::PickEvent(int layer, MapType type) {
    if (type == MapType::RandomEvent) return _Pools.GetRandomNCE(layer, _Config.MiddleBossLayer, _AllEventsUsed);
    return IsAnyOf(type, MapType::FightNormal, MapType::FightElite) ? GetRandomCombatEncounter(layer, type) : nullptr;
}

CombatEvent* MapCreator::GetRandomCombatEncounter(int layer, MapType encounterType) const {
    const AreaEventSettings* invaders = InvadingArea(_Area);
    const bool isInvaded = invaders && MapRandom.Next(0, 100) > HighestHomeRoll;
    return (isInvaded ? *invaders : _Pools).GetRandomCombatEncounter(layer, _Config.MiddleBossLayer, encounterType);
}

std::vector<CombatEvent*> MapCreator::GetMiddleBosses() const {
    const AreaEventSettings* invaders = InvadingArea(_Area);
    return (invaders ? *invaders : _Pools).GetMiddleBosses();
}

} // namespace Vesk
