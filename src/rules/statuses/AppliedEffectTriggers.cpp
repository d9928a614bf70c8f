// What a status does each time it triggers: damage over time, mana, a draw or a burst.
#include "combat/CombatManager.h"
#include "core/settings/AppliedEffectSettings.h"
#include "core/settings/GameplaySettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/ValueMath.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"
#include "rules/statuses/AppliedEffect.h"

namespace Vesk {
namespace {

using Arena::Combat;
using Arena::PlayOn;
using Arena::Tuning;
using Stat = AttributeType;
using Status = AppliedEffectType;

// Each applier is offered this share of the drain; it is not split between them.
constexpr float LeechHealingShare = 0.5f;

// How hard one trigger of a status that can be critical lands.
struct Blow {
    HitResult Result = HitResult::Hit;
    // Either the critical ratio or the Cruelty factor, never both, since Cruelty is 1 for the
    // monsters that can be hit critically.
    float Multiplier = 1;
};

// The Cruelty idol makes statuses harder on the hero's side.
float Cruelty(const Entity& holder) {
    const bool applies = !holder.IsMonster() && Arena::IsIdolActivated(IdolType::Cruelty);
    // A bonus of 25 gives (25 + 100) * 0.01, a factor of 1.25.
    return applies ? (Tuning().CrueltyDamageStatusBonus + 100) * 0.01f : 1;
}

// The hero's stats that strengthen statuses count only against monsters.
int HeroBonus(const Entity& holder, Stat stat) { return holder.IsMonster() ? Arena::HeroStat(stat) : 0; }

Blow RollBlow(Entity& holder) {
    if (HeroBonus(holder, Stat::DebuffsCanCrit) > 0) {
        // Uses the ordinary hit calculation with the hero as the attacker. Any result but a
        // critical one falls through and counts as a plain hit, so the status cannot miss.
        const auto roll = CombatManager::CalculateHitResult(Arena::Hero(), holder.Self(), nullptr);
        if (roll.Result == HitResult::Critical) {
            return {roll.Result,
                    CombatManager::CalculateHitRatio(roll.Result, Arena::Hero(), nullptr, roll.Chances.Crit)};
        }
    }
    return {HitResult::Hit, Cruelty(holder)};
}

// Burn and Frostbite feed each other.
float Frostfire(const Entity& holder, Status partner) {
    // With the partner present and a stat of 30, the factor is 1.3. On the hero's side it stays 1,
    // because HeroBonus is 0 there.
    return holder.HasEffect(partner) ? 1 + HeroBonus(holder, Stat::Frostfire) * 0.01f : 1;
}

void CreditApplier(const AppliedEffect& effect, QuestType quest, int damage) {
    // Only the first applier's faction is credited, and nothing is reported once that applier is
    // gone.
    if (const auto applier = effect.FirstApplier()) Arena::ReportQuest(quest, damage, applier->Faction());
}

// Of Burn or Frostbite, which work on an ally as they do on the hero.
float ElementalStrength(const Entity& holder, Status type) {
    const float strength = Arena::StrengthOf(type, holder.IsMonster() ? Faction::Monster : Faction::Player);
    // The holder's own stat is a flat addition, made before any factor is applied, so Frostfire
    // and Cruelty scale it too.
    return strength + holder.GetAttributeValue(Stat::BurnFrostbiteEffectsSelf);
}

void Burn(const AppliedEffect& effect, Entity& holder) {
    PlayOn(holder, Tuning().BurnDamageBaseParticles());
    const float heat = ElementalStrength(holder, Status::Burn);

    // The number of stacks plays no part: a heat of 4 with a Frostfire factor of 1.5 deals 6,
    // whether one stack is left or ten.
    const int damage = RoundToInt(Frostfire(holder, Status::Frostbite) * Cruelty(holder) * heat);
    holder.ModifyHealth(-damage, HitResult::Hit);
    CreditApplier(effect, QuestType::DealBurnDamage, damage);
}

int WoundBonus(const Entity& holder) { return holder.GetAttributeValue(Stat::BleedingPoisonLeechEffectsSelf); }

void Bleed(const AppliedEffect& effect, Entity& holder) {
    const auto blow = RollBlow(holder);
    PlayOn(holder, Tuning().SelfDamageBaseParticles());
    // The wound bonus is added once, not per stack: 3 stacks of strength 2 with a bonus of 1 make
    // 7, and a multiplier of 2 makes that 14.
    const float blood = float(effect.Duration()) * Arena::StrengthOf(Status::Bleed) + WoundBonus(holder);
    const int damage = RoundToInt(blow.Multiplier * blood);
    holder.ModifyHealthDirectly(-damage, blow.Result);
    CreditApplier(effect, QuestType::DealBleedDamage, damage);
}

void Poison(const AppliedEffect& effect, Entity& holder) {
    const auto blow = RollBlow(holder);
    PlayOn(holder, Tuning().PoisonDamageBaseParticles());
    float venom = float(effect.Data().EffectValue) * effect.Duration() + WoundBonus(holder);
    // The two percentages are added together, not compounded. From a venom of 6, bonuses of 30 and
    // 20 add half, which makes 9 before the multiplier.
    const int percent = HeroBonus(holder, Stat::PoisonDamage) + HeroBonus(holder, Stat::PoisonedEnemiesDamage);
    venom += RoundToInt(venom * percent * 0.01f);

    const int damage = RoundToInt(blow.Multiplier * venom);
    CreditApplier(effect, QuestType::DealPoisonDamage, damage);
    holder.ModifyHealth(-damage, blow.Result);
}

void FeedLeeches(const AppliedEffect& effect, float healing) {
    // The list is a copy that holds shared pointers, so the appliers stay alive during the loop
    // and changes to the slot's own list do not disturb it.
    for (const auto& applier : effect.ApplyingEntities()) {
        healing = ValueMath::UnderCorruption(healing, *applier); // for the appliers after the hero too
        // Kept in its own variable, so one applier's frailty does not reduce what the next one
        // receives.
        const float received = ValueMath::AfterFrailty(healing, *applier);
        // Each healing uses up one stack of Frail, after that stack has already weakened it.
        if (applier->HasEffect(Status::Frail)) applier->GetEffect(Status::Frail).ModifyDuration(-1, true);
        applier->ModifyHealth(RoundToInt(received), HitResult::Heal);
        applier->RefreshEffectIcons();
    }
}

void Leech(const AppliedEffect& effect, Entity& holder) {
    const auto blow = RollBlow(holder);
    PlayOn(holder, Tuning().SelfDamageBaseParticles());
    const float hunger = 1 + HeroBonus(holder, Stat::LeechEffectBonus) * 0.01f;
    // Grows with the number of debuffs on the holder, not with the stacks of Leech. A value of 1,
    // 3 debuffs and a wound bonus of 1 make 4; a multiplier of 2 and a hunger of 1.5 raise that to
    // 12.
    const float drain =
        (effect.Data().EffectValue * holder.DebuffCount + WoundBonus(holder)) * blow.Multiplier * hunger;
    holder.ModifyHealth(-RoundToInt(drain), blow.Result);
    CreditApplier(effect, QuestType::DealLeechDamage, RoundToInt(drain));
    // The healing starts from the unrounded drain, so it is rounded only once, for each applier.
    FeedLeeches(effect, drain * LeechHealingShare);
}

void Curse(const AppliedEffect& effect, Entity& holder) {
    PlayOn(holder, Tuning().CurseDamageBaseParticles());
    const int percent =
        holder.GetAttributeValue(Stat::CurseEffectSelfDamageBonus) + HeroBonus(holder, Stat::CurseEffectsBonus);
    const float harm = Cruelty(holder) * effect.Data().EffectValue * effect.Duration();
    // The percentages of the holder and the hero are summed first: a harm of 10 with 20 percent
    // deals 12.
    const int damage = RoundToInt(harm + harm * percent * 0.01f);
    holder.ModifyHealth(-damage, HitResult::Hit);
    // Credit depends on who suffers, not on who applied the Curse, unlike the statuses that go
    // through CreditApplier.
    if (holder.IsMonster()) Arena::ReportQuest(QuestType::DealCurseDamage, damage, Faction::Player);
}

void Decay(AppliedEffect& effect, Entity& holder) {
    PlayOn(holder, Tuning().DecayParticles());
    holder.ModifyHealth(-effect.Duration(), HitResult::Hit);
    // Decay grows as it works: 3 stacks deal 3 damage now and 4 at the next trigger, unless
    // something lowers them in between.
    effect.ModifyDuration(1, true);
    holder.RefreshEffectIcons();
}

void ManaBoost(Entity& holder) {
    holder.AddMana(Arena::StrengthOf(Status::ManaBoost));
    PlayOn(holder, Tuning().ManaBaseParticles());
}

// Its frost lands first, so it can freeze the holder and then bite twice as hard.
Routine Frostbite(EntityPtr holder) {
    const auto& effect = holder->GetEffect(Status::Frostbite);
    PlayOn(*holder, Tuning().FrostbiteDamageBaseParticles());
    const float cold = ElementalStrength(*holder, Status::Frostbite);
    // Worked out before the wait, so the frost and the damage rest on the same strength even if
    // the statuses change meanwhile.
    const float bite = cold * Frostfire(*holder, Status::Burn) * Cruelty(*holder);
    co_await holder->ModifyStatus(RoundToInt(bite), HitResult::Status, StatusType::Frost, effect.FirstApplier());
    // IsFrozen has to be read after the wait to notice a freeze from this very frost. Doubling
    // comes before rounding, so a bite of 2.4 deals 5 to the frozen, not 4.
    holder->ModifyHealth(-RoundToInt(holder->IsFrozen() ? bite * 2 : bite), HitResult::Hit);
}

Routine ArcaneLeak(EntityPtr holder) {
    const auto& effect = holder->GetEffect(Status::ArcaneLeak);
    PlayOn(*holder, Tuning().ArcaneLeakParticles());
    // The stacks fill the Arcane bar; no health is taken here directly.
    const int arcane = RoundToInt(Cruelty(*holder) * effect.Duration() * Arena::StrengthOf(Status::ArcaneLeak));
    co_await holder->ModifyStatus(arcane, HitResult::Status, StatusType::Arcane, effect.FirstApplier());
}

Routine Wits(EntityPtr holder, bool isForced) {
    co_await holder->DrawCards(1, EffectMode::Draw, !isForced);
    const int damage = holder->GetAttributeValue(Stat::RandomDamageOnDraw);
    if (damage > 0) Combat().DealDamageToTarget(damage, EffectTargeting::Random);
    Arena::ReportQuest(QuestType::DrawExtraCards, 1, holder->Faction());
    // This quest receives the running total of the turn, while the one before it receives 1 for
    // each trigger.
    Arena::ReportQuest(QuestType::DrawCardsInOneTurn, holder->ExtraCardsDrawnThisTurn(), holder->Faction());
}

// The holder is passed as a shared pointer by value, so the coroutine keeps it alive while it is
// suspended.
Routine Trigger(EntityPtr holder, Status type, float forcedWaitTime, bool isForced) {
    // These four act only on a forced trigger; an ordinary one ends here without effect or pause.
    if (!isForced && IsAnyOf(type, Status::Bleed, Status::ArcaneLeak, Status::Whiteflame, Status::Decay)) co_return;

    auto& effect = holder->GetEffect(type);
    // A break leads on to the pause at the end, while co_return skips it.
    switch (type) {
        case Status::Burn: Burn(effect, *holder); break;
        case Status::Bleed: Bleed(effect, *holder); break;
        case Status::Poison: Poison(effect, *holder); break;
        case Status::Leech: Leech(effect, *holder); break;
        case Status::Curse: Curse(effect, *holder); break;
        case Status::ManaBoost: ManaBoost(*holder); break;
        case Status::Frostbite: co_await Frostbite(holder); break;
        case Status::ArcaneLeak: co_await ArcaneLeak(holder); break;
        case Status::Whiteflame: co_await Combat().TriggerWhiteflame(holder); break;
        // The rest need no pause to be seen.
        case Status::Wits: co_await Wits(holder, isForced); co_return;
        case Status::Decay: Decay(effect, *holder); co_return;
        case Status::Frozen:
            // Incremented before it is reported, so the count includes this trigger.
            Arena::ReportQuest(QuestType::KeepEnemyFrozen, ++holder->ConsecutiveFreezeCount, Faction::Player);
            co_return;
        default: co_return;
    }
    // The default wait of 0 is below Epsilon and so selects the tuned pause. A holder that has
    // just died is not waited for.
    if (!holder->IsDead()) co_await Wait(forcedWaitTime >= Epsilon ? forcedWaitTime : Tuning().TimeBetweenTicks);
}

} // namespace

Routine AppliedEffect::TriggerEffects(float forcedWaitTime, bool isForcedTrigger) {
    return Trigger(_AffectedEntity->Self(), _Type, forcedWaitTime, isForcedTrigger);
}

} // namespace Vesk
