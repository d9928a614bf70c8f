// The effect modes that change health and shield.
#include "combat/Hits.h"
#include "combat/effects/EffectTable.h"
#include "rewards/RunInventory.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

constexpr float BloodBurstPause = 1.3f;

bool AimsAtOne(EffectTargeting targeting) {
    return IsAnyOf(targeting, EffectTargeting::Melee, EffectTargeting::Ranged, EffectTargeting::Random);
}

// Passes a share of a spell's damage on to the other monsters. It needs the DamageDealt of the
// current repeat, so it has to run after the damage was dealt.
void SplashSpell(EffectLine& line) {
    const int percent = StatOf(line.Caster, AttributeType::SpellAreaDamage);
    if (percent < 1 || line.Card->CardType() != CardType::Spell) return;
    // It is enough that either the line's own targeting or the one the card's data gives for it
    // aims at a single target.
    if (!AimsAtOne(line.Targeting) && !AimsAtOne(line.Card->Data()->GetEffectiveTargeting(*line.Effect, line.Caster)))
        return;

    // A hit for 12 with 50 percent splashes 6 onto each other monster.
    const int splash = RoundToInt(line.DamageDealt * Percent * percent);
    for (const auto view : Field().IterateFaction(Faction::Monster)) {
        // The target has already taken the full hit, so it is left out of the splash.
        if (view->Entity == line.Target) continue;
        view->Entity->ModifyHealth(-splash, HitResult::Hit);
        // Each monster reached adds to the card's total: a splash of 6 onto three monsters counts
        // as 18 more damage.
        line.CountAsDamage(splash);
    }
}

Routine Attack(EffectLine& line) {
    co_await line.LeadWithVFX(line.Target);
    co_await DealDamage(line);
    // Read right after the hit and before the splash, so only the line's own target counts as a
    // kill here, not monsters felled by the splash.
    if (line.Target->IsDead()) ++line.Card->TargetKilledThisTurn;
    SplashSpell(line);
}

void ShareSelfDamage(const EffectLine& line) {
    const int percent = StatOf(line.Target, AttributeType::SelfDamageHitsEnemies);
    if (percent <= 0) return;
    // The unrounded value is used and the result rounded up, so 25 percent of 10 gives 3, and a
    // tiny share of a positive value still deals 1.
    const int damage = CeilToInt(percent * Percent * line.ExactValue);
    for (const auto view : Field().IterateFaction(Faction::Monster))
        view->Entity->ModifyHealth(-damage, HitResult::Hit);
}

Routine DealFixedDamage(EffectLine& line) {
    co_await line.LeadWithVFX(line.Target);
    const bool isSelfDamage = line.Targeting == EffectTargeting::Self;
    // Taken before the hit, so that the answer describes the target as the hit found it.
    const bool canTakeDamage = !line.Target->IsBerserk() && !line.Target->HasEffect(AppliedEffectType::Invincible);
    line.Target->ModifyHealthDirectly(-line.Value, isSelfDamage ? HitResult::SelfDamage : HitResult::Hit,
                                      /*ignoreDeath=*/false, /*shouldCreateBloodBurst=*/true);
    // Damage to others ends here; sharing the damage and meeting the card's condition are for self
    // damage only.
    if (!isSelfDamage) co_return;

    if (StatOf(line.Target, AttributeType::CreateBloodBurst) > 0) co_await Wait(BloodBurstPause);
    ShareSelfDamage(line);
    // A berserk or invincible target has paid nothing, so the card's condition is not met by it.
    if (canTakeDamage) line.Card->JustFulfilledCondition = true;
}

void RestoreHealth(EffectLine& line) {
    // Measured before the healing, which may change RecoverableHealth. A heal of 10 with 6
    // recoverable is noted as 6 healed and 4 overhealed. Both notes are overwritten, not added up,
    // so a repeat replaces those of the one before.
    const int healed = std::min(line.Value, line.Target->RecoverableHealth);
    line.Target->ModifyHealth(line.Value, HitResult::Heal);
    line.Card->HealingDoneThisTurn = healed;
    line.Card->OverhealingDoneThisTurn = line.Value - healed;
    LoseCharge(line.Target, AppliedEffectType::Frail);
}

