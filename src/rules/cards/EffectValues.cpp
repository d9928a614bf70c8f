// A line's final value: which of the card's and the target's bonuses count for each mode.
#include "combat/CombatManager.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/ValueMath.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using namespace ValueMath;

// The limit for lines that let the player pick cards, applied as the last step of GetFinalValue.
// It is a float because std::min needs both arguments of one type.
constexpr float MostCardsToChoose = 5;
constexpr float MostSturdyPercent = 50;

// Each target's part of a dividing line.
float ShareOf(const CardEffect& line) {
    if (!Arena::Fight()) return 1;
    // Keeps the divisor at one or more, so a fight with no monsters left does not divide by zero.
    if (line.Targeting == EffectTargeting::MonstersDivide) return WholeToSplit / std::max(1, Arena::MonsterCount());
    if (line.Targeting == EffectTargeting::AlliesDivide) return WholeToSplit / std::max(1, Arena::AllyCount());
    return 1;
}

// Poison that is put on others grows with every bonus to damage.
bool CountsAsDamage(const CardEffect& line, const EntityPtr& owner) {
    const bool appliesPoison = IsAnyOf(line.Mode, EffectMode::ApplyEffect, EffectMode::ApplyEffectTo) &&
                               line.AppliedEffect == AppliedEffectType::Poison;
    // Poison put on oneself takes the ordinary path. Without an owner its targeting cannot be
    // resolved, and it counts as damage.
    return line.Mode == EffectMode::Damage ||
           (appliesPoison && (!owner || line.GetTargeting(owner) != EffectTargeting::Self));
}

// Were these to grow, a card could feed on itself without end.
bool IgnoresCardBonuses(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, CopyThis, CopyThisDiscard, DoubleValues, DoubleValuesThisTurn, DoubleDamageThisTurn, Reset,
                   ResetCondition, ChangePhase, TransformID);
}

// These skip the percent and flat bonuses and take only the card's doublings.
bool OnlyDoubles(const CardEffect& line) {
    using enum EffectMode;
    return line.IsSummon() || IsAnyOf(line.Mode, Increase, IncreaseThisTurn, IncreaseCost, IncreaseCostThisTurn,
                                      IncreaseDamage, IncreaseDamageThisTurn, IncreaseShield, IncreaseMana,
                                      IncreaseResonatingThisTurn, IncreaseFloodCostThisTurn, IncreaseHits);
}

bool CreatesCards(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, CreateAndDraw, CreateAndShuffle, CreateAndDiscard, CreateAndTop, CreateAndDrawTemporary,
                   CreateAndDrawTemporaryFree, CreateAndDrawUpgraded, CreateAndDiscardUpgraded,
                   CreateAndShuffleUpgraded, CreateAndTopUpgraded, CreateAstral);
}

// Bonuses and maluses never turn a gain into a loss, or either into nothing.
float KeepingSignOf(float base, float changed) {
    // A gain of 3 with a malus of 5 would be -2 and stays at 1; a loss of 3 with a bonus of 5
    // stays at -1. Only a base of zero lets the changed value through.
    if (base > 0) return std::max(1.0f, changed);
    return base < 0 ? std::min(-1.0f, changed) : changed;
}

float ShieldPercentOf(const Entity& target) {
    // This bonus counts only while the target has no shield at all, so the first of several
    // shields can be worth more than the next.
    const float unshielded = target.CurrentShield() == 0 ? Stat(target, AttributeType::ShieldGainedWithNoShield) : 0;
    // The cap holds for Sturdy alone and before Frail is taken off: 70 from Sturdy and 25 from
    // Frail leave 25, not 45.
    return unshielded + WhileHeld(target, AppliedEffectType::StanceMoon, Faction::Player) -
           WhileHeld(target, AppliedEffectType::Frail) +
           std::min(MostSturdyPercent, PerStack(target, AppliedEffectType::Sturdy, Faction::Player));
}

float IncreasedShield(float base, const Card& card) {
    return std::max(1.0f, Increased(base, card) + card.IncreaseShieldValueThisCombat);
}

float ShieldAmount(float base, const Card& card, const EntityPtr& target) {
    // Has to come before the rest, because IncreasedShield would raise a zero to 1.
    if (base == 0) return 0;
    // A loss of shield takes the card's bonuses but none of the target's.
    if (base < 0) return KeepingSignOf(base, Increased(base, card));
    if (!target) return IncreasedShield(base, card);

    // Corruption acts before the flat bonus is added, so it does not reduce that bonus.
    const float shield = UnderCorruption(IncreasedShield(base, card), *target);
    const float flat = Stat(*target, AttributeType::ShieldGainedBonus);
    const float percent = ShieldPercentOf(*target);
    // A percent bonus leaves the flat one alone, but a malus eats into both.
    if (percent >= 0) return shield + shield * percent * Percent + flat;
    // With a shield of 10 and a flat 4, a malus of 50 leaves 7, while a bonus of 50 makes 10 + 5 +
    // 4 = 19.
    return (shield + flat) + (shield + flat) * percent * Percent;
}

