// The fight's strip of icons for the carried items whose stats matter only in a fight.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UISmallInventoryGrid : public Component {
public:
    void SetupGridUI();
    void RefreshUI();
    void RefreshUI(float scale);
};

} // namespace Vesk
