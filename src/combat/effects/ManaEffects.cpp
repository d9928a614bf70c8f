// The effect modes for mana and for casting twice. Mana goes to the hero, whomever the line targets.
#include "combat/effects/EffectTable.h"
#include "rewards/RunInventory.h"

namespace Vesk {
namespace {

constexpr float GenerousPercent = 0.011f;

// Drained mana counts as damage dealt, for later lines to scale with.
Routine ChangeMana(EffectLine& line) {
    const EntityPtr hero = Combat().Player;
    const int amount =
        line.Mode() == EffectMode::AddManaTo ? std::max(0, line.Value - hero->CurrentMana()) : line.Value;
    co_await line.LeadWithVFX(hero);
    if (amount < 0) line.Card->DamageDealtThisTurn = std::min(-amount, hero->CurrentMana());
    hero->AddMana(amount);
}

Routine GainShareOfMaxMana(EffectLine& line) {
    const EntityPtr hero = Combat().Player;
    co_await line.LeadWithVFX(hero);
    hero->AddMana(RoundToInt(line.ExactValue * GenerousPercent * hero->MaxMana()));
}

// The change lasts for the rest of the run.
void ChangeMaxMana(EffectLine& line) {
    RunInventory::Instance()->AddAttributeBonus(AttributeType::Mana, line.Value);
    if (line.Value > 0 && line.Target) line.Target->AddMana(line.Value);
}

void ForfeitManaAtTurnEnd(EffectLine& line) { line.Target->LoseManaAtEndOfTurn = true; }

void CastNextSpellsTwice(EffectLine& line) { line.Target->NextSpellsCastTwice += line.Value; }

void CastNextSkillsTwice(EffectLine& line) { line.Target->NextSkillsCastTwice += line.Value; }

} // namespace

EffectRules ManaEffects() {
    using enum EffectMode;
    return {
        {{AddMana, AddManaTo}, Needs::Nobody, ChangeMana},   {{ManaPercentage}, Needs::Nobody, GainShareOfMaxMana},
        {{ModifyMaxMana}, Needs::Nobody, ChangeMaxMana},     {{LoseManaEndTurn}, Needs::Target, ForfeitManaAtTurnEnd},
        {{DoubleSpell}, Needs::Target, CastNextSpellsTwice}, {{DoubleSkill}, Needs::Target, CastNextSkillsTwice},
    };
}

} // namespace Vesk
