// The view of one combatant: its sprite, bars, intents, status icons and floating numbers. Binding a view to a
// combatant is also what initialises the combatant for a fight.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/Enums.h"
#include "engine/assets/AudioClip.h"
#include "rules/combatants/HitResult.h"

namespace Vesk {

class AppliedEffect;
class CardEffect;
class NativeTouchButton;
class NextMoveHolder;
class UIAppliedEffectIcon;
class UIDamageNumber;
class UIEntitySpriteController;
class UIHealthBar;
class UIKeywordDescriptionPanel;

class UIEntity : public Component {
public:
    static constexpr int IntentSlots = 4;

    // The view's pivot is where the combatant stands.
    explicit UIEntity(bool isPlayer = false) : _IsPlayer(isPlayer) {}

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

    // The hero's buttons.
    void HandleSuperCharge();
    void HandleCreateAstral();

    // Tooltips.
    void OnEntityTapped();
    // Whether the pointer is on the combatant's figure.
    bool IsPointedAt() const;
    void ShowKeywords();
    void HideKeywords();
    void ExplainStatus(const AppliedEffect& effect) const;
    // Beside the combatant and toward the middle, where it hides neither the figure nor its numbers.
    void PlaceTooltip(UIKeywordDescriptionPanel& panel) const;

    EntityPtr Entity; // none for a free view
    Vec2 TargetSlidePosition;
    bool Selected = false;

protected:
    void BuildLayout() override;
    void Update() override;
    void OnDisable() override;

private:
    void BuildModel();
    void BuildBars();
    void BuildHeroButtons();
    void DefineClips();
    void FitToCombatant();
    void FitToFigure();

    void BindBars();
    void ShowSprite(int positionIndex);
    void TakeRestPose();
    void PlayClip(std::string_view name);
    void RefreshSelected();
    void RefreshKeywords();
    // A press, hover or leave on such a view does nothing.
    bool HasLostItsCombatant() const;
    void OnFigureEntered();
    void OnFigureLeft();
    bool IsLarge() const;
    float Facing() const;
    std::array<Ref<UIHealthBar>, 3> StatusBars() const { return {_ArcaneBar, _FrostBar, _ShockBar}; }
    void StackStatusBars();
    void Glide();

    Ref<UIDamageNumber> FreeNumber() const;
    void QueueNumber(int amount, DamageNumberType type);
    void QueueBlank();
    void QueueWords(int amount, bool isGood, const std::string& words);
    void Preview(int value, int count, DamageNumberType type, const CardEffect* effect, const std::string& words = {});
    void StartWaitingNumber();
    void ResetNumbers();

    void ResetAppliedEffectIcons();
    void RebuildIconRow();
    void SizeIconRow();

    bool _IsPlayer;
    Wired<Engine::Node> _Model; // what the clips move
    Wired<UIEntitySpriteController> _SpriteController;
    Wired<UIEntitySpriteController> _SpriteControllerWide;
    Wired<Engine::Node> _FreezingAnimation;
    Wired<ClipPlayer> _Animation;
    Wired<NativeTouchButton> _NTButton;
    Ref<Engine::Node> _Island;

    Wired<Engine::Node> _Readouts; // the bars, icons and intents, which fade with the dying
    Wired<UIHealthBar> _HealthBar;
    Wired<UIHealthBar> _FrostBar;
    Wired<UIHealthBar> _ArcaneBar;
    Wired<UIHealthBar> _ShockBar;
    Wired<Engine::Node> _Intents;
    Wired<NextMoveHolder> _NextMoveHolder;
    Wired<NextMoveHolder> _OpportunityMoveHolder;

    Wired<Engine::Node> _Numbers;
    std::vector<Ref<UIDamageNumber>> _DamageNumbers;
    std::vector<Ref<UIDamageNumber>> _WaitingNumbers;
    std::vector<Ref<UIDamageNumber>> _PreviewNumbers;
    float _NumberCooldownTimer = 0;

    Wired<LayoutGroup> _AppliedEffectGrid;
    std::vector<Ref<UIAppliedEffectIcon>> _AppliedEffectIcons;
    std::map<AppliedEffectType, Ref<UIAppliedEffectIcon>> _DisplayedEffects;
    bool _ShouldRefreshIcons = false;

    // Only the hero's view has these.
    Ref<Engine::Node> _SuperchargeButton;
    Ref<Text> _SuperchargeCounter;
    Ref<Engine::Node> _CreateAstralButton;
    Ref<Image> _CurrentAstralStance;
    Ref<Image> _NextAstralStance;
};

} // namespace Vesk
