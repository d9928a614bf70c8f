// The inventory screen of a run.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class InventoryManager : public Singleton<InventoryManager> {
public:
    void Activate();
    void Deactivate();
};

} // namespace Vesk
