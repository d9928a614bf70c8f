// The event that ends a run, and what the recap needs to know about how it ended.
#pragma once

#include "core/events/AbstractScriptableEvent.h"

namespace Vesk {

class CombatEvent;
class EnemyStatBlock;

class EndOfRunEvent : public AbstractScriptableEvent {
public:
    EndOfRunEvent() : AbstractScriptableEvent(ScreenType::EndOfRun) {}

    bool QuestCompletedEndOfRun = false; // the run ends because its goal was reached

    // Filled in by the fight.
    bool Victory = false;
    bool NewDepthUnlocked = false;
    const EnemyStatBlock* KillingEntity = nullptr; // the monster that acted last before the hero fell
    const CombatEvent* LastCombat = nullptr;

    RECORD_FIELDS(EndOfRunEvent, QuestCompletedEndOfRun);
};

} // namespace Vesk