void RestoreHealthBeyondRecovery(EffectLine& line) {
    line.Target->ModifyHealth(line.Value, HitResult::HealIgnoreRecovery);
    LoseCharge(line.Target, AppliedEffectType::Frail);
}

void ChangeShield(const EntityPtr& target, int amount) {
    if (amount == 0) return;
    if (const auto view = ViewOf(target)) view->AddShield(amount);
    // The sum is held at zero from below and cannot overflow, whereas the view is given the amount
    // as it came. Callers that remove shield should therefore limit the amount first, as
    // GiveShield does.
    target->SetShields(std::max(0, SaturatingAdd(target->CurrentShield(), amount)));
}

void GiveShield(EffectLine& line) {
    const int shield = line.Target->CurrentShield();
    // ShieldTo only fills up: a value of 10 gives 6 to a target with 4 shield, and nothing to one
    // with 12.
    const int amount = line.Mode() == EffectMode::ShieldTo ? std::max(0, line.Value - shield) : line.Value;
    // A negative amount can be a price. Losing 5 meets the condition with 5 or more shield; with 3
    // it does not, though the 3 are still taken below.
    if (amount < 0 && shield >= -amount) line.Card->JustFulfilledCondition = true;
    ChangeShield(line.Target, std::max(amount, -shield));
    // The effect's own value is tested, not the amount given, so a ShieldTo line that had nothing
    // to add still uses up a charge of Frail.
    if (line.Effect->EffectValue > 0) LoseCharge(line.Target, AppliedEffectType::Frail);
}

void GiveFixedShield(EffectLine& line) { ChangeShield(line.Target, line.Value); }

void ClampToMaxHealth(const EntityPtr& entity) {
    // If the maximum falls to 40 while health is 50, the 10 above it are taken away directly.
    // Health at or under the maximum is left alone.
    if (const int excess = entity->CurrentHealth - entity->MaxHealth(); excess > 0) {
        entity->ModifyHealthDirectly(-excess, HitResult::SelfDamage);
    }
    entity->RecoverableHealth -= std::max(0, entity->RecoverableMaxHealth() - entity->MaxHealth());
}

// The hero keeps the change for the rest of the run.
void ChangeMaxHealth(EffectLine& line) {
    if (line.Target->IsHero()) {
        // For the hero only the run's bonus is changed; the healing and clamping below are for
        // other combatants.
        RunInventory::Instance()->AddAttributeBonus(AttributeType::Health, line.Value);
        return;
    }
    line.Target->MaxHealthBonus += line.Value;
    // A raised maximum also heals by the same amount, so the new room does not start out empty.
    if (line.Value > 0) line.Target->ModifyHealth(line.Value, HitResult::HealIgnoreRecovery);
    if (line.Value < 0) ClampToMaxHealth(line.Target);
}

void TakeAllHealth(EffectLine& line) {
    // The hit is as large as health and shield together: 30 health behind 12 shield gives 42. The
    // addition saturates, so huge values cannot wrap round.
    line.Target->ModifyHealthDirectly(-SaturatingAdd(line.Target->CurrentHealth, line.Target->CurrentShield()),
                                      HitResult::Hit);
    line.Card->JustFulfilledCondition = true;
}

void KillTarget(EffectLine& line) {
    TakeAllHealth(line);
    ++line.Card->TargetKilledThisTurn;
}

void CaptureTarget(EffectLine& line) {
    // Takes the target out as KillTarget does, but does not add to the card's kills.
    TakeAllHealth(line);
    Combat().CompletedAdventureRequirements = true;
}

} // namespace

EffectRules HealthEffects() {
    using enum EffectMode;
    return {
        {{Damage}, Needs::Target, Attack},
        {{DamageFixed}, Needs::Target, DealFixedDamage},
        {{Heal}, Needs::Target, RestoreHealth},
        {{ChangeRecoverableHealth}, Needs::Target, RestoreHealthBeyondRecovery},
        {{Shield, ShieldTo}, Needs::Target, GiveShield},
        {{ShieldFixed}, Needs::Target, GiveFixedShield},
        {{ModifyMaxHealth}, Needs::Target, ChangeMaxHealth},
        {{Kill}, Needs::Target, KillTarget},
        {{Capture}, Needs::Target, CaptureTarget},
    };
}

} // namespace Vesk
