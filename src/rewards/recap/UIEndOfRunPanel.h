// The recap at the end of a run.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class EndOfRunEvent;

class UIEndOfRunPanel : public Singleton<UIEndOfRunPanel> {
public:
    void Refresh(EndOfRunEvent* endOfRunEvent);
};

} // namespace Vesk
