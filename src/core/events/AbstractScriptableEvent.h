// The base of the events that are defined in content. They are shared, and play changes some of their fields.
#pragma once

#include "core/content/Asset.h"
#include "core/events/IAbstractEvent.h"

namespace Vesk {

class AbstractScriptableEvent : public Asset, public IAbstractEvent {
public:
    ScreenType GetEventType() const override { return _EventType; }
    Sprite GetPortraitSprite() const override { return {}; }

protected:
    explicit AbstractScriptableEvent(ScreenType eventType) : _EventType(eventType) {}

    ScreenType _EventType;
};

} // namespace Vesk
