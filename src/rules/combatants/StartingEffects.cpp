/*
 * Turns stats, permanent effects and idols into applied statuses at the start of a fight.
 * Stat-based statuses come from tables of stat and status pairs, which one loop works through.
 * Definition and idol effects share another path, which scales the stacks by area, divides them
 * among the monsters where asked, and picks the mode. The hero gets his idol effects together with
 * his stat effects, while a monster needs a separate call to GrantIdolEffects.
 */
#include "rules/combatants/StartingEffects.h"

#include <span>

#include "combat/CombatManager.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/IdolSettings.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyEntity.h"
#include "rules/combatants/EnemyStatBlock.h"

namespace Vesk {
namespace {

using Stat = AttributeType;
using Status = AppliedEffectType;

// As many stacks of the status as the stat has points.
struct StatGrant {
    Stat From;
    Status Gives;
    EffectMode Mode = EffectMode::ApplyEffect;
};

constexpr auto Permanent = EffectMode::ApplyEffectBaseValue;

// Applied from top to bottom. A new stat of this kind needs just a row here, with a mode if it
// should not be the default one.
constexpr StatGrant OpeningStatuses[] = {
    {Stat::StartCombatWithMighty, Status::Mighty},
    {Stat::StartCombatWithAdept, Status::Adept},
    {Stat::StartCombatWithTough, Status::Tough},
    {Stat::StartCombatWithManaUp, Status::ManaBoost},
    {Stat::StartCombatWithGrowth, Status::Growth},
    {Stat::StartCombatWithWits, Status::Wits},
    {Stat::StartCombatWithPowerful, Status::Powerful, Permanent},
    {Stat::StartCombatWithPlated, Status::Plated, Permanent},
    {Stat::StartCombatWithEvasion, Status::Evasion},
    {Stat::StartCombatWithPurity, Status::Purity},
    {Stat::StartCombatWithWhiteflame, Status::Whiteflame},
    {Stat::StartCombatWithReflect, Status::Reflect},
    {Stat::StartCombatWithPredator, Status::Predator},
    {Stat::StartCombatWithEnvenom, Status::Envenom},
    {Stat::StartCombatWithFortress, Status::Fortress},
    {Stat::StartCombatWithDoomSelf, Status::Doom},
    {Stat::StartCombatWithStance, Status::StrikeStance},
};

// Each stat appears twice because it feeds two statuses: 2 points of PermanentFrost give 2
// FrostBarrier and 2 FrostRune.
constexpr StatGrant ElementalWards[] = {
    {Stat::PermanentArcane, Status::ArcaneBarrier, Permanent}, {Stat::PermanentArcane, Status::ArcaneRune, Permanent},
    {Stat::PermanentFrost, Status::FrostBarrier, Permanent},   {Stat::PermanentFrost, Status::FrostRune, Permanent},
    {Stat::PermanentShock, Status::ShockBarrier, Permanent},   {Stat::PermanentShock, Status::ShockRune, Permanent},
};

void Grant(Entity& entity, std::span<const StatGrant> grants) {
    for (const auto& grant : grants) {
        const int stacks = entity.GetAttributeValue(grant.From);
        // A stat at zero or below grants nothing, so a penalty never turns into negative stacks.
        if (stacks > 0) entity.GetEffect(grant.Gives).Apply(entity.Self(), stacks, grant.Mode);
    }
}

void DoomTheMonsters(Entity& entity) {
    const int stacks = entity.GetAttributeValue(Stat::StartCombatWithDoomMonsters);
    if (stacks <= 0) return;
    // Reaches just the monsters on the field at this moment, so they must be placed before this
    // runs. The stacks count as applied by the entity, not by the monster.
    for (const auto& monster : Arena::Field().IterateFaction(Faction::Monster).Entities()) {
        monster->GetEffect(Status::Doom).Apply(entity.Self(), stacks, EffectMode::ApplyEffect);
    }
}

// A profile may name a skin that the hero does not have. He then looks as in his first, and so does Tril.
const EnemyStatBlock* TrilOfSavedSkin() {
    constexpr int SavedSkin = -1;
    const EnemyStatBlock* tril = Arena::Tuning().GetTril(SavedSkin);
    return tril ? tril : Arena::Tuning().Tril1;
}

void SummonCompanion(const EnemyStatBlock* companion) {
    Arena::Field().CreateEntity(MakeShared<EnemyEntity>(companion), EntitySpawnMode::PlayerSummonedAlly);
}

void Give(Entity& entity, const StartingAppliedEffect& effect, int stacks) {
    // Permanent wins if an effect is marked both permanent and temporary.
    const auto mode = effect.Permanent   ? Permanent
                      : effect.Temporary ? EffectMode::ApplyEffectThisTurn
                                         : EffectMode::ApplyEffect;
    entity.GetEffect(effect.EffectType).Apply(entity.Self(), stacks, mode);
}

// An EffectValue of 2 gives 6 stacks at area level 3 with ScalePerArea, and 2 without it.
int StacksInThisArea(const StartingAppliedEffect& effect) {
    return effect.EffectValue * (effect.ScalePerArea ? Arena::AreaLevel() : 1);
}

// Counts the enemies the fight started with, and at least one, so that the division never meets a
// zero.
int SharePerMonster(float stacks) { return RoundToInt(stacks / std::max(1, Arena::Combat().GetStartingEnemyCount())); }

} // namespace

void InitializeStartingEffects(Entity& entity) {
    Grant(entity, OpeningStatuses);
    DoomTheMonsters(entity);
    if (entity.GetAttributeValue(Stat::StartWithTril) > 0) SummonCompanion(TrilOfSavedSkin());
    if (entity.GetAttributeValue(Stat::StartCombatWithAngrySpirit) > 0) SummonCompanion(Arena::Tuning().AngrySpirit);
    Grant(entity, ElementalWards);
    if (entity.IsHero()) GrantIdolEffects(entity);
}

void GrantPermanentEffects(Entity& entity, const EnemyStatBlock& stats) {
    for (const auto& effect : stats.PermanentEffects) {
        int stacks = StacksInThisArea(effect);
        // Half the area level as a factor: 3 stacks at level 4 become 6. With ScalePerArea set as
        // well the level counts twice, since the 3 are already 12 here, and the result is 24.
        if (effect.ScalePerAreaHalf) stacks = RoundToInt(stacks * Arena::AreaLevel() * 0.5f);
        // Divides last, so that the share is taken from the fully scaled amount.
        if (effect.Divide) stacks = SharePerMonster(stacks);
        Give(entity, effect, stacks);
    }
}

void GrantIdolEffects(Entity& entity) {
    // Lifts an exact half over the edge, and is too small to move other shares. 10 stacks for 4
    // monsters become 10.1 / 4 = 2.525 and round to 3, while 7 for 3 become 2.37 and stay 2.
    constexpr float RoundsHalvesUp = 0.1f;
    // Idols belong to the running combat, so without one there is nothing to read.
    if (!CombatManager::Instance()) return;

    for (const auto* idol : Arena::Combat().CurrentIdolSettings) {
        // Skips an idol aimed at the other side. Corruption with the hero gives true and true,
        // another idol with a monster false and false, and both of these pass.
        if ((idol->IdolType == IdolType::Corruption) != entity.IsHero()) continue;
        for (const auto& effect : idol->AppliedEffects) {
            const int stacks = StacksInThisArea(effect);
            // The hero stands alone, so he takes the full amount even of a divided effect.
            const bool shared = effect.Divide && !entity.IsHero();
            Give(entity, effect, shared ? SharePerMonster(stacks + RoundsHalvesUp) : stacks);
        }
    }
}

} // namespace Vesk
