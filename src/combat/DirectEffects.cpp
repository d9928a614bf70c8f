// Counts of combatants, and the effects that other rules cause without playing a card. The hero is their source.
#include "combat/CombatTools.h"

namespace Vesk {
namespace {

// The two conditions combine: NONE and false let everyone on the side through, while Burn with
// shielded set counts only those who burn and also have more than 0 shield.
int CountCombatants(Faction faction, AppliedEffectType status, bool shielded) {
    const auto holdsStatus = [status](const Entity& entity) {
        // A monster marked ShouldShock counts as Shocked even before it holds the effect. An ally
        // has to hold the effect itself.
        const bool isAboutToBeShocked = entity.IsMonster() && entity.ShouldShock;
        return entity.HasEffect(status) || (status == AppliedEffectType::Shocked && isAboutToBeShocked);
    };
    return std::ranges::count_if(Field().IterateFaction(faction).Entities(), [&](const EntityPtr& entity) {
        return (!shielded || entity->CurrentShield() > 0) &&
               (status == AppliedEffectType::NONE || holdsStatus(*entity));
    });
}

// Burn is asked for first because it has particles of its own. For the rest the tag decides, and
// whatever is not tagged Buff gets the debuff look.
const UICardVFX* ApplicationParticles(AppliedEffectType type) {
    if (type == AppliedEffectType::Burn) return Tuning().BurnApplicationBaseParticles();
    return AppliedEffectSettings::GetEffectTag(type) == AppliedEffectTag::Buff ? Tuning().BuffBaseParticles()
                                                                               : Tuning().DebuffBaseParticles();
}

} // namespace

int CombatManager::GetEnemyCount(AppliedEffectType conditionEffect, bool shielded) const {
    return CountCombatants(Faction::Monster, conditionEffect, shielded);
}

int CombatManager::GetAllyCount(AppliedEffectType conditionEffect, bool shielded) const {
    return CountCombatants(Faction::Ally, conditionEffect, shielded);
}

// The caster serves only to work out whom the targeting reaches. The status itself is credited to
// Player, whoever the caster is.
void CombatManager::ApplyStatusToEnemies(int amount, StatusType status, EffectTargeting targeting, EntityPtr caster,
                                         bool playVFX) {
    for (const EntityPtr& target : BattlefieldPositions->GetAffectedEntities(targeting, caster)) {
        // The routine is started and not awaited, so the loop goes on to the next target without
        // waiting for this one's status to finish.
        StartRoutine(target->ModifyStatus(amount, HitResult::Status, status, Player));
        if (!playVFX) continue;
        PlayOn(*target, BarParticles(status));
        if (status == StatusType::Shock && target->ShouldShock) StartRoutine(TriggerShock(target, Player));
    }
}

void CombatManager::HealAll(int value) {
    for (const EntityPtr& target : BattlefieldPositions->GetAffectedEntities(EffectTargeting::All, Player)) {
        target->ModifyHealthDirectly(value, HitResult::Heal);
    }
}

void CombatManager::DealDamageToTarget(int damage, EffectTargeting targeting) {
    for (const EntityPtr& target : BattlefieldPositions->GetAffectedEntities(targeting, Player)) {
        // Health changes are signed: a damage of 5 goes in as -5, while HealAll passes its value
        // on unchanged. Callers therefore give damage as a positive number.
        target->ModifyHealth(-damage, HitResult::Hit);
        PlayOn(*target, Tuning().SmallBlastBaseParticles());
    }
}

void CombatManager::ApplyEffectToTargets(int count, AppliedEffectType type, EffectTargeting targeting) {
    for (const EntityPtr& target : BattlefieldPositions->GetAffectedEntities(targeting, Player)) {
        // ApplyEffect is a plain call with no routine to start, unlike the ModifyStatus of
        // ApplyStatusToEnemies.
        target->ApplyEffect(type, count, Player);
        PlayOn(*target, ApplicationParticles(type));
    }
}

} // namespace Vesk
