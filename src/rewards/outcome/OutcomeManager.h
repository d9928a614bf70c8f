// The reward screen.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class CombatEvent;
class IAbstractEvent;

class OutcomeManager : public Singleton<OutcomeManager> {
public:
    void StartOutcomeScreen(IAbstractEvent* currentEvent, CombatEvent* previousEvent);
};

} // namespace Vesk
