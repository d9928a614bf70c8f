// The layered, breathing picture of a hero or a monster.
#pragma once

#include "core/Prelude.h"

namespace Vesk {

class UIEntitySpriteController : public Component {
public:
    void RefreshSpritesWithHealthRatio(float ratio);
    void RefreshSpritesWithPhase(int phase);
    void HorizontallyFlip(bool flipped);
};

} // namespace Vesk