// Of the target's effects only Corruption and Frail count here; its flat bonus, Sturdy and the
// moon stance do not.
float ShieldLevel(float base, const Card& card, const EntityPtr& target) {
    if (!target) return IncreasedShield(base, card);
    const float shield = UnderCorruption(IncreasedShield(base, card), *target);
    return shield + shield * -WhileHeld(*target, AppliedEffectType::Frail) * Percent;
}

float HealAmount(float base, const Card& card, const EntityPtr& target) {
    if (!target) return Increased(base, card);
    // The flat bonus joins before Corruption and frailty are applied, so both reduce it too,
    // unlike the flat bonus on shields.
    const float healing = Increased(base, card) + Stat(*target, AttributeType::HealingReceivedBonus);
    return AfterFrailty(UnderCorruption(healing, *target), *target);
}

float WithFlatBonuses(const CardEffect& line, float base, const Card& card) {
    switch (line.Mode) {
        using enum EffectMode;
        case Shield: return ShieldAmount(base, card, line.AffectedEntity());
        case ShieldTo: return ShieldLevel(base, card, line.AffectedEntity());
        case Heal:
        case ChangeRecoverableHealth: return HealAmount(base, card, line.AffectedEntity());
        case AddMana: return KeepingSignOf(base, Increased(base, card) + card.IncreaseManaValueThisCombat);
        // Lines that create cards are not held to at least one, so KeepingSignOf is left out for
        // them.
        default: return CreatesCards(line.Mode) ? Increased(base, card) : KeepingSignOf(base, Increased(base, card));
    }
}

// Picks one formula by the kind of line, and the order of the tests decides: poison has to be
// recognised as damage before the general path could take it.
float UnboundedValue(const CardEffect& line, const CardPtr& card, ValueOptions options) {
    const EntityPtr owner = card->Owner();
    const float share = options.Divide ? ShareOf(line) : 1;
    if (CountsAsDamage(line, owner)) {
        return share * line.CalculateDamageDealt(line.AffectedEntity(), owner, card, options);
    }
    if (line.TakesBarBonuses()) return share * line.CalculateStatusApplied(line.AffectedEntity(), owner, card, options);

    // Without an explicit target the base is scaled by the line's own affected entity, the same
    // one that the bonuses below use.
    const float base = line.GetUpgradedEffectValue(card, nullptr, options);
    if (IgnoresCardBonuses(line.Mode)) return base;
    if (OnlyDoubles(line)) return base * Doubled(ValueDoublings(*card));
    if (line.Mode == EffectMode::DamageFixed) {
        // Takes the card's damage bonuses and doublings but none of the caster's or the target's.
        return share * (IncreasedDamage(base, *card) * ValuePercent(*card) * Percent * Doubled(DamageDoublings(*card)));
    }
    const float amount = WithFlatBonuses(line, base, *card);
    // ValuePercent is in whole percent: an amount of 8 at 150 becomes 12 before doublings and
    // share.
    return share * (Doubled(ValueDoublings(*card)) * (amount * ValuePercent(*card) * Percent));
}

} // namespace

float CardEffect::GetFinalValue(const CardPtr& card, ValueOptions options) const {
    const float value = Saturate(UnboundedValue(*this, card, options));
    // ReduceSpellCost also has the player select cards, but its value is not the number of them,
    // so it stays uncapped.
    const bool countsChoices = RequiresCardSelection() && Mode != EffectMode::ReduceSpellCost;
    return countsChoices ? std::min(MostCardsToChoose, value) : value;
}

// Finds the entity that is clear without a choice. Null means that there is no fight or that the
// target is still open, so callers have to expect it.
EntityPtr CardEffect::FindAffectedEntity(EffectTargeting targeting, const EntityPtr& caster) {
    using enum EffectTargeting;
    const CombatManager* fight = Arena::Fight();
    if (!fight) return nullptr;
    // An attacking monster goes for a taunting ally or the player, and an ally for the first
    // monster. The hero's own melee lines fall through and give null.
    if (targeting == Melee && caster && !caster->IsHero()) {
        const auto view = caster->IsMonster() ? fight->BattlefieldPositions->FindTauntingAllyOrPlayer()
                                              : fight->BattlefieldPositions->FindFirstTarget(Faction::Monster);
        return view ? view->Entity : nullptr;
    }
    // With no allies present, a line meant for them falls back on the hero.
    const bool meansHero = targeting == Player || (targeting == Self && caster && caster->IsHero()) ||
                           (targeting == Allies && fight->GetAllyCount() == 0);
    return meansHero ? fight->Player : nullptr;
}

} // namespace Vesk
