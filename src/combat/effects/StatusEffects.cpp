// The effect modes that apply, remove, cleanse, dispel and trigger statuses.
#include "combat/Hits.h"
#include "combat/effects/EffectTable.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

// A hair over a fifth and a tenth, so that halves round up.
constexpr float CleanseShare = 0.200001f;
constexpr float DispelShare = 0.100001f;

constexpr float CleansePace = 0.66f; // of the time between ticks
constexpr float CorruptPace = 0.5f;
constexpr float PoisonTriggerExponent = 1.9f;

// ---- Applying and removing ----

Routine ApplyStacks(EffectLine& line) {
    const Status type = line.Effect->AppliedEffect;
    co_await line.LeadWithVFX(line.Target);

    const bool topsUp = line.Mode() == EffectMode::ApplyEffectTo;
    // ApplyEffectTo only fills up: a value of 5 adds 2 stacks to a target with 3, and none to one
    // with 7.
    const int stacks = topsUp ? std::max(0, line.Value - line.Target->Stacks(type)) : line.Value;
    line.Target->ApplyEffect(type, stacks, line.Caster, line.Mode());

    if (type != Status::Poison) co_return;
    NoteIfPlatedAbsorbed(line.Target, line.Value, line.Roll.Result);
    // Asks FollowUpRepeat to apply the on-hit effects, so that a dose of poison sets them off as a
    // hit does. Other statuses have returned by now.
    line.ShouldApplyOnHit = true;
}

// Own stacks that pay for a conditional line are taken only when there are enough of them.
void RemoveStacks(EffectLine& line) {
    AppliedEffect& slot = line.Target->GetEffect(line.Effect->AppliedEffect);
    if (!slot.IsActive()) return;

    // Compared before any stacks are taken, as the removal changes the duration.
    const bool hasEnough = slot.Duration() >= line.Value;
    const bool isPrice = line.Targeting == EffectTargeting::Self &&
                         (line.Effect->GetHasCondition() || line.Effect->Modifiers == EffectModifiers::Condition);
    if (hasEnough) line.Card->JustFulfilledCondition = true;
    // Take 3 stacks and a value of 5: an ordinary removal still goes ahead, while a price is not
    // charged at all and the 3 stacks stay.
    if (hasEnough || !isPrice) slot.ModifyDuration(-line.Value, true);
    line.Target->RefreshEffectIcons();
}

void ClearStacks(EffectLine& line) { line.Target->RemoveEffect(line.Effect->AppliedEffect, true); }

void KeepHidden(EffectLine& line) { line.Target->StayHiddenThisTurn = true; }

void SwitchTargetStance(EffectLine& line) { Combat().SwitchStance(line.Target); }

// ---- Cleansing and dispelling ----

bool WardsOff(const EntityPtr& target, Status ward, const UICardVFX* vfx) {
    // The ward absorbs one whole cleanse or dispel at the cost of a charge. True tells the caller
    // to leave the statuses alone.
    if (!target->HasEffect(ward)) return false;
    LoseCharge(target, ward);
    PlayOn(*target, vfx);
    return true;
}

void WearDown(const EntityPtr& target, AppliedEffectTag tag, float share) {
    for (AppliedEffect& slot : target->AppliedEffects) {
        if (!slot.IsActive() || slot.EffectTag() != tag || !slot.Data().CanBeDecreased) continue;
        // The last stack of Decay cannot be worn away like this.
        if (slot.EffectType() == Status::Decay && slot.Duration() == 1) continue;
        // With a share of 0.200001, 12 stacks lose 2, and 2 stacks lose 1, because a share that
        // rounds to zero is raised to one. With 0.100001, 25 stacks give 2.500025 and lose 3.
        slot.ModifyDuration(-std::max(1, RoundToInt(share * slot.Duration())), true);
    }
    target->RefreshEffectIcons();
}

Routine RepeatPurge(EffectLine& line, void (CombatManager::*purge)(const EntityPtr&), float pause) {
    for (int step = 0; step < line.Value; ++step) {
        // The pause falls between steps only, so a value of 3 waits twice.
        if (step > 0) co_await Wait(pause);
        (Combat().*purge)(line.Target);
        PlayOn(*line.Target, line.Effect->VFXPrefab());
    }
    // Every step has played the effect itself, so ShowOutcome must not add another.
    line.FxPlayed = true;
}

