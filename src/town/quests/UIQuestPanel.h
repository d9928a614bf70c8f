// The quest board, in the town and during a run.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class UIQuestPanel : public Singleton<UIQuestPanel> {
public:
    void Open();
};

} // namespace Vesk
