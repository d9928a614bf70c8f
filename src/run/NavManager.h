// The navigation bar that is shown all through a run.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class NavManager : public Singleton<NavManager> {
public:
    // Redraws the icons of the market's bonuses from the run's counts.
    void RefreshMarketItems();
};

} // namespace Vesk
