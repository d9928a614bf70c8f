// The effect modes that change what cards are worth and what they cost.
#include "combat/CardIds.h"
#include "combat/effects/EffectTable.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

using Bonus = int CardBonuses::*;

// ---- The played card ----

template <Bonus Counter>
void Raise(EffectLine& line) {
    // Counter is a compile-time pointer to a field of CardBonuses, which Card inherits, so one
    // body serves each plain row of the table, cost modifiers included.
    int& counter = (*line.Card).*Counter;
    counter = SaturatingAdd(counter, line.Value);
}

// The counter sits on the entity that owns the card, so the rise is not tied to the card that
// caused it. A card without an owner changes nothing.
template <int Entity::* Counter>
void RaiseForOwner(EffectLine& line) {
    if (const EntityPtr owner = line.Card->Owner()) (*owner).*Counter += line.Value;
}

// Builds a fresh CardBonuses that carries over the four named fields and gives the others their
// defaults. A card with 2 extra hits and 5 extra damage this combat keeps the 2 and loses the 5.
// CostModifier and TurnCostModifier belong to the same struct, so they are cleared too. A counter
// added to CardBonuses is wiped here unless it is listed.
void ResetBonuses(EffectLine& line) {
    CardBonuses& bonuses = *line.Card;
    bonuses = {.TemporaryUpgrade = bonuses.TemporaryUpgrade,
               .UpgradeThisTurn = bonuses.UpgradeThisTurn,
               .DamageDoubledThisTurn = bonuses.DamageDoubledThisTurn,
               .IncreaseHitCountThisCombat = bonuses.IncreaseHitCountThisCombat};
}

void ForgetCondition(EffectLine& line) {
    line.Card->JustFulfilledCondition = false;
    line.Card->TargetKilledThisTurn = 0;
    line.Card->DetonationsThisTurn = 0;
}

// ---- The values of other cards ----

bool IsSpell(const CardPtr& card) { return card->CardType() == CardType::Spell; }

// Call this after the value has changed, because the description is refreshed here. A card with no
// UICard has nothing to show and is skipped.
void ShowRaised(const CardPtr& card) {
    if (!card->UICard) return;
    card->UICard->PlayPopAnimation();
    card->UICard->RefreshDescription(false);
}

// Raises one spell at most: the first from the front of the deck or, only if the deck holds none,
// the first in the discard pile. With a strike, spell A and spell B in the deck, A alone is
// raised.
void RaiseNextSpell(EffectLine& line) {
    for (const auto* pile : {&line.Caster->Deck, &line.Caster->DiscardPile}) {
        const auto spell = std::ranges::find_if(*pile, IsSpell);
        if (spell == pile->end()) continue;
        (*spell)->IncreaseDamagePercentValueThisCombat += line.Value;
        return;
    }
}

// The played card lies in no pile, but counts as well.
template <Bonus Counter>
void RaiseAllSpells(EffectLine& line) {
    const auto raise = [&](const CardPtr& card) {
        if (IsSpell(card)) (*card).*Counter += line.Value;
    };
    // Comes before the caster check, so a played spell is raised even when there is no caster.
    raise(line.Card);
    if (!line.Caster) return;

    std::ranges::for_each(line.Caster->Deck, raise);
    std::ranges::for_each(line.Caster->DiscardPile, raise);
    // Cards in hand may be on screen, so the raised spells among them are also redrawn.
    for (const CardPtr& card : line.Caster->Hand) {
        raise(card);
        if (IsSpell(card)) ShowRaised(card);
    }
}

// Reaches the strikes held at this moment; one drawn later gets nothing from this call.
void RaiseStrikesInHand(EffectLine& line) {
    for (const CardPtr& card : line.Caster->Hand) {
        if (card->CardType() != CardType::Strike) continue;
        card->IncreaseDamageValueThisCombat += line.Value;
        ShowRaised(card);
    }
}

// Cannons are told by their modifier, not by id, so differently numbered cannons are raised alike.
void RaiseCannonsInHand(EffectLine& line) {
    for (const CardPtr& card : line.Caster->Hand) {
        if (!card->Has(CardModifiers::SilanCannon)) continue;
        card->IncreaseEffectValuePercentThisCombat += line.Value;
        ShowRaised(card);
    }
}

// ---- The costs of other cards ----

// Every cannon answers to the plain cannon's id.
void CheapenNamedCardsIn(const std::vector<CardPtr>& pile, const EffectLine& line) {
    const int id = line.NamedCardId();
    for (const CardPtr& card : pile) {
        // The wider match works one way: naming CardIds::Cannon reaches each card with the
        // SilanCannon modifier, while naming another id reaches that id alone.
        if (card->ID() == id || (id == CardIds::Cannon && card->Has(CardModifiers::SilanCannon)))
            Cheapen(card, line.Value);
    }
}

