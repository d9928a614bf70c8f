// A monster's triggers: cards that it plays out of turn when something happens to it.
#include "combat/CombatManager.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"
#include "rules/combatants/EntityStatBlock.h"
#include "run/GameplayCoordinator.h"

namespace Vesk {
namespace {

using Arena::Combat;

constexpr float PauseBeforeOpeningTriggers = 1.25f;
constexpr float PauseBeforeDeathTrigger = 0.5f;

// Both bounds are inclusive, so a trigger from 2 to 4 exists at depths 2, 3 and 4.
bool ExistsAtThisDepth(const EntityTrigger& trigger) {
    const int depth = GameplayCoordinator::Instance()->EffectiveDepth();
    return trigger.MinDepth <= depth && depth <= trigger.MaxDepth;
}

// A health threshold of zero can be met at death. FireTrigger also receives this answer as
// permission for the cards to ignore that their user is dead.
bool WorksAfterDeath(const EntityTrigger& trigger) { return trigger.ConditionValue <= Epsilon; }

bool Summons(const CardData* card) { return std::ranges::any_of(card->Effects, &CardEffect::IsSummon); }

bool SummonsOnDeath(const EntityTrigger& trigger) {
    return trigger.Condition == TriggerCondition::HealthThreshold && WorksAfterDeath(trigger) &&
           std::ranges::any_of(trigger.CardsToUse, Summons);
}

// Only the two shield conditions read oldShield, which is the shield before the change.
bool IsMet(const EntityTrigger& trigger, const Entity& entity, int oldShield) {
    const bool isAlive = !entity.IsDead();
    switch (trigger.Condition) {
        case TriggerCondition::HealthThreshold:
            // A dead monster has a ratio of 0, which is below every positive threshold. The second
            // test therefore keeps a trigger at 0.5 from firing when one blow takes the monster
            // from 0.8 to death.
            return entity.CurrentHealthRatio() <= trigger.ConditionValue + Epsilon &&
                   (isAlive || WorksAfterDeath(trigger));
        case TriggerCondition::DamageTaken: return isAlive && trigger.ConditionValue <= entity.DamageTakenThisCombat();
        case TriggerCondition::LosesShield: return isAlive && oldShield > 0 && entity.CurrentShield() == 0;
        case TriggerCondition::GainsShield: return isAlive && oldShield == 0 && entity.CurrentShield() > 0;
        case TriggerCondition::EffectReachesValue:
            return isAlive && entity.Stacks(trigger.ConditionEffect) >= trigger.ConditionValue;
        // Raising these is itself the condition, so there is no state left to compare.
        case TriggerCondition::StartOfCombat:
        case TriggerCondition::MonsterDies: return true;
    }
    return false;
}

// The fight waits for a summon on death. After the trigger's last card it stops waiting, whether or not anyone came.
Routine PlayDeathSummon(Routine play, EntityPtr entity, std::shared_ptr<size_t> cardsLeft) {
    co_await play;
    // The trigger's cards share one counter. With two cards, the first to finish leaves 1 and
    // returns, and the second reaches 0 and lets the fight be decided.
    if (--*cardsLeft > 0) co_return;
    entity->HasSummonDeathTrigger = false;
    Combat().CheckForVictory();
}

} // namespace

// The counts run parallel to Stats->Triggers and are matched by index, so both must keep the same
// order and length.
void Entity::InitializeTriggers() {
    _RemainingTriggerCounts.clear();
    HasSummonDeathTrigger = false;
    for (const auto& trigger : Stats->Triggers) {
        _RemainingTriggerCounts.push_back(trigger.TriggerCount);
        HasSummonDeathTrigger |= SummonsOnDeath(trigger) && trigger.TriggerCount > 0 && ExistsAtThisDepth(trigger);
    }
}

Routine Entity::PlayStartOfCombatTriggers() {
    // Checked first so that a monster without an opening trigger costs no pause.
    const bool hasAny = std::ranges::any_of(Stats->Triggers, [](const EntityTrigger& trigger) {
        return trigger.Condition == TriggerCondition::StartOfCombat && ExistsAtThisDepth(trigger);
    });
    if (!hasAny) co_return;
    Combat().EnemyHasStartOfCombatTrigger = true;
    co_await Wait(PauseBeforeOpeningTriggers);
    co_await TryActivateTrigger(TriggerCondition::StartOfCombat);
}

void Entity::RaiseTrigger(TriggerCondition condition, int value) {
    if (!_RemainingTriggerCounts.empty()) Combat().StartRoutine(TryActivateTrigger(condition, value));
}

// Goes through the whole list, so several triggers with the same condition can fire from one
// event.
Routine Entity::TryActivateTrigger(TriggerCondition condition, int value) {
    for (size_t i = 0; i < _RemainingTriggerCounts.size(); ++i) {
        const auto& trigger = Stats->Triggers[i];
        if (trigger.Condition != condition || _RemainingTriggerCounts[i] < 1) continue;
        if (!ExistsAtThisDepth(trigger) || !IsMet(trigger, *this, value)) continue;

        if (condition == TriggerCondition::DamageTaken) {
            SpendDamageOnTrigger(i);
        } else {
            if (condition == TriggerCondition::HealthThreshold && IsDead()) co_await Wait(PauseBeforeDeathTrigger);
            FireTrigger(i, WorksAfterDeath(trigger));
        }
    }
}

// One big hit pays for several firings, however few uses are left. A trigger that asks for no damage fires once.
void Entity::SpendDamageOnTrigger(size_t index) {
    // With a value of 10 and 25 damage taken, it fires at 25 and at 15, and the last 5 count
    // towards a later firing. The remaining count may drop below zero here, which
    // TryActivateTrigger treats as used up.
    const auto& trigger = Stats->Triggers[index];
    const int price = std::max(0, RoundToInt(trigger.ConditionValue));
    do {
        _DamageTakenThisCombat -= price;
        FireTrigger(index, false);
    } while (price > 0 && trigger.ConditionValue <= _DamageTakenThisCombat);
}

void Entity::FireTrigger(size_t index, bool ignoreDead) {
    // A firing costs one use, however many cards it plays.
    --_RemainingTriggerCounts[index];
    const auto& trigger = Stats->Triggers[index];
    const auto cardsLeft = std::make_shared<size_t>(trigger.CardsToUse.size());
    for (auto* data : trigger.CardsToUse) {
        auto play = Combat().UseCard(Card::Create(data, Self(), {}, false, Faction()), Self(), false,
                                     UseCardMode::DontDiscard, {.IgnoreFrozen = true, .IgnoreDead = ignoreDead});
        // Every card of such a trigger is wrapped, even one that summons nobody, because the
        // counter starts at the number of all its cards.
        if (SummonsOnDeath(trigger)) play = PlayDeathSummon(std::move(play), Self(), cardsLeft);
        Combat().PlayedCardsStack.InsertNext(std::move(play));
    }
}

} // namespace Vesk