Routine CleanseTarget(EffectLine& line) {
    return RepeatPurge(line, &CombatManager::Cleanse, Tuning().TimeBetweenTicks * CleansePace);
}

Routine DispelTarget(EffectLine& line) { return RepeatPurge(line, &CombatManager::Dispel, Tuning().TimeBetweenTicks); }

// ---- Forcing statuses to act ----

bool RollToConsumeStack(const EntityPtr& caster) {
    const int keepChance = StatOf(caster, AttributeType::TriggerNotConsumeChance) +
                           (Has(caster, Status::StanceStars) ? StrengthOf(Status::StanceStars) : 0);
    // With a keep chance of 30, a roll of 30 or more uses up the stack and a lower one spares it.
    return RollPercent() >= keepChance;
}

void StartHandReactionsTo(Status type) {
    for (const HandLine& line : LinesInHand(Combat().Player, EffectModifiers::TriggerOnEffectTrigger)) {
        if (line.Effect->ConditionEffect != type) continue;
        // The reactions are started and not waited for, so the triggers go on while the cards
        // respond.
        Combat().StartRoutine(Combat().TriggerCardEffect(line.Effect, Combat().Player, line.Card));
    }
}

bool LosesStacksGradually(const AppliedEffect& slot) {
    // A status that does not tick down, or that vanishes all at once, has no stacks to lose one by
    // one.
    return !IsAnyOf(slot.Data().TickDownSpeed, TickDownSpeed::Zero, TickDownSpeed::All);
}

// Long runs of triggers speed up, so that they fit into a few seconds.
float TimePerTrigger(const AppliedEffect& slot, int count) {
    // The time allowed grows with the count: 10 triggers get 1.65 squared, about 2.7 seconds, and
    // 100 get 9.
    const float root = Lerp(1.5f, 3.0f, count / 100.0f);
    const float longestRun = root * root;
    if (Tuning().TimeBetweenTicks * count < longestRun) return Tuning().TimeBetweenTicks;
    // A status that loses stacks may run out first, so the time is shared among the triggers it
    // can last for. 10 triggers on 8 stacks take 2.7225 / 8, about 0.34 seconds each. The lower
    // bound of 1 keeps a missing status from dividing by zero.
    const int ticks = LosesStacksGradually(slot) ? std::min(count, slot.Duration()) : count;
    return longestRun / std::max(1, ticks);
}

Routine TriggerStatus(EffectLine& line) {
    const Status type = line.Effect->AppliedEffect;
    const EntityPtr target = line.Target;
    const int count = line.Value;

    if (type == Status::Poison) {
        // Poison needs far more stacks than triggers: 5 to the power of 1.9 is about 21.3, so 5
        // triggers meet the condition from 22 stacks on. This is judged before any trigger can use
        // stacks up.
        line.Card->JustFulfilledCondition = std::pow(float(count), PoisonTriggerExponent) <= target->Stacks(type);
    } else if (target->Stacks(type) >= count) {
        line.Card->JustFulfilledCondition = true;
    }

    // Worked out once from the stacks at the start, so the pace stays even while they dwindle.
    const float pace = TimePerTrigger(target->GetEffect(type), count);
    const bool mayConsume = line.Mode() == EffectMode::TriggerEffect && LosesStacksGradually(target->GetEffect(type));
    int done = 0;
    // Ends early when the status runs out, which leaves fewer triggers done than asked for.
    while (done < count && target->HasEffect(type)) {
        // The slot is fetched afresh for every use, so no reference to it is held across the wait.
        co_await target->GetEffect(type).TriggerEffects(pace, true);
        StartHandReactionsTo(type);
        // The roll stands first and so is made for every trigger, even when nothing may be
        // consumed. Swapping the two would change the sequence of random numbers.
        if (RollToConsumeStack(line.Caster) && mayConsume) {
            target->GetEffect(type).TickTurn(AppliedEffectTickDownTiming::Both, 0, true);
        }
        // Counted before the check for death, so the trigger that kills the target still counts as
        // done.
        ++done;
        if (target->IsDead()) break;
        target->RefreshEffectIcons();
    }
    // Completing every trigger also meets the condition, whatever the stacks said at the start. 3
    // triggers asked for and 2 done before the status ran out do not.
    if (done == count) line.Card->JustFulfilledCondition = true;
}