void CheapenNamedCardsInHand(EffectLine& line) { CheapenNamedCardsIn(line.Caster->Hand, line); }

// Covers deck, discard pile and hand. A card that lies in none of them, such as the one being
// played, keeps its cost.
void CheapenNamedCardsEverywhere(EffectLine& line) {
    CheapenNamedCardsIn(line.Caster->Deck, line);
    CheapenNamedCardsIn(line.Caster->DiscardPile, line);
    CheapenNamedCardsIn(line.Caster->Hand, line);
}

// A reduction is authored as a negative value.
void ChangeHandCostsThisTurn(EffectLine& line) {
    // Works on the player's hand, not the caster's, which is why its row needs nobody. Changes add
    // up: two effects of -1 leave a TurnCostModifier of -2 on a card that started at 0.
    for (const CardPtr& card : Combat().Player->Hand) card->TurnCostModifier += line.Value;
    HandView().RefreshCardCosts();
}

// Clears the lasting and the until-played modifiers but leaves TurnCostModifier, so changes made
// by ChangeHandCostsThisTurn stay in force.
void ResetHandCosts(EffectLine&) {
    for (const CardPtr& card : Combat().Player->Hand) card->CostModifier = card->CostModifierUntilPlayed = 0;
    HandView().RefreshCardCosts();
}

} // namespace

// Ties each mode to its handler. A handler that reads line.Caster without a check must be listed
// with Needs::Caster; RaiseAllSpells checks for itself and so can ask for nobody.
EffectRules ValueEffects() {
    using enum EffectMode;
    return {
        {{Increase}, Needs::Nobody, Raise<&Card::IncreaseEffectValueThisCombat>},
        {{IncreaseThisTurn}, Needs::Nobody, Raise<&Card::IncreaseEffectValueThisTurn>},
        {{IncreaseDamage}, Needs::Nobody, Raise<&Card::IncreaseDamageValueThisCombat>},
        {{IncreaseDamageThisTurn}, Needs::Nobody, Raise<&Card::IncreaseDamageValueThisTurn>},
        {{IncreaseShield}, Needs::Nobody, Raise<&Card::IncreaseShieldValueThisCombat>},
        {{IncreaseMana}, Needs::Nobody, Raise<&Card::IncreaseManaValueThisCombat>},
        {{IncreaseHits}, Needs::Nobody, Raise<&Card::IncreaseHitCountThisCombat>},
        {{DoubleValues}, Needs::Nobody, Raise<&Card::ValuesDoubledThisCombat>},
        {{DoubleValuesThisTurn}, Needs::Nobody, Raise<&Card::ValuesDoubledThisTurn>},
        {{DoubleDamageThisTurn}, Needs::Nobody, Raise<&Card::DamageDoubledThisTurn>},
        {{IncreaseCost}, Needs::Nobody, Raise<&Card::CostModifier>},
        {{IncreaseCostThisTurn}, Needs::Nobody, Raise<&Card::TurnCostModifier>},
        {{IncreaseResonatingThisTurn}, Needs::Nobody, RaiseForOwner<&Entity::ResonatingDamageThisTurn>},
        {{IncreaseFloodCostThisTurn}, Needs::Nobody, RaiseForOwner<&Entity::FloodCostThisTurn>},
        {{Reset}, Needs::Nobody, ResetBonuses},
        {{ResetCondition}, Needs::Nobody, ForgetCondition},
        {{IncreaseTopSpell}, Needs::Caster, RaiseNextSpell},
        {{IncreaseAllSpells}, Needs::Nobody, RaiseAllSpells<&Card::IncreaseDamagePercentValueThisCombat>},
        {{IncreaseAllSpellsThisTurn}, Needs::Nobody, RaiseAllSpells<&Card::IncreaseDamagePercentValueThisTurn>},
        {{IncreaseStrikeDamage}, Needs::Caster, RaiseStrikesInHand},
        {{IncreaseCannons}, Needs::Caster, RaiseCannonsInHand},
        {{ReduceIDCost}, Needs::Caster, CheapenNamedCardsInHand},
        {{ReduceIDCostEverywhere}, Needs::Caster, CheapenNamedCardsEverywhere},
        {{ReduceAllCosts}, Needs::Nobody, ChangeHandCostsThisTurn},
        {{ResetAllCosts}, Needs::Nobody, ResetHandCosts},
    };
}

} // namespace Vesk
