// The small pieces of arithmetic that the value formulas, the statuses and the card texts share.
#pragma once

#include <algorithm>
#include <cmath>

#include "core/Percent.h"
#include "core/settings/AppliedEffectSettings.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"

namespace Vesk::ValueMath {

// Each is a hair more than it seems, so that halves round up.
inline constexpr float WholeToSplit = 1.00001f;
inline constexpr float FrostShareWhileFrozen = 0.5001f;
// No value passes this, however often it is doubled, so that it can still be negated or added to a total.
inline constexpr float LargestValue = 1e9f;

inline float Saturate(float value) { return std::clamp(value, -LargestValue, LargestValue); }

// 2 to the power of `doublings`. It stays finite, so that a value of 0 stays 0.
inline float Doubled(int doublings) {
    constexpr int EnoughToSaturate = 48;
    return std::ldexp(1.0f, std::min(doublings, EnoughToSaturate));
}

// A `Random` line rolls from here up to its value.
inline float LowEndOf(float value) { return std::floor(value * 0.5f); }

inline int ValueDoublings(const Card& card) { return card.ValuesDoubledThisCombat + card.ValuesDoubledThisTurn; }
inline int DamageDoublings(const Card& card) { return ValueDoublings(card) + card.DamageDoubledThisTurn; }
inline float ValuePercent(const Card& card) { return card.IncreaseEffectValuePercentThisCombat + 100.0f; }

// The value with what effects have added to every line of its card.
inline float Increased(float value, const Card& card) {
    return value + card.IncreaseEffectValueThisCombat + card.IncreaseEffectValueThisTurn;
}

// The value with what they have added to its damage as well.
inline float IncreasedDamage(float value, const Card& card) {
    return Increased(value, card) + card.IncreaseDamageValueThisCombat + card.IncreaseDamageValueThisTurn;
}

inline float Stat(const Entity& combatant, AttributeType type) { return combatant.GetAttributeValue(type); }

// The strength of a status for one side; 0 unless the combatant holds it.
inline float WhileHeld(const Entity& holder, AppliedEffectType status, Faction side, int rank = 0) {
    return holder.HasEffect(status) ? Arena::StrengthOf(status, side, rank) : 0;
}
inline float WhileHeld(const Entity& holder, AppliedEffectType status) {
    return WhileHeld(holder, status, holder.Faction());
}

// The same, once for each stack.
inline float PerStack(const Entity& holder, AppliedEffectType status, Faction side) {
    return holder.Stacks(status) * WhileHeld(holder, status, side);
}
inline float PerStack(const Entity& holder, AppliedEffectType status) {
    return PerStack(holder, status, holder.Faction());
}

// The Corruption idol takes a fifth of the hero's healing and shield.
inline float UnderCorruption(float amount, const Entity& receiver) {
    constexpr float ShareLeft = 0.8f;
    return receiver.IsHero() && Arena::IsIdolActivated(IdolType::Corruption) ? amount * ShareLeft : amount;
}

inline float AfterFrailty(float healing, const Entity& receiver) {
    if (!receiver.HasEffect(AppliedEffectType::Frail)) return healing;
    return healing * (100 - WhileHeld(receiver, AppliedEffectType::Frail)) * Percent;
}

inline int TotalCards(const Entity& owner) {
    return static_cast<int>(owner.Hand.size() + owner.Deck.size() + owner.DiscardPile.size());
}

inline bool DoubledByCaster(const CardEffect& line, const EntityPtr& caster) {
    return line.Modifiers == EffectModifiers::EffectDoubleDamage && caster && caster->HasEffect(line.ConditionEffect);
}

inline bool DoubledByTarget(const CardEffect& line, const EntityPtr& target) {
    return line.Modifiers == EffectModifiers::DoubleDamageEffectTarget && target &&
           target->HasEffect(line.ConditionEffect);
}

} // namespace Vesk::ValueMath
