// The table that says what each effect mode does. Every file of modes contributes its rows.
#pragma once

#include <variant>

#include "combat/effects/EffectUse.h"

namespace Vesk {

// Whom a mode cannot do without. When that one is missing, the mode does nothing.
enum class Needs { Nobody, Target, Caster };

struct EffectRule {
    using Instant = void (*)(EffectLine&);
    using Timed = Routine (*)(EffectLine&);

    std::vector<EffectMode> Modes;
    Vesk::Needs Needs;
    std::variant<Instant, Timed> Perform;
};

using EffectRules = std::vector<EffectRule>;

EffectRules HealthEffects();
EffectRules BarEffects();
EffectRules StatusEffects();
EffectRules PileEffects();
EffectRules CreationEffects();
EffectRules ValueEffects();
EffectRules ManaEffects();
EffectRules CombatantEffects();

// None for a mode that does nothing.
const EffectRule* FindEffectRule(EffectMode mode);

Routine PerformMode(EffectLine& line);

} // namespace Vesk
