// The one map of the run: its nodes, the links between them, and its weather zones.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {

class AbstractScriptableEvent;
class CombatEvent;
class MapNodeScript;
struct IdolSettings;
struct WeatherSettings;

// A weather zone: the half-disc above its centre, slightly tilted. The weather of a single boss has no place.
struct WeatherOnMap {
    const WeatherSettings* Data = nullptr;
    float PixelHorizontal = 0;
    float PixelVertical = 0;
    float RotationAngle = 0;
};

struct MapNode {
    Vec2 PixelsAsVector2() const { return {PixelHorizontal, PixelVertical}; }
    bool IsOrdinaryFight() const { return IsAnyOf(Type, MapType::FightNormal, MapType::FightElite); }
    bool IsBoss() const { return IsAnyOf(Type, MapType::MiddleBoss, MapType::End); }
    bool IsFight() const { return IsOrdinaryFight() || IsBoss(); }
    bool WasVisited() const;
    // Throws when the node holds no fight.
    CombatEvent& Encounter() const;
    // Null under a clear sky.
    const WeatherSettings* Weather() const { return WeatherOnMap ? WeatherOnMap->Data : nullptr; }
    // Blinding clouds leave only the outlines of its foes.
    bool IsVeiled() const;
    std::string ToString() const;

    int LinearId = 0; // its index in MapNodes
    int Layer = 0;
    MapType Type = MapType::Start;
    float PixelHorizontal = 0;
    float PixelVertical = 0;
    // The two lists mirror each other, and may hold a node twice.
    std::vector<MapNode*> NextNodes;
    std::vector<MapNode*> PreviousNodes;
    AbstractScriptableEvent* NodeEvent = nullptr;
    MapNodeState CurrentState = MapNodeState::None;
    Ref<MapNodeScript> Script; // an Empty node has no view
    Shared<const Vesk::WeatherOnMap> WeatherOnMap;
    IdolType Idols = IdolType::NONE;

    int GenPositionInLayer = 0;
    // How far across its layer it stands, and between which such percentages it may link to the next layer.
    float GenPercentageInLayer = 0;
    float GenMinTargetPercent = 0;
    float GenMaxTargetPercent = 0;
};

struct MapCreatorData {
    static void Clear();

    // Layer by layer, from left to right. A saved run holds one state for each, in this order.
    static inline std::deque<MapNode> MapNodes;
    static inline std::vector<std::vector<MapNode*>> MapNodesByLayer;
    static inline std::vector<Shared<const WeatherOnMap>> MapWeathers;
};

// The idols that the portal has rolled for the area; none without a portal record.
std::vector<IdolType> PortalIdolsOf(AreaType area);
IdolType Combined(std::span<const IdolType> idols);
// The definitions of a set of idols, in the order of the settings.
std::vector<const IdolSettings*> IdolsIn(IdolType idols);

} // namespace Vesk
