// A narrative event or a rest, as an area lists it.
#pragma once

#include "core/events/AbstractScriptableEvent.h"
#include "rewards/events/NCE_Canvas.h"

namespace Vesk {

class NonCombatEventCanvas : public AbstractScriptableEvent {
public:
    NonCombatEventCanvas() : AbstractScriptableEvent(ScreenType::NonCombatEvent) {}

    Vesk::NCE_Canvas NCE_Canvas;

    RECORD_FIELDS(NonCombatEventCanvas, NCE_Canvas);
};

} // namespace Vesk
