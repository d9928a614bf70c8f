// One row of the keyword tooltip.
#pragma once

#include "core/Prelude.h"
#include "core/enums/Enums.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

struct EffectDescriptionElement {
    EffectDescription Description = EffectDescription::NONE;
    AppliedEffectTag Tag = AppliedEffectTag::NONE;
    int Value = 0;
    Engine::Sprite Sprite;
    bool ExtraSpace = false;  // An empty line follows the row.
    bool IsSecondary = false; // Left out where the tooltip shows only its main rows.
};

} // namespace Vesk
