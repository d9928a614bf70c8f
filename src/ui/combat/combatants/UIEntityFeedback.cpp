// The combatant view's floating numbers, previews and status icons.
#include "combat/CombatManager.h"
#include "core/profile/SaveLoad.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "engine/ui/LayoutGroup.h"
#include "rules/cards/CardEffect.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/combatants/UIAppliedEffectIcon.h"
#include "ui/combat/combatants/UIDamageNumber.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/items/UISmallInventoryGrid.h"

namespace Vesk {
namespace {

constexpr float NumberCooldownDuration = 0.25f;

// The caller picks the fallback: a change that has happened falls back to AllStatus, a preview to
// Hit.
DamageNumberType NumberTypeOf(StatusType status, DamageNumberType otherwise) {
    switch (status) {
        case StatusType::Frost: return DamageNumberType::Frost;
        case StatusType::Arcane: return DamageNumberType::Arcane;
        case StatusType::Shock: return DamageNumberType::Shock;
        default: return otherwise;
    }
}

DamageNumberType GoodOrBad(bool isGood) {
    return isGood ? DamageNumberType::PositiveEffect : DamageNumberType::NegativeEffect;
}

struct IconGrid {
    int Columns;
    float Scale;
};

// Apart from a hero's five on a phone, the larger icons last until two rows are full, such as 12
// in 6 columns, and the next icon switches to more columns at a smaller scale.
IconGrid GridFor(int icons, bool isHero, bool onPhone) {
    if (isHero) {
        if (onPhone && icons < 6) return {5, 1.4f};
        return icons < 13 ? IconGrid{6, 1.2f} : IconGrid{8, 0.9f};
    }
    if (onPhone) return icons < 9 ? IconGrid{4, 1.4f} : IconGrid{6, 1};
    return icons < 11 ? IconGrid{5, 1.2f} : IconGrid{7, 0.9f};
}

} // namespace

// ---- The pool of numbers

Ref<UIDamageNumber> UIEntity::FreeNumber() const {
    // A waiting number is still inactive but already holds its text, so activity alone would hand
    // it out twice and overwrite it. The result is null when the whole pool is taken, and callers
    // then drop their change.
    for (const auto& number : _DamageNumbers) {
        if (!number->IsActive() && std::ranges::count(_WaitingNumbers, number) == 0) return number;
    }
    return nullptr;
}

void UIEntity::QueueNumber(int amount, DamageNumberType type) {
    const auto number = FreeNumber();
    if (!number) return;
    // The text is fixed now, but the number stays hidden until StartWaitingNumber gives it its
    // turn.
    number->DamageTaken(amount, type);
    _WaitingNumbers.push_back(number);
}

// A change that shows nothing still takes its turn, so that the numbers after it keep their pace.
void UIEntity::QueueBlank() {
    const auto number = FreeNumber();
    if (!number) return;
    number->Reset();
    _WaitingNumbers.push_back(number);
}

void UIEntity::QueueWords(int amount, bool isGood, const std::string& words) {
    const auto number = FreeNumber();
    if (!number) return;
    number->EffectAdded(amount, GoodOrBad(isGood), words);
    _WaitingNumbers.push_back(number);
}

// Runs on each update and starts at most one number, the oldest first.
void UIEntity::StartWaitingNumber() {
    if (_NumberCooldownTimer > 0) _NumberCooldownTimer -= Time::Delta();
    if (_NumberCooldownTimer > 0 || _WaitingNumbers.empty()) return;
    _WaitingNumbers.front()->Begin();
    _WaitingNumbers.erase(_WaitingNumbers.begin());
    // Adding rather than assigning carries the overshoot over: a timer that ended at -0.01
    // restarts at 0.24, which keeps the average pace at four a second. An idle timer is no longer
    // counted down, so it never builds up a larger debt.
    _NumberCooldownTimer += NumberCooldownDuration;
}

// The lists must be emptied too, since FreeNumber passes over whatever is still waiting and
// Preview refuses an effect that is still listed.
void UIEntity::ResetNumbers() {
    for (const auto& number : _DamageNumbers) number->OnAnimationEnded();
    _WaitingNumbers.clear();
    _PreviewNumbers.clear();
}

// ---- Changes that have happened

void UIEntity::TakeDamage(int amount, HitResult result, bool playAnimation) {
    // A combatant that is already dead still gets its number, but no flinch.
    if (playAnimation && !Entity->IsDead()) TriggerTakeDamageAnimation();
    switch (result) {
        case HitResult::Hit:
        case HitResult::SelfDamage:
        case HitResult::Reflect: return QueueNumber(amount, DamageNumberType::Hit);
        case HitResult::Critical: return QueueNumber(amount, DamageNumberType::Crit);
        case HitResult::Evade: return QueueNumber(amount, DamageNumberType::Evade);
        default: return QueueBlank();
    }
}

void UIEntity::Heal(int amount) { QueueNumber(amount, DamageNumberType::Heal); }

// While Supercharged, a gain shows neither number nor particles. The break effect does not depend
// on that: it needs a change of zero or less and a current shield above zero.
void UIEntity::AddShield(int amount, AudioClip overrideAudio) {
    const bool isSupercharged = Entity->HasEffect(AppliedEffectType::Supercharged);
    if (!isSupercharged) QueueNumber(amount, DamageNumberType::Shield);
    if (amount <= 0 && Entity->CurrentShield() > 0) AnimateBreakShield();
    if (amount > 0 && !isSupercharged) AnimateAddShield(overrideAudio);
}

void UIEntity::AnimateAddShield(AudioClip overrideAudio) {
    CombatManager::Instance()->PlayVFX(GameplaySettings::Instance()->ShieldBaseParticles(), this, overrideAudio);
}

void UIEntity::AnimateBreakShield() {
    CombatManager::Instance()->PlayVFX(GameplaySettings::Instance()->ShieldBreakBaseParticles(), this);
}

void UIEntity::ChangeStatus(int amount, StatusType status) {
    QueueNumber(amount, NumberTypeOf(status, DamageNumberType::AllStatus));
}

void UIEntity::ApplyEffect(int amount, const AppliedEffect& effect) {
    // Whatever is not tagged as a debuff counts as good here.
    QueueWords(amount, effect.EffectTag() != AppliedEffectTag::Debuff,
               AppliedEffectSettings::GetEffectName(effect.EffectType()));
    CheckAlternateArt();
}

void UIEntity::ModifyEffectDuration(int amount, EffectMode effectMode) {
    // Longer buffs and shorter debuffs are good, so -2 on debuffs is shown as positive. A change
    // of 0 counts as bad.
    const bool isGood = (effectMode == EffectMode::ModifyBuffsDuration && amount > 0) ||
                        (effectMode == EffectMode::ModifyDebuffsDuration && amount < 0);
    const std::string name = Translate(fmt::format("EffectDescriptions/Description_{}", NameOf(effectMode)));
    // The amount is part of the words, and the 0 keeps Wording from putting a second number before
    // them.
    QueueWords(0, isGood, fmt::format("{} {}{}", name, amount > 0 ? "+" : "", amount));
}

void UIEntity::Cleanse() { QueueWords(0, true, Translate("EffectDescriptions/Description_Generic_Cleanse_Name")); }

void UIEntity::Corrupt() { QueueWords(0, true, Translate("EffectDescriptions/Description_Generic_Corrupt_Name")); }

void UIEntity::Dispel() { QueueWords(0, true, Translate("EffectDescriptions/Description_Generic_Dispel_Name")); }

// ---- Previews of an aimed card

void UIEntity::Preview(int value, int count, DamageNumberType type, const CardEffect* effect,
                       const std::string& words) {
    // Effects are compared by address, so each gets one line. A repeated call for the same effect
    // is ignored and does not update the line; new values need ResetIncomingDamageAndStatus first.
    const auto showsLine = [effect](const auto& number) { return number->PreviewEffect == effect; };
    const auto number = FreeNumber();
    if (!number || std::ranges::any_of(_PreviewNumbers, showsLine)) return;
    // The size is read before the number is added, so the first preview gets position 0, the
    // highest place.
    number->SetPreviewValue(value, count, type, effect, int(_PreviewNumbers.size()), words);
    // Previews skip the queue and Begin, so they appear at once and without a clip. Being active
    // also keeps FreeNumber from handing them out.
    number->SetActive(true);
    _PreviewNumbers.push_back(number);
}

void UIEntity::SetIncomingDamage(int value, int count, DamageNumberType damageType, const CardEffect* originalEffect) {
    // An evaded attack is announced once, without a multiplier such as "x3".
    Preview(value, damageType == DamageNumberType::Evade ? 1 : count, damageType, originalEffect);
}

void UIEntity::SetIncomingEffect(int value, const CardEffect* originalEffect) {
    // The effect is read here, so unlike in the other previews it must not be null.
    Preview(value, 1, GoodOrBad(originalEffect->EffectTag() == AppliedEffectTag::Buff), originalEffect,
            AppliedEffectSettings::GetEffectName(originalEffect->AppliedEffect));
}

void UIEntity::AddIncomingStatus(int status, StatusType type, const CardEffect* originalEffect) {
    Preview(status, 1, NumberTypeOf(type, DamageNumberType::Hit), originalEffect);
}

void UIEntity::ResetIncomingDamageAndStatus() {
    for (const auto& number : _PreviewNumbers) number->OnAnimationEnded();
    _PreviewNumbers.clear();
}

// ---- The row of status icons

void UIEntity::RefreshAppliedEffectIcons() { _ShouldRefreshIcons = true; }

// Frees the whole pool along with the map, so that the next rebuild starts from an empty row.
void UIEntity::ResetAppliedEffectIcons() {
    for (const auto& icon : _AppliedEffectIcons) icon->DeActivate();
    _DisplayedEffects.clear();
}

// Update calls this only with a combatant bound, and once for however many refreshes were
// requested since the last update.
void UIEntity::RebuildIconRow() {
    // Ended statuses go first, so that a full row has room for the new ones.
    std::erase_if(_DisplayedEffects, [this](const auto& shown) {
        const bool hasEnded = !Entity->GetEffect(shown.first).ShowIcon();
        if (hasEnded) shown.second->DeActivate();
        return hasEnded;
    });
    for (const AppliedEffect& effect : Entity->AppliedEffects) {
        if (!effect.ShowIcon()) continue;
        if (!_DisplayedEffects.contains(effect.EffectType())) {
            const auto free = std::ranges::find_if(_AppliedEffectIcons, [](auto& icon) { return !icon->Activated(); });
            // With no icon free the status is left out for now, and the next rebuild tries it
            // again.
            if (free == _AppliedEffectIcons.end()) continue;
            (*free)->Activate(int(_DisplayedEffects.size()));
            _DisplayedEffects[effect.EffectType()] = *free;
        }
        // A status already on display keeps its icon and only takes the new value.
        _DisplayedEffects[effect.EffectType()]->SetValue(effect);
    }
    SizeIconRow();
    // An open tooltip for this combatant is filled again, so that it matches the new row.
    RefreshKeywords();
}

void UIEntity::SizeIconRow() {
    const IconGrid grid = GridFor(int(_DisplayedEffects.size()), _IsPlayer, SaveLoad::Data().UseMobileUI);
    _AppliedEffectGrid->Columns = grid.Columns;
    _AppliedEffectGrid->Node().SetScale(grid.Scale);
    // The inventory effects grid takes the scale of the hero's icons, so both change size
    // together.
    if (_IsPlayer) CombatManager::Instance()->InventoryEffectsGrid->RefreshUI(grid.Scale);
}

} // namespace Vesk
