// The effect modes that summon combatants, change them, or make them act out of turn.
#include "combat/effects/EffectTable.h"
#include "rules/combatants/EnemyEntity.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIEntitySpriteController.h"

namespace Vesk {
namespace {

// The order of the tests matters. SummonOverride wins over everything else, then an ally prefab
// counts as the player's whoever plays the card, and only after that does the card owner's side
// decide.
EntitySpawnMode SpawnModeOf(const EffectLine& line) {
    if (line.Mode() == EffectMode::SummonOverride) return EntitySpawnMode::MonsterSummonedMonsterOverride;
    if (line.Effect->PrefabMonster->Faction == Faction::Ally) return EntitySpawnMode::PlayerSummonedAlly;
    return FactionOf(line.Card->Owner()) == Faction::Player ? EntitySpawnMode::PlayerSummonedMonster
                                                            : EntitySpawnMode::MonsterSummonedMonster;
}

bool TrySummon(const EffectLine& line) {
    const EntityPtr summon = MakeShared<EnemyEntity>(line.Effect->PrefabMonster);
    if (!Field().CreateEntity(summon, SpawnModeOf(line), line.Card->IsUpgraded())) return false;
    if (line.Mode() == EffectMode::SummonSick) {
        // Set once the summon has its place, so its intent has to be refreshed to take the
        // sickness into account.
        summon->SummoningSickness = true;
        RefreshIntent(summon);
    }
    return true;
}

// Finding no room is the condition that a card's fallback line waits for.
Routine SummonCombatants(EffectLine& line) {
    if (Combat().IsCombatOver) co_return;

    const int count = RoundToInt(line.Effect->GetFinalValue(line.Card));
    bool anyPlaced = false;
    for (int attempt = 0; attempt < count && !Combat().IsCombatOver; ++attempt) {
        // The |= calls TrySummon on every pass. Written with ||, the loop would stop summoning
        // after its first success. One placed out of three is enough to keep the fallback line
        // from running.
        anyPlaced |= TrySummon(line);
        co_await Wait(Tuning().ExtraTimeBetweenEffectsMonsters);
    }
    if (!anyPlaced) line.Card->JustFulfilledCondition = true;
}

void TransformCaster(EffectLine& line) {
    Combat().TransformEntity(line.Caster, line.Effect->PrefabMonster, line.Effect->VFXPrefab());
}

void EnterPhase(EffectLine& line) {
    // The phase is set before the view is touched, so that a view built anew already finds it. The
    // sprites come last for the same reason, as Initialize sets the view up again.
    line.Target->CurrentPhase = line.Value;
    const auto view = ViewOf(line.Target);
    if (line.Target->Stats->IsWideInPhase2) {
        view->Initialize(line.Target);
        // A wide combatant takes up different room, so the others have to be placed again around
        // it.
        Field().ReassignPositions();
    }
    view->SpriteController()->RefreshSpritesWithPhase(line.Value);
}

void ChangeIntent(EffectLine& line) {
    if (line.Target->IsHero()) return;
    line.Target->DrawNextEnemyCard(/*forceDifferentCard=*/true);
    RefreshIntent(line.Target);
}

// Asked again after each forced move, because the play itself can kill the target or remove its
// view.
bool CanBeForced(const EntityPtr& entity) { return !entity->IsHero() && !entity->IsDead() && ViewOf(entity); }

// A frozen combatant wastes the forced play, and thaws a little for it.
void RecoverFromForcedPlay(const EntityPtr& entity, bool wasFrozen) {
    if (wasFrozen) entity->GetEffect(AppliedEffectType::Frozen).TickTurn(AppliedEffectTickDownTiming::Both);
    RefreshIntent(entity);
    entity->RefreshEffectIcons();
}

Routine ForceNextMove(EffectLine& line) {
    // The routine holds its own pointer, so the target outlives the waits even if it leaves the
    // battlefield.
    const EntityPtr target = line.Target;
    for (int play = 0; play < line.Value && CanBeForced(target); ++play) {
        // Saved here and put back below, so that the forced play leaves the mark from the target's
        // own turns as it was.
        const bool wasJustFrenzied = target->WasJustFrenzied;
        const bool wasFrozen = target->IsFrozen();
        co_await PlayNextCard(target);
        if (!CanBeForced(target)) co_return;

        // Done before the intent is refreshed, or the intent could show a card that is no longer
        // there.
        DropNextCardIfRemoved(target);
        target->WasJustFrenzied = wasJustFrenzied;
        RecoverFromForcedPlay(target, wasFrozen);
        co_await Wait(Tuning().TimeBetweenEffects);
    }
}

Routine ForceOpportunityAttack(EffectLine& line) {
    const EntityPtr target = line.Target;
    for (int play = 0; play < line.Value && CanBeForced(target); ++play) {
        const bool wasFrozen = target->IsFrozen();
        co_await PlayOpportunityAttack(target);
        // A view is enough for the cleanup here, even on a dead target. The loop's own condition
        // then stops any further attack.
        if (ViewOf(target)) RecoverFromForcedPlay(target, wasFrozen);
        co_await Wait(Tuning().TimeBetweenMonsterTurns);
    }
}

} // namespace

EffectRules CombatantEffects() {
    using enum EffectMode;
    // Summoning needs no target, so it still runs when the line has found none. The caster is
    // enough for a transformation.
    return {
        {{Summon, SummonSick, SummonOverride}, Needs::Nobody, SummonCombatants},
        {{TransformEntity}, Needs::Caster, TransformCaster},
        {{ChangePhase}, Needs::Target, EnterPhase},
        {{ChangeNextAction}, Needs::Target, ChangeIntent},
        {{TriggerEnemy}, Needs::Target, ForceNextMove},
        {{TriggerOpportunity}, Needs::Target, ForceOpportunityAttack},
    };
}

} // namespace Vesk
