// The screen of a narrative event.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class IAbstractEvent;

class NCEManager : public Singleton<NCEManager> {
public:
    void StartNCE(IAbstractEvent* nce, int seed);
};

} // namespace Vesk
