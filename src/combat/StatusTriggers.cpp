// What a full Arcane or Shock bar sets off, and the statuses that burst over the battlefield.
#include "combat/CombatTools.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

constexpr float DetonationBuildUp = 0.6f;
constexpr float ChainedDetonationPause = 0.5f; // shrinks to nothing over the next few links of a chain
constexpr float ChainLengthForFullSpeed = 5;
constexpr float ShortestDetonationPause = 0.25f;
constexpr int ArcaneRageDetonationBonus = 4;
constexpr float ShockDelay = 0.5f;
constexpr float WhiteflameDelay = 0.25f;

bool IsOnHerosSide(const EntityPtr& entity) { return IsAnyOf(FactionOf(entity), Faction::Player, Faction::Ally); }

// Foes are those whose IsMonster() differs from the entity's. They come as a separate list, so
// callers do not walk the battlefield itself while their effects change it.
std::vector<EntityPtr> FoesOf(const Entity& entity) {
    auto foes = Field().IterateAll().Entities();
    std::erase_if(foes, [&](const EntityPtr& other) { return other->IsMonster() == entity.IsMonster(); });
    return foes;
}

Routine ShowDetonation(EntityPtr target, int blastsSoFar) {
    if (blastsSoFar == 0) {
        co_await Wait(DetonationBuildUp);
        PlayOn(*target, Tuning().ArcaneExplosionParticles());
        co_await Wait(DetonationBuildUp);
    } else {
        // After one blast the wait is 0.8 * 0.5 + 0.25 = 0.65 seconds, and after five it is down
        // to 0.25. The first blast of a chain takes 1.2 seconds in all.
        co_await Wait((1 - blastsSoFar / ChainLengthForFullSpeed) * ChainedDetonationPause + ShortestDetonationPause);
        PlayOn(*target, Tuning().ArcaneQuickParticles());
    }
}

int DetonationDamage(const Entity& target) {
    // Ranges from 0 to 2. ShouldShock counts as shocked too, because a full Shock bar waits out
    // its delay before the Shocked effect is applied.
    const int elements = int(target.IsFrozen()) + int(target.IsShocked() || target.ShouldShock);
    const int damage = Tuning().BaseArcaneDamage + elements * Tuning().BaseArcaneDamageBonusFromElements;
    if (!target.IsMonster()) return damage;

    // The hero's bonuses raise the damage to any monster, whoever set the detonation off.
    const EntityPtr hero = Combat().Player;
    return damage + StatOf(hero, AttributeType::ArcaneDetonationDamageBonus) +
           (hero->HasEffect(Status::ArcaneRage) ? ArcaneRageDetonationBonus : 0) +
           StatOf(hero, AttributeType::ScalingDetonations) * target.DebuffCount +
           StatOf(hero, AttributeType::ArcaneFrozenShockedBonus) * elements;
}

// Pauses once even when there is nothing to dispel, and then once more before each dispel after
// the first, so three dispels take three pauses.
Routine StripBuffs(EntityPtr target, int dispels) {
    const float pause = Tuning().TimeBetweenTicks * 0.5f;
    co_await Wait(pause);
    for (int dispel = 0; dispel < dispels; ++dispel) {
        if (dispel > 0) co_await Wait(pause);
        Combat().Dispel(target);
    }
}

// The damage passed in already includes the doubling by ArcaneWeakness, so the splash grows with
// it. The quest is credited once for each monster splashed.
void SplashDetonation(const EntityPtr& target, const EntityPtr& trigger, int damage) {
    const int percent = StatOf(trigger, AttributeType::ArcaneExplosionSplash);
    if (percent <= 0) return;

    const int splash = RoundToInt(damage * Percent * percent);
    for (const auto view : Field().IterateFaction(Faction::Monster)) {
        if (view->Entity == target) continue;
        view->Entity->ModifyHealth(-splash, HitResult::Hit);
        ReportQuest(QuestType::DealArcaneDamage, splash, trigger->Faction());
    }
}

} // namespace

