// The picker of a hero's three colours.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class PlayerStatBlock;

class UIEntityColorChooser : public Singleton<UIEntityColorChooser> {
public:
    void OpenColorPicker(const PlayerStatBlock* hero);
};

} // namespace Vesk
