/*
 * Answers queries about single map nodes, empties the shared map tables, and converts idols
 * between lists, flags and definitions. PortalIdolsOf reads the save's portal record; Combined
 * folds such a list into one flag value, which IdolsIn can expand into settings entries.
 */
#include "run/map/MapCreatorData.h"

#include "core/ExtensionMethods.h"
#include "core/events/CombatEvent.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/WorldMapSettings.h"

namespace Vesk {

namespace {

const ResetWithWorld resetMap(MapCreatorData::Clear);

} // namespace

bool MapNode::WasVisited() const {
    return IsAnyOf(CurrentState, MapNodeState::Previous, MapNodeState::PreviousHorizontalMovement);
}

// The cast also yields null for a node without any event, so that case throws just like an event
// of another kind.
CombatEvent& MapNode::Encounter() const {
    if (auto* encounter = dynamic_cast<CombatEvent*>(NodeEvent)) return *encounter;
    throw std::logic_error(ToString() + " holds no fight");
}

bool MapNode::IsVeiled() const { return Weather() && Weather()->WeatherType == WeatherType::BlindingClouds; }

std::string MapNode::ToString() const {
    return Format("Node ID {0} - position {1} in layer {2}", LinearId, GenPositionInLayer, Layer);
}

// The deque owns the nodes, so a MapNode pointer kept elsewhere dangles after this.
void MapCreatorData::Clear() {
    MapNodesByLayer.clear();
    MapNodes.clear();
    MapWeathers.clear();
}

std::vector<IdolType> PortalIdolsOf(AreaType area) {
    const auto& portal = SaveLoad::Data().PortalMapData;
    return portal ? portal->IdolTypesByAreaB.at(GetIndex(area)).IdolTypes : std::vector<IdolType>{};
}

IdolType Combined(std::span<const IdolType> idols) {
    IdolType all = IdolType::NONE;
    for (const IdolType idol : idols) all |= idol;
    return all;
}

std::vector<const IdolSettings*> IdolsIn(IdolType idols) {
    std::vector<const IdolSettings*> definitions;
    for (const IdolSettings& idol : WorldMapSettings::Instance()->IdolSettings) {
        // The pointers refer to entries in the settings' own list; the caller does not own them.
        if (HasAnyFlag(idols, idol.IdolType)) definitions.push_back(&idol);
    }
    return definitions;
}

} // namespace Vesk
