// A monster's intent: which card of its deck it plays next, passing over those that would be wasted.
#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "run/GameplayCoordinator.h"

namespace Vesk {
namespace {

using Arena::Combat;

// Bounds the search in DrawNextEnemyCard, which would never end in a deck made up of copies of one
// card.
constexpr int MaxSkipsForDifferentCard = 11;

bool HasStartingShield(const Entity& monster) {
    const auto* stats = monster.EnemyStats();
    return stats && stats->StartingShield() != 0;
}

// A shield or heal on the monster itself counts as wasted only when it is the card's sole line,
// since other lines may still be worth playing. With 6 shield standing, a lone shield of 5 is
// wasted and one of 8 is not; with 4 health to recover, a lone heal of 5 is wasted.
bool IsWasted(const CardEffect& line, const CardPtr& card, const EntityPtr& monster) {
    const bool isOnlyLine = card->Effects().size() == 1;
    const bool aimsAtSelf = line.Targeting == EffectTargeting::Self;
    if (aimsAtSelf && line.Mode == EffectMode::Shield) {
        return isOnlyLine && line.GetFinalValue(card) <= monster->CurrentShield() && !HasStartingShield(*monster);
    }
    if (aimsAtSelf && line.Mode == EffectMode::Heal) {
        return isOnlyLine && line.GetFinalValue(card) > monster->RecoverableHealth;
    }
    if (line.IsSummon() && !Arena::Field().RoomAvailableForMonsterSummon(1)) return true;
    if (line.Modifiers != EffectModifiers::ScalePerEffect) return false;
    // A line that scales with an effect gains nothing from a target without that effect, or from
    // having no target.
    const auto target = CardEffect::FindAffectedEntity(line.GetTargeting(monster), monster);
    return !target || !target->HasEffect(line.ConditionEffect);
}

bool Holds(CardConditions condition, const CardData& card, const Entity& monster) {
    using enum CardConditions;
    // The bounds are inclusive, so neighbouring conditions overlap: two monsters satisfy both
    // Has2LessMonsters and Has2PlusMonsters, and a ratio of exactly 0.5 is both above and under
    // half.
    switch (condition) {
        case Has1Monster: return Combat().GetEnemyCount() <= 1;
        case Has2LessMonsters: return Combat().GetEnemyCount() <= 2;
        case Has2PlusMonsters: return Combat().GetEnemyCount() >= 2;
        case Has3PlusMonsters: return Combat().GetEnemyCount() >= 3;
        case AboveHalfHealth: return monster.CurrentHealthRatio() >= 0.5f;
        case UnderHalfHealth: return monster.CurrentHealthRatio() <= 0.5f;
        case PlayerHasCondition: return Combat().Player->HasEffect(card.CardConditionEffect);
        case PlayerHasntCondition: return !Combat().Player->HasEffect(card.CardConditionEffect);
        case HasShield: return monster.CurrentShield() != 0;
        case HasntShield: return monster.CurrentShield() <= 0;
        case Phase1: return monster.CurrentPhase == 1;
        case Phase2: return monster.CurrentPhase == 2;
        default: return true;
    }
}

// One for having a wasted line, and one for each condition that fails.
int CountObjections(const CardPtr& card, const EntityPtr& monster) {
    int objections = std::ranges::any_of(card->Effects(), [&](auto& line) { return IsWasted(line, card, monster); });
    for (const auto condition : MembersOf<CardConditions>()) {
        if (HasFlag(card->Data()->Conditions, condition) && !Holds(condition, *card->Data(), *monster)) ++objections;
    }
    return objections;
}

} // namespace

CardPtr Entity::GetNextCard() const { return Deck.empty() ? nullptr : Deck.at(_CurrentCardIndex); }

void Entity::IncrementCardIndex() {
    // Running off the end starts the deck over, and a random deck gets a new order each time
    // round.
    if (++_CurrentCardIndex < std::ssize(Deck)) return;
    _CurrentCardIndex = 0;
    if (Stats->IsRandomDeck()) Shuffle(Deck, Combat().CombatRandomMonsters);
}

// Steps back, so that the next advance lands on the card that followed.
void Entity::RemoveNextCard() {
    if (Deck.empty()) return;
    Deck.erase(Deck.begin() + _CurrentCardIndex);
    // Removing index 2 leaves index 1, so the next step returns to 2. Removing index 0 of four
    // cards leaves index 2, the last of three, from which the next step wraps to 0.
    if (--_CurrentCardIndex < 0) _CurrentCardIndex = std::max(0, int(Deck.size()) - 1);
}

void Entity::DrawNextEnemyCard(bool forceDifferentCard, int maxRecursions) {
    if (Deck.empty()) return;
    const auto* previous = GetNextCard()->Data();
    // Such a card stays the intent even when it is wasted, because the nested calls below return
    // here too.
    if (previous->RepeatForever) return;

    IncrementCardIndex();
    const int maxSkips = forceDifferentCard ? MaxSkipsForDifferentCard : 0;
    // Compares the data and not the card, so another copy of the same card is skipped as well.
    for (int i = 0; i < maxSkips && GetNextCard()->Data() == previous; ++i) IncrementCardIndex();
    // At zero the card reached is accepted unchecked. With maxRecursions at 1 and two objections,
    // two nested calls each step once, and the intent ends two cards further on.
    if (maxRecursions <= 0) return;

    // Each objection moves the intent on once more, from wherever the one before left it.
    for (int i = CountObjections(GetNextCard(), Self()); i > 0; --i) DrawNextEnemyCard(false, maxRecursions - 1);
}

CardPtr Entity::GetOpportunityAttack() {
    const auto* stats = EnemyStats();
    if (!stats) return nullptr;
    const auto& run = *GameplayCoordinator::Instance();
    auto* data = stats->GetOpportunityAttack(run.EffectiveDepth(), run.CurrentDepth());
    return data ? Card::Create(data, Self()) : nullptr;
}

} // namespace Vesk
