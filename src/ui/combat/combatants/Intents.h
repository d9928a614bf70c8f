// Reads a monster's card as the player is shown it: a short row of intents. Card rules ask about that row too.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/StatusEnums.h"

namespace Vesk {

struct Intent {
    NextMove Kind = NextMove::Nothing;
    AppliedEffectType Effect = AppliedEffectType::NONE; // the status that it triggers or scales with
    std::string Value;
};

// At least one intent and at most `slots`. The status bars that the card is going to fill come into view.
std::vector<Intent> ReadIntents(const CardPtr& card, const EntityPtr& actor, int slots);

} // namespace Vesk
