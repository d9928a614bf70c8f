#include "core/enums/EffectDescription.h"
#include "core/enums/StatusEnums.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {

// A status's keyword bears its name, but for one that is spelt otherwise.
EffectDescription UIKeywordDescriptionPanel::EffectTypeToDescription(AppliedEffectType effect) {
    if (effect == AppliedEffectType::StanceStars) return EffectDescription::Effect_StanceStar;
    return ParseEnum<EffectDescription>("Effect_" + NameOf(effect)).value_or(EffectDescription::NONE);
}

} // namespace Vesk
