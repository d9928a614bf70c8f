// The graph of a narrative event. It may loop, so it owns every dialogue, and the nodes only point at them.
#pragma once

#include <memory>
#include <vector>

#include "rewards/events/NCE_Nodes.h"

namespace Vesk {

class NCE_Canvas : public IAbstractEvent {
public:
    ScreenType GetEventType() const override { return ScreenType::NonCombatEvent; }
    Sprite GetPortraitSprite() const override { return {}; }

    Vesk::NCE_NodeStart NCE_NodeStart;
    std::vector<std::unique_ptr<NCE_NodeDialogue>> Dialogues;
};

} // namespace Vesk
