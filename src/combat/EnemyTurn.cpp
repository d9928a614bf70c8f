// The turn of the monsters and the allies, and the attacks that Opportunists make when the hero tires.
#include "combat/CombatTools.h"
#include "rewards/events/EndOfRunEvent.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

Pause PauseAfterMove(const Entity& entity) {
    return Wait(Tuning().TimeBetweenMonsterTurns * (entity.IsAlly() ? 0.5f : 1.0f));
}

// A monster that has only now worked itself into a frenzy must wait a round for it. An ally need not.
bool EarnsExtraTurn(Entity& entity) {
    if (entity.IsDead() || !entity.HasEffect(Status::Frenzy)) return false;
    if (!entity.IsAlly() && std::exchange(entity.WasJustFrenzied, false)) return false;
    return !entity.IsFrozen();
}

Routine PrepareExtraTurn(EntityPtr entity) {
    LoseCharge(entity, Status::Frenzy);
    co_await entity->TickDownStartOfTurnAppliedEffects();
    entity->DrawNextEnemyCard();
    RefreshIntent(entity);
    co_await PauseAfterMove(*entity);
    entity->ActedThisTurn = false;
}

// A newcomer keeps the move that it has not had the chance to play.
void PrepareNextRound(Entity& entity) {
    entity.ActedThisTurn = false;
    if (!entity.SummoningSickness) entity.DrawNextEnemyCard();
    entity.SummoningSickness = false;
}

Routine TriggerOpportunist(EntityPtr entity) {
    if (!entity->HasEffect(Status::Opportunist)) co_return;

    const bool wasJustFrenzied = entity->WasJustFrenzied;
    const bool wasFrozen = entity->IsFrozen();
    co_await PlayOpportunityAttack(entity);
    if (wasFrozen) LoseCharge(entity, Status::Frozen);
    LoseCharge(entity, Status::Opportunist);
    entity->WasJustFrenzied = wasJustFrenzied;
    RefreshIntent(entity);
}

std::vector<EntityPtr> OpportunistsOf(Faction faction) {
    auto entities = Field().IterateFaction(faction).Entities();
    std::erase_if(entities, [](const EntityPtr& entity) { return !entity->HasEffect(Status::Opportunist); });
    return entities;
}

} // namespace

Routine CombatManager::PlayEnemyTurn() {
    BeginTurn(TurnType::Monster);
    ShowBanner(Translate("UI/Combat_UI_Enemy_Turn"));
    RefreshNextEnemyMoves();
    co_await Wait(BannerTime);

    // Whoever joins the fight from here on acts in the next round.
    const auto actors = BattlefieldPositions->IterateNotPlayer().ToList();
    for (size_t i = 0; i < actors.size(); ++i) {
        co_await TakeEnemyTurns(actors[i]);
        if (IsCombatOver) co_return;
        for (size_t later = i + 1; later < actors.size(); ++later) RefreshIntent(actors[later]->Entity);
    }

    for (const auto view : BattlefieldPositions->IterateNotPlayer()) PrepareNextRound(*view->Entity);
    EndTurn();
}

// The turn of whoever stands in the view, and any extra turns that Frenzy gives.
Routine CombatManager::TakeEnemyTurns(Ref<UIEntity> view) {
    while (true) {
        co_await WaitWhile([this] { return !PlayedCardsStack.IsEmpty(); }, QueuePollInterval);
        EntityPtr entity = CurrentTurnEntity = view->Entity;
        if (IsCombatOver || !IsLiving(entity) || std::exchange(entity->ActedThisTurn, true)) co_return;

        // Allies tick down with the hero.
        if (entity->IsMonster()) co_await entity->TickDownStartOfTurnAppliedEffects();
        if (entity->IsFrozen() || entity->SummoningSickness) {
            co_await entity->EndTurn();
            co_return;
        }

        if (entity->IsMonster()) _EndOfRunEvent->KillingEntity = entity->EnemyStats();
        co_await PlayNextCard(entity);
        entity = view->Entity; // the move may have transformed it
        if (IsCombatOver || !entity) co_return;

        DropNextCardIfRemoved(entity);
        co_await entity->EndTurn();
        co_await PauseAfterMove(*entity);
        if (IsCombatOver || !EarnsExtraTurn(*entity)) co_return;
        co_await PrepareExtraTurn(entity);
    }
}

// On each side, only the Opportunist nearest the front attacks.
void CombatManager::HandleFatigueApplied() {
    if (const auto allies = OpportunistsOf(Faction::Ally); !allies.empty()) {
        PlayedCardsStack.InsertNext(TriggerOpportunist(allies.back()));
    }
    if (const auto monsters = OpportunistsOf(Faction::Monster); !monsters.empty()) {
        PlayedCardsStack.InsertNext(TriggerOpportunist(monsters.front()));
    }
}

} // namespace Vesk
