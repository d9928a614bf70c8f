// The tooltip that explains the keywords of a card, a combatant, a status, an intent or an item.
#pragma once

#include "core/Prelude.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/EffectDescription.h"
#include "core/enums/StatusEnums.h"

namespace Vesk {

class AppliedEffect;

class UIKeywordDescriptionPanel : public Component {
public:
    // The panel that the card views of every screen share.
    static Ref<UIKeywordDescriptionPanel> Instance() { return _instance; }
    static EffectDescription EffectTypeToDescription(AppliedEffectType effect);

    void Refresh(const CardPtr& card, bool fade, bool activeTrinket);
    void Refresh(StatusType statusType);
    void Refresh(const AppliedEffect& effect, Faction faction);
    void Refresh(const EntityPtr& entity);
    void RefreshNextEnemyAction(NextMove move, AppliedEffectType effect, int index);
    void Hide();

    bool IsHidden = true;
    EntityPtr CurrentEntity;

private:
    static inline Ref<UIKeywordDescriptionPanel> _instance;
};

} // namespace Vesk
