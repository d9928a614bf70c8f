// The map screen: a scrolling parchment with a view for each node, the trails between them and the weather zones.
#pragma once

#include "core/IHideableElement.h"
#include "core/Singleton.h"

namespace Vesk {

class UIEntitySpriteController;
class UIScroller;
struct MapCreatorConfiguration;
struct MapNode;

class MapManager : public Singleton<MapManager>, public IHideableElement {
public:
    // An area that is only passed through on the way to a deeper one has its short map.
    static const MapCreatorConfiguration& GetMapConfig();

    // Generates the current area's map and builds its views. A seed below 1 asks for a fresh one.
    void InitializeMap(int seed);
    void ClearMap();
    // Draws a trail, and adds it to the arrows of the source's view.
    void MakeAnArrow(const MapNode& source, const MapNode& destination);
    // Scrolls to the layer that comes next.
    void RefreshMapPosition();
    void ToggleWeatherForPerformance();

    void OnShown() override;

    Wired<Engine::Node> NodeContainer;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    void SizeContainer(const MapCreatorConfiguration& config);
    void CreateViews();
    void CreateWeatherEffects();
    void CreateScenery();
    // From the generator's pixels to the container's space.
    Vec2 PlaceOf(Vec2 pixels) const { return pixels - Vec2{0, _CenteredOnYAdjustment}; }

    Wired<Engine::Node> _Surroundings;
    Wired<UIScroller> _Scroller;
    // The container's sheets, from back to front.
    Wired<Engine::Node> _Parchment, _Weathers, _Trails, _Views;
    Wired<UIEntitySpriteController> _Hero;
    float _CenteredOnYAdjustment = 0;
    std::vector<Ref<Engine::Node>> _TrackedWeatherInstances;
};

} // namespace Vesk
