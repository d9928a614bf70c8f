/*
 * Keeps the stacks of one status on one combatant in three counters: lasting, gone at the next
 * tick, and gone at the tick after. Apply, ModifyDuration, RemoveEffect and TickTurn change them
 * and then call NoteActivity, which compares IsActive with the remembered _CountedAsActive. Only a
 * switch between the two runs OnEffectAdded or OnEffectRemoved, which adjust the holder's counts
 * and barrier bonus and set off the status's own reactions. New code that changes a counter must
 * call NoteActivity too, or those totals drift.
 */
#include "rules/statuses/AppliedEffect.h"

#include "combat/CombatManager.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Arena::Combat;
using Status = AppliedEffectType;

constexpr int BarrierBonus = 2; // to the maximum of all three bars

bool IsBarrier(Status type) { return IsAnyOf(type, Status::FrostBarrier, Status::ShockBarrier, Status::ArcaneBarrier); }

// Counts statuses, not stacks: it runs with +1 when a status begins and -1 when it ends. Leech
// multiplies its damage by DebuffCount, so the two calls must stay balanced.
void CountStatus(Entity& holder, AppliedEffectTag tag, int change) {
    if (tag == AppliedEffectTag::Buff) holder.BuffCount += change;
    if (tag == AppliedEffectTag::Debuff) holder.DebuffCount += change;
}

// Runs at every application of a debuff, also when the status was already active.
void AnswerDebuff(Entity& holder) {
    if (const int vengeance = holder.GetAttributeValue(AttributeType::GainVengeanceOnDebuff); vengeance > 0) {
        holder.ApplyEffect(Status::Vengeance, vengeance);
    }
    if (const int curse = holder.GetAttributeValue(AttributeType::ApplyCurseOnDebuff); curse > 0) {
        Combat().ApplyEffectToTargets(curse, Status::Curse, EffectTargeting::Random);
    }
}

// A frozen combatant's Frost bar is kept full. It takes twice what is missing, since the frozen get half.
void FillFrostBar(Entity& holder) {
    // With 7 of 10 Frost, 3 are missing, so 6 are sent and the halving brings them back to 3.
    const int missing = holder.MaxFrost() - holder.CurrentFrost;
    if (missing > 0) Combat().StartRoutine(holder.ModifyStatus(2 * missing, HitResult::Status, StatusType::Frost));
}

// The bars shrink with their maximum. Frost goes last, so that losing a barrier neither freezes nor thaws.
Routine OnBarrierRemoved(EntityPtr holder) {
    co_await holder->ModifyStatus(-BarrierBonus, HitResult::Status, StatusType::Arcane);
    co_await holder->ModifyStatus(-BarrierBonus, HitResult::Status, StatusType::Shock);
    // The maximum drops before Frost does: a full bar at 12 of 12 stands at 12 of 10 when its own
    // loss begins, not at 10 of 12.
    holder->MaxStatusBarrierBonus -= BarrierBonus;
    co_await holder->ModifyStatus(-BarrierBonus, HitResult::Status, StatusType::Frost);
}

void OnThawed(Entity& holder, EntityPtr applier) {
    holder.IncreaseMaxFrost(applier);
    if (holder.UIEntity && !holder.IsFrozen()) holder.UIEntity->SetFreezingStatus(false);
    if (holder.IsHero()) {
        Arena::HandView().RefreshCardCosts();
        Arena::RefreshHandGlows();
    } else if (holder.UIEntity) {
        holder.UIEntity->RefreshNextMove();
    }
}

void OnDoomFulfilled(Entity& holder) {
    // The damage does not depend on how many stacks there were; the counters are already at zero
    // when this runs.
    const int damage = Arena::StrengthOf(Status::Doom, holder.Faction());
    Arena::PlayOn(holder, GameplaySettings::Instance()->DoomParticles());
    holder.ModifyHealth(-damage, HitResult::Hit);
    if (holder.IsMonster()) Arena::ReportQuest(QuestType::DoomKills, damage, Faction::Player);
}

void OnGooHardened(const Entity& holder) {
    if (!Combat().PlayerTurn()) return;
    // Raised before EndTurn, so the flag is already set while the turn is ending.
    Combat().IsTurnInterrupted = true;
    Arena::PlayOn(holder, GameplaySettings::Instance()->StickyGoo());
    Combat().EndTurn();
}

void RefreshCardArt(const Entity& holder, Status type) {
    if (holder.IsHero() && Arena::IsShowing()) Arena::HandView().RefreshAlternateArt(type);
}

bool LingersThisTick(const Entity& holder, Status type) {
    // The dice are rolled only for a monster with one of these three statuses, since the checks
    // before them stop the evaluation early.
    return holder.IsMonster() && IsAnyOf(type, Status::Bleed, Status::Leech, Status::Poison) &&
           Random::Range(0, 100) < Arena::HeroStat(AttributeType::DebuffDurationStay);
}

// Takes as much of the loss as the counter can bear, and returns the rest.
int TakeFrom(int& counter, int loss) {
    // The loss must not be negative, as clamp needs its lower bound first. A counter of 2 facing a
    // loss of 5 drops to 0, and 3 are returned.
    const int taken = std::clamp(counter, 0, loss);
    counter -= taken;
    return loss - taken;
}

} // namespace

