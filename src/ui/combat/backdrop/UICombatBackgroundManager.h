// The picture behind a fight: one of the current area's backdrops, chosen at random.
#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Vesk {

class UICombatBackgroundManager : public Component {
public:
    // Scenery that stands in front of the combatants is built in `frontLayerParent`.
    explicit UICombatBackgroundManager(Ref<Engine::Node> frontLayerParent) : _FrontLayerParent(frontLayerParent) {}

    void Initialize();
    void OnCombatEnded();
    // Drops the area's backdrops when the run moves on.
    void Unload();

    // Puts a free island under a combatant's view. None when all of that size are taken.
    Ref<Engine::Node> ShowIsland(bool big, Engine::Node& parent);

protected:
    void Update() override;

private:
    using Nodes = std::vector<Ref<Engine::Node>>;

    void Load();
    void DisplayBackgroundAtRandom();
    void HideIslands();
    Nodes LayersOf(int variant) const;

    Ref<Engine::Node> _FrontLayerParent;
    Nodes _BackLayers;
    Nodes _FrontLayers;
    Nodes _SmallIslands;
    Nodes _BigIslands;
    bool _IsInitialized = false;
    int _CurrentLayer = 0;
};

} // namespace Vesk
