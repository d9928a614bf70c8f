// The start and the end of the hero's turn.
#include "combat/CombatTools.h"
#include "rewards/RunInventory.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

constexpr float StartOfCombatTriggerTime = 1.25f;
// Applies to the hero's side alone. Growth given to any other faction goes by its StartingRank, as
// do all the other effects.
constexpr int RunWideGrowth = 6; // exactly one more mana a turn, whatever the effect's rank
constexpr float TimePerEndOfTurnStat = 0.75f;
constexpr float TimePerManaShieldPoint = 0.33f;
constexpr int ShieldPerMana = 4;

// ---- Before the first turn ----

Routine ApplyRunWideEffect(GlobalCombatAppliedEffect effect) {
    const bool isHerosGrowth = effect.Faction == Faction::Player && effect.AppliedEffectType == Status::Growth;
    for (const auto view : Field().IterateFaction(effect.Faction)) {
        view->Entity->ApplyEffect(effect.AppliedEffectType, isHerosGrowth ? RunWideGrowth : effect.StartingRank);
        co_await Wait(Tuning().TimeBetweenEffects);
    }
}

// Counts every run-wide effect down by one fight, then drops those at 0 or less, so one with a
// single fight left is removed here.
void SpendOneFightOfRunWideEffects() {
    auto& effects = RunInventory::Instance()->GlobalCombatAppliedEffects;
    for (auto& effect : effects) --effect.CombatsDuration;
    std::erase_if(effects, [](const auto& effect) { return effect.CombatsDuration <= 0; });
}

Routine HandleStartingGlobalAppliedEffect() {
    // A copy, because the next line erases spent effects from the real list. An effect in its last
    // fight thus still applies to this one, and the loop does not depend on the list staying
    // unchanged during its waits.
    const auto effects = RunInventory::Instance()->GlobalCombatAppliedEffects;
    SpendOneFightOfRunWideEffects();
    for (const auto& effect : effects) co_await ApplyRunWideEffect(effect);
}

// ---- At the end of each turn ----

EntityPtr FirstTarget(EffectTargeting targeting, const EntityPtr& hero) {
    const auto targets = Field().GetAffectedEntities(targeting, hero);
    return targets.empty() ? nullptr : targets.front();
}

// ModifyStatus changes the bar first, and ShouldShock then tells whether it has to go off, with
// the hero as the trigger. Without a target nothing happens.
Routine ShockRandomMonster(EntityPtr hero, int amount) {
    const EntityPtr target = FirstTarget(EffectTargeting::Random, hero);
    if (!target) co_return;
    co_await target->ModifyStatus(amount, HitResult::Status, StatusType::Shock, hero);
    PlayOn(*target, Tuning().ShockBaseParticles());
    PlayOn(*hero, Tuning().ShockBaseParticles());
    if (target->ShouldShock) co_await Combat().TriggerShock(target, hero);
}

Routine CurseNearestMonster(EntityPtr, int stacks) {
    Combat().ApplyEffectToTargets(stacks, Status::Curse, EffectTargeting::Melee);
    co_return;
}

// Each instantiation is a plain function of hero and amount, so it fits a row of the Stats table.
// Evasion alone passes a Mode of its own.
template <Status Buff, EffectMode Mode = EffectMode::ApplyEffect>
Routine GainBuff(EntityPtr hero, int stacks) {
    hero->ApplyEffect(Buff, stacks, hero, Mode);
    PlayOn(*hero, Tuning().BuffBaseParticles());
    co_return;
}

Routine Mend(EntityPtr hero, int health) {
    hero->ModifyHealth(health, HitResult::Heal);
    PlayOn(*hero, Tuning().HealingBaseParticles());
    co_return;
}