const AppliedEffectData& AppliedEffect::Data() const { return AppliedEffectSettings::GetData(_Type); }

AppliedEffectTag AppliedEffect::EffectTag() const { return Data().EffectTag; }
bool AppliedEffect::ShowDuration() const { return Data().DisplayDuration; }
// The sums saturate, so huge stacks cannot wrap round to a negative number and make IsActive
// report an ended status.
int AppliedEffect::Duration() const { return SaturatingAdd(_Duration, TemporaryDuration()); }
int AppliedEffect::TemporaryDuration() const { return SaturatingAdd(_TemporaryValue, _SemiTemporaryValue); }

std::vector<EntityPtr> AppliedEffect::ApplyingEntities() const {
    std::vector<EntityPtr> appliers;
    for (const auto& weak : _ApplyingEntities) {
        if (auto applier = weak.lock()) appliers.emplace_back(std::move(applier));
    }
    return appliers;
}

EntityPtr AppliedEffect::FirstApplier() const {
    // Null if nobody was recorded, and also if the first applier no longer exists, even when later
    // ones do.
    return _ApplyingEntities.empty() ? nullptr : _ApplyingEntities.front().lock();
}

// ---- Gaining and losing stacks

void AppliedEffect::Apply(EntityPtr applyingEntity, int duration, EffectMode mode) {
    auto& holder = *_AffectedEntity;
    AddStacks(duration, mode);
    if (applyingEntity && !std::ranges::count(ApplyingEntities(), applyingEntity)) {
        _ApplyingEntities.push_back(applyingEntity);
    }
    // A negative duration can end the status here; false then keeps its ending reactions from
    // running.
    NoteActivity(false);

    if (_Type == Status::Frozen && holder.UIEntity) holder.UIEntity->SetFreezingStatus(IsActive());
    if (_Type == Status::Madness) Combat().RefreshFatigueTooltip();
    if (_Type == Status::Frenzy) holder.WasJustFrenzied = true;
    if (EffectTag() == AppliedEffectTag::Debuff) AnswerDebuff(holder);
    // Must follow NoteActivity, which is where a new barrier raises the maximum. Without the
    // refill, a frozen holder's bar would be left 2 short.
    if (holder.IsFrozen() && (_Type == Status::Frozen || IsBarrier(_Type))) FillFrostBar(holder);
    NotifyChanged();
    holder.RefreshEffectIcons();
}

void AppliedEffect::AddStacks(int stacks, EffectMode mode) {
    if (mode == EffectMode::ApplyEffectThisTurnPlus1) {
        _SemiTemporaryValue = SaturatingAdd(_SemiTemporaryValue, stacks);
    } else if (mode == EffectMode::ApplyEffectThisTurn) {
        _TemporaryValue = SaturatingAdd(_TemporaryValue, stacks);
    } else {
        // A permanent application raises the level and the lasting stacks together, so it takes
        // effect at once and does not have to climb there by ticking.
        if (mode == EffectMode::ApplyEffectBaseValue) _BaseValue = SaturatingAdd(_BaseValue, stacks);
        _Duration = std::max(0, SaturatingAdd(_Duration, stacks));
    }
}

// The fleeting stacks go first. Each lasting stack of Doom that goes leaves a Curse behind.
void AppliedEffect::LoseStacks(int stacks) {
    // With 1 semi-temporary, 1 temporary and 3 lasting stacks, a loss of 4 empties the first two
    // and takes 2 of the lasting ones.
    stacks = TakeFrom(_SemiTemporaryValue, stacks);
    stacks = TakeFrom(_TemporaryValue, stacks);
    if (_Type == Status::Doom) _AffectedEntity->ApplyEffect(Status::Curse, stacks, FirstApplier());
    TakeFrom(_Duration, stacks);
}

void AppliedEffect::ModifyDuration(int value, bool triggerRemoved) {
    // A slot with neither stacks nor a permanent level is left alone, so a status can be started
    // by Apply but not from here.
    if (!IsActive() && _BaseValue == 0) return;
    if (value < 0) {
        LoseStacks(-Saturate(value));
    } else if (_Type == Status::Energy && _AffectedEntity->HasEffect(Status::Supercharged)) {
        // Energy cannot grow while Supercharged lasts, though it can still be lost through the
        // branch above.
        return;
    } else {
        AddStacks(value, EffectMode::ApplyEffect);
    }
    NoteActivity(triggerRemoved);
    NotifyChanged();
}

// A status with a permanent level is only knocked down: it keeps its appliers, and returns by ticking.
void AppliedEffect::RemoveEffect(bool triggerRemoved) {
    if (!IsActive()) return;
    const bool isGone = _BaseValue == 0;
    _TemporaryValue = _SemiTemporaryValue = _Duration = 0;
    // A status that is only knocked down still gives up its count and barrier bonus, but its
    // ending reactions, such as the damage of Doom, stay away.
    NoteActivity(triggerRemoved && isGone);
    // Cleared last, because the reaction to a thaw still asks for the first applier.
    if (isGone) _ApplyingEntities.clear();
}

