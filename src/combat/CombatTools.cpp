/*
 * Holds short steps for combatants, cards and waiting that the rules of the fight share. Playing a
 * card, running an effect line and flying a card to the hand all go through the manager that
 * Combat() returns. The routines finish one card or line before they go on. The waits also stop
 * once IsCombatOver is set, so a decided fight leaves none of them polling.
 */
#include "combat/CombatTools.h"

#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {

void RefreshIntent(const EntityPtr& entity) {
    if (const auto view = ViewOf(entity)) view->RefreshNextMove();
}

void LoseCharge(const EntityPtr& entity, AppliedEffectType type) {
    if (!Has(entity, type)) return;
    entity->GetEffect(type).ModifyDuration(-1, true);
    entity->RefreshEffectIcons();
}

void TradeStance(const EntityPtr& entity, AppliedEffectType from, AppliedEffectType to) {
    // The old stance goes first, so the two never overlap, and HandleStanceSwitched runs with the
    // new one in place.
    entity->RemoveEffect(from, true);
    entity->ApplyEffect(to, 1, entity);
    entity->HandleStanceSwitched();
}

Routine PlayNextCard(EntityPtr monster) {
    if (const CardPtr move = monster->GetNextCard())
        co_await Combat().UseCard(move, monster, false, UseCardMode::PlayNormally);
}

void DropNextCardIfRemoved(const EntityPtr& monster) {
    if (const CardPtr move = monster->GetNextCard(); move && move->IsRemoved()) monster->RemoveNextCard();
}

Routine PlayOpportunityAttack(EntityPtr monster) {
    if (const CardPtr attack = monster->GetOpportunityAttack())
        co_await Combat().UseCard(attack, monster, false, UseCardMode::PlayNormally);
}

void Cheapen(const CardPtr& card, int amount) {
    card->CostModifier -= amount;
    // The modifier counts even for a card without a view; there is just nothing to redraw.
    if (!card->UICard) return;
    card->UICard->RefreshCost(/*forceBaseValue=*/false);
    card->UICard->RefreshGlow();
}

Routine PutInHand(CardPtr card, Vec2 from) { return Combat().Player->DrawCard(card, from, false, false, false, false); }

std::vector<HandLine> LinesInHand(const EntityPtr& holder, EffectModifiers modifier) {
    std::vector<HandLine> lines;
    for (const CardPtr& card : holder->Hand) {
        // Taken by reference, since HandLine points at the card's own line and not at a copy.
        for (CardEffect& effect : card->Effects()) {
            if (effect.Modifiers == modifier) lines.push_back({card, &effect});
        }
    }
    return lines;
}

Routine TriggerLinesInHand(EntityPtr holder, EffectModifiers modifier) {
    // The lines are gathered before the first one runs, so cards that enter or leave the hand
    // meanwhile don't disturb the loop.
    for (const HandLine& line : LinesInHand(holder, modifier)) {
        co_await Combat().TriggerCardEffect(line.Effect, holder, line.Card);
    }
}

const UICardVFX* BarParticles(StatusType status) {
    switch (status) {
        case StatusType::Frost: return Tuning().FrostBaseParticles();
        case StatusType::Arcane: return Tuning().ArcaneBaseParticles();
        case StatusType::Shock: return Tuning().ShockBaseParticles();
        default: return nullptr;
    }
}

int RollPercent() { return Random::Range(0, 100); }

Routine WaitWhile(std::function<bool()> condition, float pollInterval) {
    return WaitUntil([condition = std::move(condition)] { return Combat().IsCombatOver || !condition(); },
                     pollInterval);
}

Routine WaitForCreatedCards(float pollInterval) {
    return WaitWhile([] { return Combat().IsCreatingCards(); }, pollInterval);
}

} // namespace Vesk
