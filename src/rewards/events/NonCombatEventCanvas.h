// A narrative event or a rest, as an area lists it.
#pragma once

#include "core/events/AbstractScriptableEvent.h"
#include "rewards/events/NCE_Canvas.h"

namespace Vesk {

class NonCombatEventCanvas : public AbstractScriptableEvent {
public:
    NonCombatEventCanvas() : AbstractScriptableEvent(ScreenType::NonCombatEvent) {}

    // Reads the graph, and lists the event in the areas that it names.
    void ReadContent(ContentTable& table);
    void OnLoaded() override;

    Vesk::NCE_Canvas NCE_Canvas;

private:
    std::vector<std::vector<NonCombatEventCanvas*>*> _ListsToJoin;
};

} // namespace Vesk