// Only the holder and the type survive. No removal is noted, so BuffCount, DebuffCount and
// MaxStatusBarrierBonus stay as they were.
void AppliedEffect::ResetEffect() { *this = AppliedEffect(*_AffectedEntity, _Type); }

// ---- Ticking

void AppliedEffect::TickTurn(AppliedEffectTickDownTiming timing, int forceTickLength, bool forceTick) {
    if (timing == AppliedEffectTickDownTiming::Both || timing == Data().Timing) TickTurn(forceTickLength, forceTick);
}

void AppliedEffect::TickTurn(int forceTickLength, bool forceTick) {
    // A lingering status skips the whole tick, so its temporary stacks do not move on either.
    if (LingersThisTick(*_AffectedEntity, _Type)) return;

    const bool wasActive = IsActive();
    // With 2 temporary and 1 semi-temporary stacks, the 2 vanish and the 1 takes their place for
    // one more tick.
    _TemporaryValue = std::exchange(_SemiTemporaryValue, 0);
    const bool hasExpired = wasActive && !IsActive();
    NoteActivity(true);
    // If the loss of temporary stacks ended the status, the tick stops here, and a permanent level
    // starts to climb back only at the next one.
    if (hasExpired) return;

    const int floor = forceTick ? 0 : _BaseValue;
    // A forced length is taken off in full, whatever the permanent level. Otherwise the lasting
    // stacks move towards the floor: with a level of 3, a count of 1 climbs to 2, and one of 5
    // that loses one per tick drops to 4.
    if (forceTickLength > 0) {
        ModifyDuration(-forceTickLength, true);
    } else if (_Duration < floor) {
        ModifyDuration(1, true);
    } else if (_Duration > floor) {
        ModifyDuration(-StacksLostToTick(), true);
    }
}

int AppliedEffect::StacksLostToTick() const {
    if (_Type == Status::Fatigue && _AffectedEntity->HasEffect(Status::Frenzy)) return 0;
    switch (Data().TickDownSpeed) {
        case TickDownSpeed::One: return 1;
        // Rounds the loss up, so 5 stacks lose 3 and a last single stack does go.
        case TickDownSpeed::Half: return Duration() - Duration() / 2;
        // With 1 temporary stack, 5 lasting and a level of 2, this is 4: the temporary one and 3
        // lasting go, which leaves the level.
        case TickDownSpeed::All: return Duration() - _BaseValue;
        default: return 0;
    }
}

// ---- Beginning and ending

// Every change of the counters ends here, so that each beginning and each end is counted exactly once.
void AppliedEffect::NoteActivity(bool triggerRemoved) {
    if (IsActive() == _CountedAsActive) return;
    // Updated before the callbacks, so if one of them changes this same slot, the nested call
    // compares with the new state.
    _CountedAsActive = IsActive();
    if (_CountedAsActive) {
        OnEffectAdded();
    } else {
        OnEffectRemoved(triggerRemoved);
    }
    RefreshCardArt(*_AffectedEntity, _Type);
}

void AppliedEffect::OnEffectAdded() {
    auto& holder = *_AffectedEntity;
    CountStatus(holder, EffectTag(), +1);
    if (IsBarrier(_Type)) holder.MaxStatusBarrierBonus += BarrierBonus;
    // Reached only when the status goes from inactive to active, so renewing a stance that still
    // holds does not repeat its gift.
    switch (_Type) {
        case Status::StanceSun: Combat().ApplyEffectToTargets(1, Status::Burn, EffectTargeting::Monsters); break;
        case Status::StanceStars: holder.ApplyEffect(Status::Wits, 1); break;
        case Status::StanceMoon: holder.ApplyEffect(Status::ManaBoost, 1); break;
        default: break;
    }
}

void AppliedEffect::OnEffectRemoved(bool triggerRemoved) {
    auto& holder = *_AffectedEntity;
    CountStatus(holder, EffectTag(), -1);
    // However a barrier ends, its bonus goes with it.
    if (IsBarrier(_Type)) Combat().PlayedCardsStack.InsertNext(OnBarrierRemoved(holder.Self()));
    // What comes before must undo OnEffectAdded however the status ended. What follows are
    // reactions, which a silent removal leaves out.
    if (!triggerRemoved) return;
    switch (_Type) {
        case Status::Frozen: OnThawed(holder, FirstApplier()); break;
        case Status::Doom: OnDoomFulfilled(holder); break;
        case Status::Energy: VerifySupercharged(); break;
        case Status::StickyGoo: OnGooHardened(holder); break;
        case Status::Madness: Combat().RefreshFatigueTooltip(); break;
        default: break;
    }
}

void AppliedEffect::NotifyChanged() const {
    if (_Type == Status::Opportunist) Combat().ShouldRefreshOpportunist = true;
    if (_Type == Status::Energy) VerifySupercharged();
}

// The view also ends Supercharged once the Energy has run out.
void AppliedEffect::VerifySupercharged() const {
    if (_AffectedEntity->UIEntity) _AffectedEntity->UIEntity->RefreshSupercharged();
}

} // namespace Vesk
