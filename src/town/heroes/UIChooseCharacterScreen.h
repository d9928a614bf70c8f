// The hero select screen.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class PlayerStatBlock;

class UIChooseCharacterScreen : public Singleton<UIChooseCharacterScreen> {
public:
    const PlayerStatBlock* CurrentEntity = nullptr;
    const PlayerStatBlock* CurrentUnlockingEntity = nullptr; // the hero whose unlock panel is open
};

} // namespace Vesk
