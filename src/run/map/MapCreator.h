// Generates the current area's map from a seed. A saved run keeps only that seed and one state for each node, so every
// draw keeps its place in the order, also those whose result goes unused.
#pragma once

#include "run/map/MapCreatorData.h"

namespace Vesk {

struct AreaEventSettings;
struct MapCreatorConfiguration;

class MapCreator {
public:
    // Replaces MapCreatorData. A seed below 1 asks for a fresh one.
    static void MapCreation(const MapCreatorConfiguration& config, int seed);
    static void AttachNodes(MapNode& nodeFromLowLayer, MapNode& nodeFromHighLayer);

    static inline int RandomSeed = 0;
    // The stream that every draw for the map comes from.
    static inline SeededRandom MapRandom;

private:
    explicit MapCreator(const MapCreatorConfiguration& config);

    // A node at the right end of that layer, which is the last one or a new one.
    static MapNode& AddNode(int layer, MapType type, AbstractScriptableEvent* event = nullptr);
    float HeightOf(int layer) const;
    static CombatEvent* AdventureBoss();
    static void GiveOwnWeather(MapNode& node, WeatherType type);
    void PlaceAdventure() const;

    // LayeredLayout.cpp
    void DrawWidthThresholds();
    void BuildLayers();
    void BuildMiddleBosses(int layer);
    void BuildEnd(int layer);
    void BuildOrdinaryLayer(int layer);
    void EmptySomeNodes(int layer);
    void Place(MapNode& node, int layerWidth, bool jitters) const;
    Vec2 GetNodePixelPositions(float horizontalPercentage, int layer, bool jitters) const;
    int WidthOf(int layer) const;
    MapType GetRandomEventType(int layer);
    AbstractScriptableEvent* PickEvent(int layer, MapType type);
    CombatEvent* GetRandomCombatEncounter(int layer, MapType encounterType) const;
    std::vector<CombatEvent*> GetMiddleBosses() const;

    // GauntletLayouts.cpp
    void BuildVortex() const;
    void BuildRush() const;
    MapNode& CreateRushModeNode(MapType type, AbstractScriptableEvent* event = nullptr) const;
    void GiveDistinctIdols(MapNode& node, float share) const;

    // MapLinks.cpp
    void LinkNodes() const;
    void LinkOnward(MapNode& node) const;
    static void MendPaths();

    // MapHazards.cpp
    void PlaceWeathers() const;
    void PlaceWeather(const WeatherSettings& weather) const;
    WeatherOnMap DrawZone(const WeatherSettings& weather) const;
    void SpreadIdols() const;
    static void DealRushIdols();

    const MapCreatorConfiguration& _Config;
    AreaType _Area;
    AreaEventSettings& _Pools;
    std::vector<IdolType> _AreaIdols;
    std::vector<int> _WidthThresholds; // the first layer of each width, from the narrowest
    std::vector<int> _TypeCounter;     // how often each kind of node has been drawn
    std::vector<int> _EmptyLayers;
    bool _AllEventsUsed = false; // the last event that was picked began the area's pool anew
};

} // namespace Vesk
