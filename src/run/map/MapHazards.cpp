// What makes a map's fights harder: its weather zones and its idols.
#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/WorldMapSettings.h"
#include "run/map/MapCreator.h"
#include "run/map/MapCreatorConfiguration.h"

namespace Vesk {

namespace {

constexpr int ZoneAttempts = 12;
constexpr int GoodZoneSize = 3, PassableZoneSize = 2;
constexpr int MaxZoneTilt = 12;

bool Covers(const WeatherOnMap& zone, const MapNode& node) {
    if (IsAnyOf(node.Type, MapType::Start, MapType::RandomEvent)) return false;
    const Vec2 offset = node.PixelsAsVector2() - Vec2{zone.PixelHorizontal, zone.PixelVertical};
    const Vec2 base = Vec2::FromAngle(zone.RotationAngle);
    return offset.Length() < float(zone.Data->RadiusOfParticleSystems) && base.X * offset.Y - base.Y * offset.X >= 0;
}

int CountCovered(const WeatherOnMap& zone, bool withWeather) {
    return int(std::ranges::count_if(MapCreatorData::MapNodes, [&](const MapNode& node) {
        return Covers(zone, node) && bool(node.WeatherOnMap) == withWeather;
    }));
}

void AddZone(const WeatherOnMap& place) {
    const auto zone = MakeShared<const WeatherOnMap>(place);
    MapCreatorData::MapWeathers.push_back(zone);
    for (MapNode& node : MapCreatorData::MapNodes) {
        if (Covers(place, node) && !node.WeatherOnMap && node.Type != MapType::End) node.WeatherOnMap = zone;
    }
}

// Draws even when that half of the map has turned out to have no fight.
void AddToAnyOf(const std::vector<MapNode*>& fights, IdolType idol) {
    const int drawn = MapCreator::MapRandom.Next(0, int(fights.size()));
    if (!fights.empty()) fights[drawn]->Idols |= idol;
}

} // namespace

void MapCreator::PlaceWeathers() const {
    const auto& portal = SaveLoad::Data().PortalMapData;
    if (!portal) return;
    for (const WeatherType type : portal->WeatherTypesByAreaB.at(GetIndex(_Area)).WeatherTypes) {
        if (const auto* weather = WorldMapSettings::Instance()->FindWeather(type)) PlaceWeather(*weather);
    }
}

// Looks for a place of its own with enough fights under it; failing that, the last passable one will do.
void MapCreator::PlaceWeather(const WeatherSettings& weather) const {
    std::optional<WeatherOnMap> fallback;
    for (int attempt = 0; attempt < ZoneAttempts; ++attempt) {
        const WeatherOnMap zone = DrawZone(weather);
        const int free = CountCovered(zone, false);
        if (free >= GoodZoneSize && CountCovered(zone, true) == 0) return AddZone(zone);
        if (free == PassableZoneSize) fallback = zone;
    }
    if (fallback) AddZone(*fallback);
}

// Between two layers, near one edge of the map.
WeatherOnMap MapCreator::DrawZone(const WeatherSettings& weather) const {
    const SaveData& profile = SaveLoad::Data();
    const bool isShortRush = profile.RushMode && profile.CurrentDepth == DeepestDepth;
    const auto& row = MapCreatorData::MapNodesByLayer.at(MapRandom.Next(1, _Config.LayerCount - (isShortRush ? 2 : 1)));
    const MapNode& anchor = MapRandom.Next(0, 2) != 0 ? *row.back() : *row.front();
    const int aside = MapRandom.Next(int(_Config.MapLeft) / 4, int(_Config.MapRight) / 4);
    const float layersUp = MapRandom.Next(0, 2) != 0 ? -0.5f : 0.5f;
    const int tilt = MapRandom.Next(-MaxZoneTilt, MaxZoneTilt);
    return {&weather, anchor.PixelHorizontal + float(aside), anchor.PixelVertical + _Config.MapUpPerLayer * layersUp,
            float(tilt)};
}

// The more idols the player has activated, the more fights each of the area's idols reaches.
void MapCreator::SpreadIdols() const {
    std::vector<MapNode*> early, late;
    for (MapNode& node : MapCreatorData::MapNodes) {
        if (node.IsOrdinaryFight()) (node.Layer < _Config.MiddleBossLayer ? early : late).push_back(&node);
    }
    for (const IdolType idol : _AreaIdols) {
        for (std::size_t round = 0; round < SaveLoad::Data().ActivatedIdols.size(); ++round) {
            AddToAnyOf(early, idol);
            AddToAnyOf(late, idol);
        }
    }
}

// Each idol goes to two of the four fights, and idols are dealt in pairs that never meet.
void MapCreator::DealRushIdols() {
    std::array<IdolType, 4> slots{};
    std::vector<IdolType> idols = SaveLoad::Data().ActivatedIdols;
    Shuffle(idols, MapRandom);
    for (std::size_t i = 0; i < idols.size(); ++i) {
        const bool endsPair = i % 2 == 1;
        slots[endsPair ? 2 : 0] |= idols[i];
        slots[endsPair ? 3 : 1] |= idols[i];
        if (endsPair) Shuffle(slots, MapRandom);
    }
    Shuffle(slots, MapRandom);
    for (std::size_t slot = 0; MapNode & node : MapCreatorData::MapNodes) {
        if (node.IsOrdinaryFight()) node.Idols = slots.at(slot++);
    }
}

} // namespace Vesk
