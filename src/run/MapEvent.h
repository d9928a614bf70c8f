// The event that brings a run back to the map.
#pragma once

#include "core/events/AbstractScriptableEvent.h"

namespace Vesk {

class MapEvent : public AbstractScriptableEvent {
public:
    explicit MapEvent(bool nextArea = false) : AbstractScriptableEvent(ScreenType::Map), NextArea(nextArea) {}

    bool NextArea; // the map is that of the run's next area

    RECORD_FIELDS(MapEvent, NextArea);
};

} // namespace Vesk
