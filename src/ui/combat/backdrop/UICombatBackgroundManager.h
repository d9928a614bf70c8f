// The picture behind a fight: one of the current area's backdrops, chosen at random.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UICombatBackgroundManager : public Component {
public:
    void Initialize();
    void OnCombatEnded();
    // Drops the area's backdrops when the run moves on.
    void Unload();
};

} // namespace Vesk
