/*
 * Polls the bar's source on each Update and turns a difference into motion. SetCurrentValue moves
 * one fill at once and hands the other to Glide, which waits, then eases it to the target. The
 * mode picks the source: the run's energy, the entity's health, or a fight value that is read
 * while Arena::Fight() holds. Previews write to the same two fills, so they stop a running glide.
 * Parts that belong to one mode are null in the others and are tested or used behind a mode check.
 */
#include "ui/combat/combatants/UIHealthBar.h"

#include "combat/CombatManager.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/Settings.h"
#include "core/settings/UISettings.h"
#include "engine/animation/Clip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/RunInventory.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/EntityStatBlock.h"
#include "run/GameplayCoordinator.h"
#include "ui/combat/combatants/UIDamageNumber.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/tooltips/UIKeywordDescriptionPanel.h"

namespace Vesk {
namespace {

using Mode = HealthBarMode;

constexpr float DelayDuration = 0.5f;
constexpr float MoveDuration = 1;
// Shield has no maximum of its own here, so this stands in as the full bar: 20 shield fills half
// of it.
constexpr int ShieldScale = 40;
constexpr float MarkerMargin = 7;
constexpr Color ExcessShieldColor{1, 0.5f, 0.5f, 1};

// The share of its health at which the monster springs its first surprise.
std::optional<float> FirstTriggerRatio(const EntityStatBlock& stats) {
    // The list order decides, not the height of the threshold: the first trigger that fits the
    // depth, both bounds included, and has one of the two conditions wins. Losing the shield is
    // marked at the full end of the bar.
    for (const EntityTrigger& trigger : stats.Triggers) {
        const int depth = GameplayCoordinator::Instance()->EffectiveDepth();
        if (depth < trigger.MinDepth || depth > trigger.MaxDepth) continue;
        if (trigger.Condition == TriggerCondition::LosesShield) return 1;
        if (trigger.Condition == TriggerCondition::HealthThreshold) return trigger.ConditionValue;
    }
    return std::nullopt;
}

} // namespace

// Leaves the shown value alone: the next Update finds the new entity's numbers and moves the bar
// to them. The marker exists on health bars alone, hence the test.
void UIHealthBar::SetEntity(EntityPtr entity) {
    _Entity = std::move(entity);
    if (_SpecialEventIndicator) PlaceTriggerMarker();
}

void UIHealthBar::PlaceTriggerMarker() {
    const auto ratio = _Entity && !_Entity->IsHero() ? FirstTriggerRatio(*_Entity->Stats) : std::nullopt;
    // Without a trigger, -1 lies below every ratio from 0 up, so the check in Update does not
    // fire.
    _CurrentHealthRatioTrigger = ratio.value_or(-1);
    _SpecialEventIndicator->SetActive(ratio.has_value());
    // Keeps the marker's centre 7 inside either end: on a bar 214 wide, ratio 0 lands at 7, 0.5 at
    // 0.5 * 200 + 7 = 107, and 1 at 207.
    _SpecialEventIndicator->AnchoredPosition.X =
        _CurrentHealthRatioTrigger * (Node().Size().X - 2 * MarkerMargin) + MarkerMargin;
}

// NONE also serves the other methods as the test for a bar that is not a status bar.
StatusType UIHealthBar::Status() const {
    switch (_Mode) {
        case Mode::Frost: return StatusType::Frost;
        case Mode::Shock: return StatusType::Shock;
        case Mode::Arcane: return StatusType::Arcane;
        default: return StatusType::NONE;
    }
}

// An energy bar must be left without an entity: the switch has no case for it and would give 0.
int UIHealthBar::MaxValue() const {
    if (!_Entity) return _Mode == Mode::Energy ? GameplaySettings::Instance()->MaxEnergy : 0;
    switch (_Mode) {
        case Mode::Health: return _Entity->MaxHealth();
        case Mode::Mana: return _Entity->MaxMana();
        case Mode::Frost: return _Entity->MaxFrost();
        case Mode::Shock: return _Entity->MaxShock();
        case Mode::Arcane: return _Entity->MaxArcane();
        case Mode::Shield: return ShieldScale;
        default: return 0;
    }
}

int UIHealthBar::RecoverableMax() const {
    return _Entity && _Mode == Mode::Health ? _Entity->RecoverableMaxHealth() : 0;
}

float UIHealthBar::RatioOf(int value) const { return InverseLerp(0, float(MaxValue()), float(value)); }

float UIHealthBar::RecoverableRatio() const { return _Entity ? RatioOf(RecoverableMax()) : 1; }

// Health is written against what can still be healed, while the fill is measured against the full
// maximum: 30 health with 45 recoverable of 60 reads "30 / 45" on a half-filled bar. Energy above
// the maximum is capped in the text.
std::string UIHealthBar::ValueText() const {
    switch (_Mode) {
        case Mode::Health: return fmt::format("{} / {}", _CurrentValue, RecoverableMax());
        case Mode::Energy: return fmt::format("{} / {}", std::min(_CurrentValue, MaxValue()), MaxValue());
        case Mode::Shield: return _CurrentValue > 0 ? std::to_string(_CurrentValue) : "";
        default: return fmt::format("{} / {}", _CurrentValue, MaxValue());
    }
}

void UIHealthBar::SetCurrentValue(int value, bool immediate) {
    // Update calls this every frame, and a repeat must end here, or the delay would start over
    // each time and the glide would never begin. The maxima are compared too, so a changed maximum
    // redraws an unchanged value.
    const bool isUpToDate =
        value == _CurrentValue && MaxValue() == _PreviousMaxValue && RecoverableMax() == _PreviousRecoverableMaxValue;
    if (isUpToDate && !immediate) return;

    // The exchange stores the new value and returns the old one, so 30 to 24 gives -6. It has to
    // come before ValueText, which reads the stored value.
    const int gain = value - std::exchange(_CurrentValue, value);
    _PreviousMaxValue = MaxValue();
    _PreviousRecoverableMaxValue = RecoverableMax();
    _HealthValue->SetText(ValueText());
    _TargetRatio = RatioOf(value);
    if (immediate) return ResetPreviewValue();

    if (gain > 0) AnnounceGain(gain);
    (gain > 0 ? _SubFillImage : _MainFillImage)->FillAmount = _TargetRatio;
    // With a maximum of 40, a loss from 30 to 24 drops the main fill to 0.6 while the sub fill
    // trails from 0.75. A gain sends the sub fill ahead and the main fill follows.
    _GlidingFill = gain > 0 ? _MainFillImage : _SubFillImage;
    // Taken from the fill as it stands, so a change in the middle of a glide carries on from there
    // without a jump.
    _StartRatio = _GlidingFill->FillAmount;
    if (_BackFillImage) _BackFillStartRatio = _BackFillImage->FillAmount;
    _DelayTimer = DelayDuration;
    StartMoveTimer();
}

void UIHealthBar::AnnounceGain(int gain) {
    if (_DamageNumber) {
        _DamageNumber->DamageTaken(gain, DamageNumberType::Mana);
        _DamageNumber->Begin();
    }
    if (Status() != StatusType::NONE && _Entity && _Entity->UIEntity) _Entity->UIEntity->ChangeStatus(gain, Status());
}

// A status bar is hidden at once, and FollowFight shows it again when its value is above 0. The -1
// makes FollowShield write the base shield anew, even if it has not changed.
void UIHealthBar::ResetValue() {
    SetCurrentValue(0, true);
    if (Status() != StatusType::NONE) _Model->SetActive(false);
    if (_DamageNumber) _DamageNumber->Reset();
    _PreviousBaseShield = -1;
}

// The main fill takes the smaller value and the sub fill the larger. With 30 of 40, a preview of
// 24 gives 0.6 and 0.75, and one of 36 gives 0.75 and 0.9. Clearing the timers keeps Glide from
// overwriting this; the stored value does not change.
void UIHealthBar::SetPreviewValue(int value) {
    _DelayTimer = _MoveTimer = 0;
    _MainFillImage->FillAmount = RatioOf(std::min(value, _CurrentValue));
    _SubFillImage->FillAmount = RatioOf(std::max(value, _CurrentValue));
}

void UIHealthBar::ResetPreviewValue() {
    SetPreviewValue(_CurrentValue);
    // If StartMoveTimer is called after this, the glide runs from the target to itself, so the
    // fill stays put.
    _StartRatio = _TargetRatio;
    if (_BackFillImage) _BackFillImage->FillAmount = _BackFillStartRatio = RecoverableRatio();
}

void UIHealthBar::StartMoveTimer() { _MoveTimer = MoveDuration; }

void UIHealthBar::ForceShow() { _Model->SetActive(true); }

void UIHealthBar::TryHide() { _Model->SetActive(_CurrentValue > 0 || ShouldShow); }

// Glide comes first, so a change found in this frame begins its delay in the next. Energy is
// followed before the entity test because its bar has none.
void UIHealthBar::Update() {
    Glide();
    if (_Mode == Mode::Energy) FollowEnergy();
    if (!_Entity) return;
    if (Arena::Fight()) FollowFight();
    if (_Mode != Mode::Health) return;

    SetCurrentValue(_Entity->CurrentHealth, false);
    FollowShield();
    // At exactly the threshold the marker stays. Once hidden, healing does not bring it back; that
    // takes PlaceTriggerMarker.
    if (_Entity->CurrentHealthRatio() < _CurrentHealthRatioTrigger) _SpecialEventIndicator->SetActive(false);
}

void UIHealthBar::Glide() {
    if (_DelayTimer > 0) {
        _DelayTimer -= Time::Delta();
        return;
    }
    if (_MoveTimer <= 0 || !_GlidingFill) return;
    _MoveTimer -= Time::Delta();
    const float progress = 1 - _MoveTimer / MoveDuration;
    _GlidingFill->FillAmount = SmoothStep(_StartRatio, _TargetRatio, progress);
    // The goal is read afresh in each frame, so a recoverable maximum that changes on the way is
    // followed.
    if (_BackFillImage) _BackFillImage->FillAmount = SmoothStep(_BackFillStartRatio, RecoverableRatio(), progress);
    // An emptied status bar stays up until its fill has drained, and is hidden here at the end.
    if (_MoveTimer <= 0 && Status() != StatusType::NONE) TryHide();
}

void UIHealthBar::FollowEnergy() {
    SetCurrentValue(RunInventory::Instance()->Energy, false);
    // The move timer is set together with the delay, so the prompt waits until both have run out
    // and the filling bar has been seen with its numbers.
    if (_MoveTimer <= 0 && _CurrentValue >= MaxValue()) _HealthValue->SetText(Translate("UI/Outcome_UI_ChooseItem"));
}

void UIHealthBar::FollowFight() {
    switch (_Mode) {
        case Mode::Mana: SetCurrentValue(_Entity->CurrentMana(), false); break;
        case Mode::Frost: SetCurrentValue(_Entity->CurrentFrost, false); break;
        case Mode::Shock: SetCurrentValue(_Entity->CurrentShock, false); break;
        case Mode::Arcane: SetCurrentValue(_Entity->CurrentArcane, false); break;
        case Mode::Shield: SetCurrentValue(_Entity->CurrentShield(), false); break;
        default: break;
    }
    // Shows but never hides, since hiding here would cut off the drain that Glide is still
    // playing.
    if (Status() != StatusType::NONE && _CurrentValue > 0) ForceShow();
}

void UIHealthBar::FollowShield() {
    if (const int shield = _Entity->CurrentShield(); shield != _CurrentShield) {
        const int shown = std::exchange(_CurrentShield, shield);
        _ShieldIcon->SetActive(shield > 0);
        OnShieldAnimationPop();
        // 0 to 5 plays the appearance, 5 to 8 the gain and 8 to 3 the loss. The names must match
        // the clips defined in BuildShield.
        _Animation->Restart(shown == 0 ? "ShieldAppear" : shown < shield ? "ShieldGained" : "ShieldLost");
    }
    // Monsters count as 0, which keeps the base badge hidden for them. A new base can also change
    // whether the present shield is in excess, so the number is written again below.
    if (const int base = _Entity->IsHero() ? _Entity->MaxShield() : 0; base != _PreviousBaseShield) {
        _PreviousBaseShield = base;
        _BaseShieldValue->SetText(std::to_string(base));
        _BaseShieldValue->Node().Parent()->SetActive(base > 0);
        OnShieldAnimationPop();
    }
}

// Shield beyond the hero's base will not outlast the turn, and is marked for that.
void UIHealthBar::OnShieldAnimationPop() {
    const int shield = _Entity->CurrentShield();
    const std::string text = shield > 0 ? std::to_string(shield) : "";
    // With a base of 5, a shield of 8 is tinted and one of 5 is not.
    const bool isExcess = _Entity->IsHero() && shield > _Entity->MaxShield();
    _ShieldValue->SetText(isExcess ? UISettings::ApplyAnyColor(text, ExcessShieldColor) : text);
}

// Jumps to the run's energy while out of sight and clears the timers, so a bar shown again does
// not resume an old glide.
void UIHealthBar::OnDisable() {
    TouchElement::OnDisable();
    if (_Mode == Mode::Energy && RunInventory::Exists() && Settings::Exists()) {
        SetCurrentValue(RunInventory::Instance()->Energy, true);
    }
}

// Bars other than the status bars, and status bars whose model is hidden, take no touches.
TouchStatus UIHealthBar::GetTouchStatus() const {
    return Status() != StatusType::NONE && ModelOn() ? TouchElement::GetTouchStatus() : TouchStatus::Inactive;
}

void UIHealthBar::OnPointerEnter(Vec2 position) {
    TouchElement::OnPointerEnter(position);
    const auto& panel = CombatManager::Instance()->AppliedEffectKeywords;
    // An empty bar has nothing to explain, and a panel that is already open is left with its
    // present content.
    if (!_Entity || _CurrentValue == 0 || !panel->IsHidden) return;
    panel->Refresh(Status());
    _Entity->UIEntity->PlaceTooltip(*panel);
}

void UIHealthBar::OnPointerExit(Vec2 position) {
    TouchElement::OnPointerExit(position);
    CombatManager::Instance()->AppliedEffectKeywords->Hide();
}

} // namespace Vesk
