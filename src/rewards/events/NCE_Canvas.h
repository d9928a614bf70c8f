// The graph of a narrative event.
#pragma once

#include <string>

#include "core/events/IAbstractEvent.h"
#include "platform/records/Record.h"

namespace Vesk {

// Where the graph begins, and when a map may draw it.
struct NCE_NodeStart {
    std::string NCEName; // unique; the run remembers those that it has used
    CombatPlacement Placement = CombatPlacement::Anywhere;
    AreaType Area = AreaType::None;
    bool StartingEvent = false; // takes part in the draw at all
    int MinDepth = 0;

    RECORD_FIELDS(NCE_NodeStart, NCEName, Placement, Area, StartingEvent, MinDepth);
};

class NCE_Canvas : public IAbstractEvent {
public:
    ScreenType GetEventType() const override { return ScreenType::NonCombatEvent; }
    Sprite GetPortraitSprite() const override { return {}; }

    NCE_NodeStart NodeStart;

    RECORD_FIELDS(NCE_Canvas, NodeStart);
};

} // namespace Vesk