Routine CombatManager::TriggerArcane(EntityPtr target, EntityPtr trigger, CardPtr card) {
    if (target->IsDead()) co_return;
    target->ArcaneTriggerInProgress = true;
    co_await ShowDetonation(target, _ConsecutiveArcaneBlasts);

    // Only the first blast of a chain brings the basic dispels. ArcaneWeakness adds one in
    // whichever link it is found, doubles the full damage with all its bonuses, and pays a charge
    // for that.
    int dispels = _ConsecutiveArcaneBlasts == 0 ? Tuning().BaseArcaneBuffReduction : 0;
    int damage = DetonationDamage(*target);
    if (target->HasEffect(Status::ArcaneWeakness)) {
        ++dispels;
        damage *= 2;
        LoseCharge(target, Status::ArcaneWeakness);
    }
    co_await StripBuffs(target, dispels);

    target->ModifyHealth(-damage, HitResult::Hit);
    ++target->ArcaneTriggersThisCombat;
    if (card) ++card->DetonationsThisTurn;
    // Read before the maximum grows, because the blast costs the bar that was filled and not the
    // larger one that comes next.
    const int spent = target->MaxArcane();
    target->IncreaseMaxArcane();
    if (const int cards = StatOf(target, AttributeType::SelfDetonationDraw); cards > 0)
        co_await target->DrawCards(cards);
    ++_ConsecutiveArcaneBlasts;

    ReportQuest(QuestType::DealArcaneDamage, std::abs(damage), FactionOf(trigger));
    ReportQuest(QuestType::ConsecutiveArcaneTriggers, _ConsecutiveArcaneBlasts, FactionOf(trigger));
    SplashDetonation(target, trigger, damage);
    if (IsOnHerosSide(trigger)) {
        HasTriggeredArcaneThisTurn = true;
        co_await Player->GainStatusTriggerRewards();
    }

    // A bar that is still full after this detonates again, as the next link of the chain.
    target->ArcaneTriggerInProgress = false;
    // The next link runs inside this await, which is why the blast counter was raised before it
    // and is reset after it. Passing the card along lets later links count towards its
    // DetonationsThisTurn as well.
    co_await target->ModifyStatus(-spent, HitResult::Status, StatusType::Arcane, trigger, card);
    _ConsecutiveArcaneBlasts = 0;
}

Routine CombatManager::TriggerShock(EntityPtr target, EntityPtr trigger) {
    const auto isCharged = [&] { return IsLiving(target) && target->CurrentShock >= target->MaxShock(); };
    do {
        co_await Wait(ShockDelay);
        // The target may have died or lost Shock during the delay, so the bar is tested again
        // before anything is applied.
        if (!isCharged()) break;

        PlayOn(*target, Tuning().ShockBaseParticles());
        target->ApplyEffect(Status::Shocked, 1, trigger);
        // Suppose the maximum is 10 and grows to 12, with 25 Shock on the bar. The first pass
        // takes 10 and leaves 15, which is still enough for a second; that takes 12 and leaves 3,
        // and the loop ends.
        const int spent = target->MaxShock();
        target->IncreaseMaxShock();
        // Wider than the rule for Arcane: a monster that is shocked rewards the hero even if
        // another monster caused it.
        if (IsOnHerosSide(trigger) || target->IsMonster()) co_await Player->GainStatusTriggerRewards();
        co_await target->ModifyStatus(-spent, HitResult::Status, StatusType::Shock, trigger);
    } while (isCharged());

    // Lowered on every way out of the loop, including a bar that was no longer full, or
    // DetonationDamage would go on counting the target as shocked.
    if (target) target->ShouldShock = false;
}

Routine CombatManager::TriggerWhiteflame(EntityPtr source) {
    PlayOn(*source, Tuning().WhiteflameParticles());
    co_await Wait(WhiteflameDelay);
    for (const EntityPtr& foe : FoesOf(*source)) {
        foe->ModifyHealthDirectly(-StrengthOf(Status::Whiteflame), HitResult::Whiteflame);
        PlayOn(*foe, Tuning().WhiteflameTargetParticles());
    }
}

void CombatManager::TriggerPoisonedBlood(const EntityPtr& source) {
    for (const EntityPtr& foe : FoesOf(*source))
        foe->ApplyEffect(Status::Poison, source->Stacks(Status::PoisonedBlood), source);
}

void CombatManager::TriggerDecay() {
    // Decay does nothing outside the hero's turn, but within it strikes both sides.
    if (_CurrentTurn != TurnType::Player) return;
    for (const auto view : BattlefieldPositions->IterateAll()) {
        // Holding the pointer here keeps the combatant alive for the steps after ModifyHealth,
        // even if the damage kills it.
        const EntityPtr entity = view->Entity;
        if (!entity->HasEffect(Status::Decay)) continue;
        PlayOn(*entity, Tuning().DecayParticles());
        entity->ModifyHealth(-entity->Stacks(Status::Decay), HitResult::Hit);
        entity->GetEffect(Status::Decay).ModifyDuration(1, true);
        entity->RefreshEffectIcons();
    }
}

} // namespace Vesk