std::vector<Status> CorruptionOrder() {
    // Leech goes first and the rest follow in the order of their numbers; the loop skips it so
    // that it is not listed twice.
    std::vector<Status> order{Status::Leech};
    for (int slot = 0; slot < CountOf<Status>; ++slot) {
        if (Status(slot) != Status::Leech) order.push_back(Status(slot));
    }
    return order;
}

Routine CorruptTarget(EffectLine& line) {
    // Death is checked before each step, so a target that dies is not corrupted again.
    for (int step = 0; step < line.Value && !line.Target->IsDead(); ++step) {
        co_await Combat().Corrupt(line.Target, line.Caster);
        PlayOn(*line.Target, line.Effect->VFXPrefab());
        if (step + 1 < line.Value) co_await Wait(Tuning().TimeBetweenTicks * CorruptPace);
    }
}

} // namespace

void CombatManager::Cleanse(const EntityPtr& target) {
    if (WardsOff(target, Status::Nullify, Tuning().HollowParticles())) return;
    // The player's bonus helps whoever is not a monster. A bonus of 10 raises the share from a
    // fifth to about three tenths.
    const int bonus = target->IsMonster() ? 0 : StatOf(Player, AttributeType::CleanseEffects);
    WearDown(target, AppliedEffectTag::Debuff, CleanseShare + bonus * Percent);
    if (const auto view = ViewOf(target)) view->Cleanse();
}

void CombatManager::Dispel(const EntityPtr& target) {
    if (WardsOff(target, Status::Purity, Tuning().PurityParticles())) return;
    // The mirror image of Cleanse: here the player's bonus applies only when a monster loses its
    // buffs.
    const int bonus = target->IsMonster() ? StatOf(Player, AttributeType::DispelEffects) : 0;
    WearDown(target, AppliedEffectTag::Buff, DispelShare + bonus * Percent);
    if (const auto view = ViewOf(target)) view->Dispel();
}

void CombatManager::SwitchStance(const EntityPtr& target) {
    const auto advance = [&](std::vector<Status> cycle) {
        const auto current = std::ranges::find_if(cycle, [&](Status stance) { return target->HasEffect(stance); });
        if (current == cycle.end()) return;
        // The last stance wraps round to the first, so Stars gives way to Sun. A target with no
        // stance of the cycle has already been left as it is.
        TradeStance(target, *current, current + 1 == cycle.end() ? cycle.front() : *(current + 1));
    };
    // The two cycles are independent: a target with a stance from each has both moved on.
    advance({Status::SpellStance, Status::StrikeStance});
    advance({Status::StanceSun, Status::StanceMoon, Status::StanceStars});
}

Routine CombatManager::Corrupt(EntityPtr target, EntityPtr caster) {
    for (const Status type : CorruptionOrder()) {
        // Tested when its turn comes and not beforehand, because an earlier status may have
        // changed what the target still has.
        if (!target->HasEffect(type) || !AppliedEffectSettings::ShouldTriggerWhenCorrupted(type)) continue;

        co_await target->GetEffect(type).TriggerEffects(0, true);
        // These three statuses act without losing a stack. They are ruled out first, so no roll is
        // made for them.
        if (!IsAnyOf(type, Status::Bleed, Status::ArcaneLeak, Status::Decay) && RollToConsumeStack(caster)) {
            target->GetEffect(type).TickTurn(AppliedEffectTickDownTiming::Both);
        }
        StartHandReactionsTo(type);
    }
    target->RefreshEffectIcons();
}

EffectRules StatusEffects() {
    using enum EffectMode;
    // The apply modes share one function, which hands the line's mode on to ApplyEffect; only
    // ApplyEffectTo is treated apart before that.
    return {
        {{ApplyEffect, ApplyEffectThisTurn, ApplyEffectBaseValue, ApplyEffectThisTurnPlus1, ApplyEffectFixed,
          ApplyEffectTo},
         Needs::Target,
         ApplyStacks},
        {{RemoveEffect}, Needs::Target, RemoveStacks},
        {{ClearEffect}, Needs::Target, ClearStacks},
        {{StayHidden}, Needs::Target, KeepHidden},
        {{SwitchStance}, Needs::Target, SwitchTargetStance},
        {{Cleanse}, Needs::Target, CleanseTarget},
        {{Dispel}, Needs::Target, DispelTarget},
        {{TriggerEffect, TriggerEffectNoReduction}, Needs::Target, TriggerStatus},
        {{Corrupt}, Needs::Target, CorruptTarget},
    };
}

} // namespace Vesk
