// The view of one map node. It takes the player's tap, and moves the nodes' states on as the hero walks.
#pragma once

#include "run/map/MapCreatorData.h"

namespace Vesk {

class MapTrail;
class NativeTouchButton;

class MapNodeScript : public Component {
public:
    explicit MapNodeScript(MapNode& node) : _MapNodeData(node) {}

    // The reward of a sideways move: the hero's next step is to another node of the same layer, if there is one.
    static void SetupMapForHorizontalMovement();

    MapNode& MapNodeData() const { return _MapNodeData; }
    // Its size on the map just now.
    Vec2 ShownSize() const { return _Model->Size() * Node().Scale * _Model->Scale * _Pulse->Scale; }
    void Refresh();
    // Enters the node.
    void NodeWasSelectedConfirm();

    // Where the hero stands.
    static inline Ref<MapNodeScript> CurrentNode;

    Wired<NativeTouchButton> NTButton;
    // One for each of the node's NextNodes.
    std::vector<Ref<MapTrail>> ForwardArrows;
    // Its state comes from a saved run. Set before the view starts.
    bool WasLoaded = false;

protected:
    void BuildLayout() override;
    void Start() override;
    void Update() override;

private:
    static constexpr char Inviting[] = "MapNodeAnimation", Previewed[] = "MapNodeAnimationActive";

    void BuildDisc(Engine::Node& face);
    void BuildBadges(Engine::Node& face);
    void DefineClips();

    bool IsNext() const { return _MapNodeData.CurrentState == MapNodeState::Next; }
    bool LiesBehind() const;
    void RefreshFight();
    void RefreshIdols();
    void RefreshArrows();
    void SetState(MapNodeState state);
    void SetNodeNext() { SetState(MapNodeState::Next); }
    void SetNodeReset() { SetState(MapNodeState::None); }
    void SetNodeCurrent();
    void SetNodePrevious();
    void SetupNodeForHorizontalMovement();
    void NodeWasSelected();
    // Opens the nodes ahead, once the curtain has all but fallen.
    Routine RefreshSelectedNodesCoroutine();
    void EnableStandardAnimation();
    void EnableActiveSpyglassAnimation();
    void DisableAnimation();

    MapNode& _MapNodeData;
    Wired<Engine::Node> _Model; // scaled by kind and state
    Wired<Engine::Node> _Pulse;
    Wired<Image> _MainSprite;
    Wired<Image> _SelectedSprite;
    Wired<Engine::Node> _Halo;
    Wired<Engine::Node> _Veil; // pales a node that lies behind the hero
    Wired<ClipPlayer> _ActiveAnimation;
    Wired<Image> _WeatherEffectImage;
    std::vector<Ref<Image>> _IdolImages;
};

} // namespace Vesk
