/*
 * Turns the generated nodes into a scrolling map, and moves the hero and the scroll position over
 * it. InitializeMap generates first, then sizes the container, and only then places views, trails
 * and weather, because PlaceOf depends on that size. MapCreatorData holds the nodes that the views
 * refer to, and MapNodeScript::CurrentNode tells where the hero stands. InitializeMap adds to what
 * the sheets hold, so an earlier map has to go through ClearMap before it. While the map is up,
 * Update walks the hero to the current node, and RefreshMapPosition puts him there at once.
 */
#include "run/mapscreen/MapManager.h"

#include "app/SceneCoordinator.h"
#include "app/tutorials/TutorialManager.h"
#include "core/content/ContentLibrary.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/GameplayEventSettings.h"
#include "core/settings/WeatherSettings.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"
#include "run/NavManager.h"
#include "run/map/MapCreator.h"
#include "run/map/MapCreatorConfiguration.h"
#include "run/mapscreen/MapFightPreviewManager.h"
#include "run/mapscreen/MapIconsManager.h"
#include "run/mapscreen/MapNodeScript.h"
#include "run/mapscreen/MapScenery.h"
#include "run/mapscreen/MapTrail.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"
#include "ui/toolkit/Theme.h"

namespace Vesk {

namespace {

// Layers' worth of room beyond the configured ones.
constexpr int SpareLayers = 1, DeveloperSpareLayers = 4;
constexpr Vec2 HeroSize{130, 143};
constexpr float HeroSpeed = 1200;

} // namespace

void MapManager::BuildLayout() {
    // Lies outside the scroller, so it stays still while the parchment moves.
    _Surroundings = Box(*this, "Surroundings").Fill();
    _Scroller = Make<UIScroller>(*this).Fill({.Top = NavManager::BarHeight});
    NodeContainer = Box(_Scroller, "NodeContainer");
    _Scroller->TargetContainerRectTransform = _Scroller->Node();
    // The scroller itself is the window, and the container is what moves behind it. The sheets and
    // the hero are its children and scroll together.
    _Scroller->TargetContainerToMove = NodeContainer;
    _Parchment = Box(NodeContainer, "Parchment").Fill();
    _Weathers = Box(NodeContainer, "Weathers").Span(Bottom, Top).Width(MapScenery::DrawnWidth).Masked();
    _Trails = Box(NodeContainer, "Trails");
    _Views = Box(NodeContainer, "Nodes");
    _Hero =
        Make<UIEntitySpriteController>(NodeContainer).Named("MapHero").Size(HeroSize).Pivot({0.5f, 0.27f}).Inactive();

    Make<MapIconsManager>(*this).Fill({.Top = NavManager::BarHeight}).Z(10);
    const Ref<MapFightPreviewManager> spyglass = Make<MapFightPreviewManager>(*this, NodeContainer).Fill().Z(20);
    _Scroller->OnDragStartCallbacks.Add([spyglass] { spyglass->HidePreview(); });
    StartParked(*this);
}

void MapManager::Update() {
    if (!MapNodeScript::CurrentNode) return;
    Vec2& position = _Hero->Node().AnchoredPosition;
    // The hero takes over the view's own coordinates, which relies on the node sheet sharing its
    // origin with the container. At 60 frames a second he covers 20 units a frame.
    position = MoveTowards(position, MapNodeScript::CurrentNode->Node().AnchoredPosition, HeroSpeed * Time::Delta());
}

void MapManager::OnShown() { TutorialManager::Instance()->StartTutorial(TutorialType::Map); }

const MapCreatorConfiguration& MapManager::GetMapConfig() {
    const GameplayEventSettings& world = *GameplayEventSettings::Instance();
    const GameplayCoordinator& run = *GameplayCoordinator::Instance();
    const SaveData& profile = SaveLoad::Data();
    const AreaEventSettings& area = *world.CurrentAreaSettings();
    // The order matters: the Vortex keeps its long map in rush mode too.
    if (run.CurrentArea == AreaType::TheVortex) return *area.MapConfigLong;
    if (profile.RushMode) return *world.RushModeConfig;
    // With a profile at depth 3, an area at depth 1 gets the short map and one at depth 3 the long
    // one.
    return profile.CurrentDepth > run.CurrentDepth() ? *area.MapConfigShort : *area.MapConfigLong;
}

void MapManager::InitializeMap(int seed) {
    const MapCreatorConfiguration& config = GetMapConfig();
    MapCreator::MapCreation(config, seed);
    SizeContainer(config);
    CreateViews();
    CreateWeatherEffects();
    CreateScenery();
    _Hero->SetActive(true);
    _Hero->Initialize(RunInventory::Instance()->CurrentPlayer->PlayerStats(), false);
    MapIconsManager::Instance()->NewMap();
    // Comes after CreateViews, since the advice to rest looks at CurrentNode, which is set there.
    MapIconsManager::Instance()->Refresh();
}

void MapManager::SizeContainer(const MapCreatorConfiguration& config) {
    const int spare = SceneCoordinator::Instance()->DEBUGMODE ? DeveloperSpareLayers : SpareLayers;
    NodeContainer->SizeDelta.Y = config.MapUpPerLayer * float(config.LayerCount + spare);
    // Places are measured from the container's middle, the generator's pixels from its lower edge.
    // With 200 pixels a layer, 12 layers and 1 spare, the container is 2600 high, and pixel 0
    // lands at -1300.
    _CenteredOnYAdjustment = NodeContainer->SizeDelta.Y / 2;
    // The scroll limits follow from the height, so they are renewed after it changes.
    _Scroller->RefreshMaxMinValues();
}

void MapManager::CreateViews() {
    for (MapNode& node : MapCreatorData::MapNodes) {
        // Such a node keeps no Script, so code that walks a whole layer has to check for it.
        if (node.Type == MapType::Empty) continue;
        // The view keeps a reference to the node, so the list of nodes must not be rebuilt or
        // moved while the views are in use.
        node.Script = Instantiate<MapNodeScript>(*_Views, node);
        node.Script->Node().AnchoredPosition = PlaceOf(node.PixelsAsVector2());
        if (node.Layer == 0) {
            // The start is hidden and gets no trails, but it is where the hero stands before his
            // first step.
            node.Script->SetActive(false);
            MapNodeScript::CurrentNode = node.Script;
        } else {
            // A trail needs only the place of its destination, whose view may not exist yet. The
            // source's view must, because it keeps the arrow.
            for (const MapNode* next : node.NextNodes) MakeAnArrow(node, *next);
        }
    }
}

void MapManager::MakeAnArrow(const MapNode& source, const MapNode& destination) {
    // Appended at the end: callers must draw trails in the order of the source's NextNodes,
    // because RefreshArrows pairs the two by index.
    source.Script->ForwardArrows.emplace_back(
        Instantiate<MapTrail>(*_Trails, PlaceOf(source.PixelsAsVector2()), PlaceOf(destination.PixelsAsVector2())));
}

void MapManager::CreateWeatherEffects() {
    // The old entries belong to the zones of an earlier map.
    _TrackedWeatherInstances.clear();
    if (SaveLoad::Data().GetIsHighPerformance()) return;
    for (const auto& weather : MapCreatorData::MapWeathers) {
        _TrackedWeatherInstances.emplace_back(Instantiate(*_Weathers, [&](Engine::Node& zone) {
            Self(zone).At(PlaceOf({weather->PixelHorizontal, weather->PixelVertical})).Rotate(weather->RotationAngle);
            // A weather without an effect leaves an empty zone and a warning, and the rest of the
            // map is still built.
            if (!BuildWeatherEffect(zone, *weather)) Log::Warning("{} has no map effect.", weather->Data->WeatherType);
        }));
    }
}

void MapManager::CreateScenery() {
    const auto& scenery =
        Content().Get<MapScenery>(GameplayEventSettings::Instance()->CurrentAreaSettings()->MapPrefabLocation);
    Instantiate(*_Parchment, [&](Engine::Node& sheet) { scenery.BuildParchment(*Self(sheet).Fill()); });
    Instantiate(*_Surroundings, [&](Engine::Node& screen) { scenery.BuildSurroundings(*Self(screen).Fill()); });
}

void MapManager::ClearMap() {
    // Cleared first, so that Update and RefreshMapPosition leave the hero alone until the next map
    // has its views.
    MapNodeScript::CurrentNode = nullptr;
    for (Engine::Node* sheet : {&*_Surroundings, &*_Parchment, &*_Weathers, &*_Trails, &*_Views}) {
        // The views last until the frame ends, but their nodes go with the next generation.
        for (const auto& child : sheet->Children()) child->SetActive(false);
        sheet->DestroyChildren();
    }
}

void MapManager::RefreshMapPosition() {
    if (!MapNodeScript::CurrentNode) return;
    const auto& layers = MapCreatorData::MapNodesByLayer;
    // On the last layer there is none ahead, so the view stays on it: with 12 layers, layer 11
    // asks for 12 and gets 11.
    const int layer = std::min(MapNodeScript::CurrentNode->MapNodeData().Layer + 1, int(layers.size()) - 1);
    _Hero->Node().AnchoredPosition = MapNodeScript::CurrentNode->Node().AnchoredPosition;
    _Scroller->ResetMovement();
    // The container moves against the layer's place: a layer at -1000 lifts it to 1000. The first
    // node stands for its layer, so a layer must not be without nodes.
    NodeContainer->AnchoredPosition.Y = -PlaceOf(layers[layer].front()->PixelsAsVector2()).Y;
}

void MapManager::ToggleWeatherForPerformance() {
    // Switches the zones that were built with the map, and neither builds nor destroys any.
    for (const auto& effect : _TrackedWeatherInstances) effect->SetActive(!SaveLoad::Data().GetIsHighPerformance());
}

} // namespace Vesk
