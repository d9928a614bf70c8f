// The view of one combatant: its sprite, bars, intents, status icons and floating numbers. Binding a view to a
// combatant is also what initialises the combatant for a fight.
#pragma once

#include <array>

#include "combat/HitResult.h"
#include "core/Prelude.h"
#include "core/enums/Enums.h"
#include "engine/assets/AudioClip.h"

namespace Vesk {

class AppliedEffect;
class CardEffect;
class UIEntitySpriteController;
class UIHealthBar;

class UIEntity : public Component {
public:
    static constexpr int IntentSlots = 4;

    // Without a combatant the view hides itself.
    void Initialize(EntityPtr entity, bool initializeEntity = false, bool upgradeCards = false, float healthRatio = 1,
                    int positionIndex = 0, bool rebirth = false, bool summon = false);
    void TeleportToTargetSlide();
    void SpawnIsland();
    Ref<UIEntitySpriteController> SpriteController() const;

    // Bars.
    Ref<UIHealthBar> GetStatusBar(StatusType status) const;
    void ForceShowStatusBars();
    void StopForceStatusBars();
    void TryHideStatusBars();
    void PreviewHealthChange(int healthChange);
    void ResetPreviewHealthChange();
    void StartHealthBarMoveTimer();

    // Intents.
    const std::array<NextMove, IntentSlots>& NextMoves() const;
    const std::array<AppliedEffectType, IntentSlots>& NextMoveEffects() const;
    void RefreshNextMove();
    void RefreshNextMove(bool opportunist, bool forceOpportunist);

    // The target mark, and previews of an aimed card.
    void SetSelected(bool selected);
    void SetSelected(bool selected, Color color);
    void SetIncomingDamage(int value, int count, DamageNumberType damageType, const CardEffect* originalEffect);
    void SetIncomingEffect(int value, const CardEffect* originalEffect);
    void AddIncomingStatus(int status, StatusType type, const CardEffect* originalEffect);
    void ResetIncomingDamageAndStatus();

    // Feedback for a change that has already happened.
    void TakeDamage(int amount, HitResult result, bool playAnimation);
    void Heal(int amount);
    void AddShield(int amount, AudioClip overrideAudio = {});
    void AnimateAddShield(AudioClip overrideAudio = {});
    void AnimateBreakShield();
    void ChangeStatus(int amount, StatusType status);
    void ApplyEffect(int amount, const AppliedEffect& effect);
    void ModifyEffectDuration(int amount, EffectMode effectMode);
    void Cleanse();
    void Corrupt();
    void Dispel();

    // Animations.
    void TriggerAttackAnimation();
    void TriggerTakeDamageAnimation();
    void TriggerDieAnimation();
    void OnDeathAnimationFinished();

    // Looks that follow statuses.
    void SetFreezingStatus(bool frozen);
    void SetBerserkStatus(bool berserk);
    void CheckAlternateArt();
    void RefreshSupercharged();
    void RefreshAstral();
    void RefreshAppliedEffectIcons();

    EntityPtr Entity; // none for a free view
    Vec2 TargetSlidePosition;
    bool Selected = false;
};

} // namespace Vesk