Routine ApplyEndOfTurnStats(EntityPtr hero) {
    static constexpr std::pair<AttributeType, Routine (*)(EntityPtr, int)> Stats[] = {
        {AttributeType::EndOfTurnRandomShock, ShockRandomMonster},
        {AttributeType::EndOfTurnMeleeCurse, CurseNearestMonster},
        {AttributeType::EndOfTurnEvasion, GainBuff<Status::Evasion, EffectMode::ApplyEffectThisTurn>},
        {AttributeType::EndOfTurnGrowth, GainBuff<Status::Growth>},
        {AttributeType::EndOfTurnSturdy, GainBuff<Status::Sturdy>},
        {AttributeType::EndOfTurnHealing, Mend},
    };
    for (const auto& [stat, apply] : Stats) {
        const int value = StatOf(hero, stat);
        // A stat of 0 or less costs no pause. The fight is checked before every row because an
        // earlier one, such as the random shock, may have ended it.
        if (value <= 0 || Combat().IsCombatOver) continue;
        co_await apply(hero, value);
        co_await Wait(TimePerEndOfTurnStat);
    }
}

// Spare mana turns into shield, one point at a time.
Routine SpendManaOnShield(EntityPtr hero) {
    // The pause runs for each point of the stat, with or without mana. With a ManaShield of 3 and
    // 2 mana left, two passes trade 1 mana for 4 shield each, 8 in all, and the third just waits.
    for (int point = 0; point < StatOf(hero, AttributeType::ManaShield) && !Combat().IsCombatOver; ++point) {
        if (hero->CurrentMana() > 0) {
            hero->AddMana(-1);
            hero->AddShields(ShieldPerMana);
            ViewOf(hero)->AddShield(ShieldPerMana);
        }
        co_await Wait(TimePerManaShieldPoint);
    }
}

} // namespace

Routine CombatManager::StartPlayerTurn() {
    // The flag covers the whole opening round, so the weather and the shrine read it too. It is
    // cleared after Player->StartPlayerTurn has received it, since clearing it earlier would make
    // the hero's first turn look like a later one.
    if (_FirstTurn) {
        co_await HandleStartingGlobalAppliedEffect();
        if (EnemyHasStartOfCombatTrigger) co_await Wait(StartOfCombatTriggerTime);
        if (IsCombatOver) co_return;
    }

    RefreshNextEnemyMoves();
    DeathsThisTurn = CardsPlayedThisTurn = 0;
    ShouldRefreshOpportunist = true;
    BeginTurn(TurnType::Player, Player);
    ShowBanner(Translate("UI/Combat_UI_Player_Turn"));
    co_await Wait(BannerTime);
    if (IsCombatOver) co_return;

    co_await Player->StartPlayerTurn(_FirstTurn);
    _FirstTurn = false;
    if (IsCombatOver) co_return;

    RefreshNextEnemyMoves();
    // PlayerTurn() requires this button to be active, so a tap during the banner does not end the
    // turn, although BeginTurn has already lowered _IsEndingTurn.
    _EndTurnButton->SetActive(true);
    _EnemyTurnButton->SetActive(false);
    RefreshEndOfTurnGlow();
    HandView().RefreshCardGlows();
}

// Runs from the action queue, and steps to its back for as long as anything else is waiting.
Routine CombatManager::EndPlayerTurn() {
    if (PlayedCardsStack.HasActionsBehindHead()) {
        PlayedCardsStack.Append(EndPlayerTurn());
        co_return;
    }

    co_await WaitForCreatedCards(QueuePollInterval);
    co_await ApplyEndOfTurnStats(Player);
    co_await SpendManaOnShield(Player);
    co_await WaitForCreatedCards();
    if (IsCombatOver) co_return;

    WaitingForDiscard = false;
    co_await Player->EndTurn();
    IsTurnInterrupted = false;
    if (IsCombatOver) co_return;

    if (Player->HasEffect(Status::Frenzy)) {
        LoseCharge(Player, Status::Frenzy);
        ReportQuest(QuestType::ExtraTurns, 1);
        // The extra turn goes straight back to the hero, past the enemies, the weather and the
        // shrine. It is started rather than awaited, so that this action can finish without
        // waiting for it.
        StartRoutine(StartPlayerTurn());
    } else {
        for (const auto view : BattlefieldPositions->IterateNotPlayer()) view->Entity->WasJustFrenzied = false;
        StartNextTurnAfter(TurnType::Player);
    }
}

} // namespace Vesk
