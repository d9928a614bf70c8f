// What the run coordinator and the map see of a step of a run: a fight, a narrative event, a reward, the map itself.
#pragma once

#include "core/Prelude.h"
#include "core/enums/WorldEnums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

class IAbstractEvent {
public:
    virtual ~IAbstractEvent() = default;

    // The screen that the event opens.
    virtual ScreenType GetEventType() const = 0;
    // Its picture on the map and in previews; most have none.
    virtual Sprite GetPortraitSprite() const = 0;
};

} // namespace Vesk
