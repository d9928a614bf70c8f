// The two formulas for what a line does to an opponent: damage, and points on a bar. Each gathers a flat and a percent
// bonus from the caster and the target, and weighs them by how fully the card takes bonuses.
#include "rules/cards/ValueMath.h"
#include "rules/combatants/Arena.h"

namespace Vesk {
namespace {

using namespace ValueMath;
using Status = AppliedEffectType;

// Percentages add up instead of compounding: doubled by both caster and target, a hit of 10 at
// weight 1 gets 200 percent more and becomes 30, not 40.
constexpr float DoublingPercent = 100;
constexpr float ArcaneRageExposure = 15;
constexpr float DivinityProtectionPerStack = 3;

// Flat is in points, Percent in percentage points, so 50 means half as much again. Contributions
// are summed here and weighed once at the end by the combining functions.
struct Bonus {
    float Flat = 0;
    float Percent = 0;

    Bonus& operator+=(Bonus other) {
        Flat += other.Flat;
        Percent += other.Percent;
        return *this;
    }
};

// Past 70 percent a malus flattens out, so that no pile of them brings a hit down to nothing.
float Softened(float percent) {
    // At -71 this gives 71 / 101, rounded to -70, so the curve takes over without a big jump; -100
    // becomes -77 and -300 becomes -91.
    constexpr float FirstSoftened = -71;
    constexpr float Knee = 30;
    return percent > FirstSoftened ? percent : RoundToInt(-percent / (-percent + Knee) * -100);
}

// What the hero's side does to its own is exactly what the card says.
bool IsAimedAtFriends(const CardEffect& line, const EntityPtr& caster) {
    return caster && !caster->IsMonster() &&
           IsAnyOf(line.Targeting, EffectTargeting::Allies, EffectTargeting::OnlyAllies);
}

float PositiveStat(const Entity& combatant, AttributeType type) { return std::max(0.0f, Stat(combatant, type)); }

float Enfeeblement(const EntityPtr& caster) { return caster && caster->HasEffect(Status::Enfeebled) ? 0.5f : 0; }

// ---- What counts for both damage and bars

Bonus Might(const Entity& caster) {
    const int fromHero = caster.IsAlly() ? Arena::HeroStat(AttributeType::AllyDamageAndStatus) : 0;
    // Weak is the one status here that counts against the caster. The shield stat is paid per
    // point of shield: 2 with 10 shield gives 20 percent.
    return {
        .Flat = static_cast<float>(caster.Stacks(Status::Powerful)) + fromHero,
        .Percent = WhileHeld(caster, Status::Supercharged) + PerStack(caster, Status::Divinity, Faction::Player) +
                   PerStack(caster, Status::Whiteflame, Faction::Player) - WhileHeld(caster, Status::Weak) +
                   PositiveStat(caster, AttributeType::BonusDamageStatusPerShield) * caster.CurrentShield(),
    };
}

// Seen from the attacker: what protects the target is subtracted. Plated takes one point off per
// stack, and Divinity 3 percentage points per stack, so 4 stacks give -12.
Bonus Exposure(const Entity& target) {
    return {
        .Flat = -static_cast<float>(target.Stacks(Status::Plated)),
        .Percent = WhileHeld(target, Status::Vulnerable) + PerStack(target, Status::Crystallize) -
                   DivinityProtectionPerStack * target.Stacks(Status::Divinity) - WhileHeld(target, Status::Tough),
    };
}

// Either combatant may be null and then adds nothing. The options can leave out the two doublings,
// but not the rest.
Bonus SharedBonus(const CardEffect& line, const EntityPtr& caster, const EntityPtr& target, ValueOptions options) {
    Bonus bonus;
    if (caster) bonus += Might(*caster);
    if (target) bonus += Exposure(*target);
    if (caster && target) bonus.Percent += WhileHeld(*caster, Status::Predator) * target->DebuffCount;
    if (!options.IgnoreDoubleDamage && DoubledByCaster(line, caster)) bonus.Percent += DoublingPercent;
    if (!options.IgnoreDoubleDamage && DoubledByTarget(line, target)) bonus.Percent += DoublingPercent;
    return bonus;
}

// ---- Damage

// The hero's stat makes poisoned monsters both take more and deal less.
float Sickness(const Entity& combatant) {
    // Returned as a plain number whose sign the callers choose: AttackerBonus subtracts it and
    // DefenderBonus adds it. Outside a fight it is 0.
    const bool isSick = combatant.IsMonster() && combatant.HasEffect(Status::Poison) && Arena::Fight();
    return isSick ? Arena::HeroStat(AttributeType::PoisonedEnemiesDamage) : 0;
}

float PackBonus(const Entity& caster) {
    if (!caster.HasEffect(Status::PackTactics)) return 0;
    // The monster itself is among those counted, hence the -1: with three monsters, each has two
    // pack mates. The other branch takes the number of allies as it is.
    const int packMates = caster.IsMonster() ? Arena::MonsterCount() - 1 : Arena::AllyCount();
    return packMates * WhileHeld(caster, Status::PackTactics, Faction::Player);
}

Bonus AttackerBonus(const Entity& caster) {
    // Grows with lost health: at a quarter of full health a stat of 40 gives 0.75 * 40 = 30
    // percent.
    const int mania = RoundToInt((1 - caster.CurrentHealthRatio()) * PositiveStat(caster, AttributeType::Maniac));
    const float highMana = caster.IsOnHighMana() ? Stat(caster, AttributeType::HightManaDamageBonus) : 0;
    const float wounds = std::max(0.0f, Stat(caster, AttributeType::LowHealthDamageBonus) * caster.RecoverableHealth);
    return {
        .Flat = Stat(caster, AttributeType::DamageBonus) + PackBonus(caster),
        .Percent = Stat(caster, AttributeType::DamagePercentBonus) +
                   Stat(caster, AttributeType::DamageBonusPerTotalCards) * TotalCards(caster) - Sickness(caster) +
                   WhileHeld(caster, Status::Mighty, caster.Faction(), caster.Stacks(Status::Mighty)) +
                   PerStack(caster, Status::Vengeance) + mania + highMana + wounds,
    };
}

float StrikeBonus(const CardEffect& line, const Card& card, const Entity& caster) {
    const EntityPtr owner = card.Owner();
    // Goes by the card's owner, who is looked up apart from the caster and may be null. Lines that
    // run outside a play get no first-strike bonus.
    const bool isFirstStrike = owner && !owner->UsedStrikeThisTurn && !line.RunsOutsidePlay();
    return WhileHeld(caster, Status::StrikeStance) + Stat(caster, AttributeType::StrikeDamageBonus) +
           (isFirstStrike ? Stat(caster, AttributeType::FirstStrikeDamageBonus) : 0);
}

float SpellPercent(const Card& card, const Entity& caster, const EntityPtr& target) {
    const float perCost = Stat(caster, AttributeType::SpellDamageBonusPerCost);
    return PerStack(caster, Status::Spellweave) + WhileHeld(caster, Status::StanceSun, Faction::Player) +
           Stat(caster, AttributeType::SpellDamageBonus) + (perCost == 0 ? 0 : perCost * card.CostAgainst(target));
}

Bonus DefenderBonus(const Entity& target) {
    const float unshielded = target.CurrentShield() == 0 ? Stat(target, AttributeType::DamageTakenWithNoShield) : 0;
    const float raging = target.HasEffect(Status::ArcaneRage) ? ArcaneRageExposure : 0;
    return {
        .Flat = Stat(target, AttributeType::DamageTakenBonus),
        .Percent = unshielded + raging + WhileHeld(target, Status::Shocked, Faction::Player) -
                   PerStack(target, Status::Fortress) + Sickness(target),
    };
}

// What the caster makes of the state that the target is in.
Bonus OpeningBonus(const Entity& caster, const Entity& target) {
    // This is the stat of that name; the status of that name is counted per debuff in SharedBonus,
    // so a caster with both gets both.
    Bonus bonus{.Percent = PositiveStat(caster, AttributeType::Predator) * target.DebuffCount};
    if (target.CurrentShield() > 0) bonus.Flat += Stat(caster, AttributeType::DamageAgainstShieldBonus);
    if (target.IsFrozen()) bonus.Percent += Stat(caster, AttributeType::FrozenDamageBonus);
    if (target.IsShocked()) {
        bonus.Percent +=
            Stat(caster, AttributeType::ShockedDamageBonus) + Stat(target, AttributeType::SelfShockedDamage);
    }
    if (target.HasEffect(Status::Burn)) bonus.Percent += Stat(caster, AttributeType::BurningDamageBonus);
    if (target.HasEffect(Status::Bleed)) bonus.Percent += WhileHeld(caster, Status::Bloodlust, Faction::Player);
    return bonus;
}

// The card's own increases and the target's defences count even without a caster; the rest reads
// the caster and is skipped. Strike bonuses are flat while spell bonuses are percentages, so the
// two scale differently in CombineDamage.
Bonus DamageBonus(const CardEffect& line, const Card& card, const EntityPtr& caster, const EntityPtr& target) {
    Bonus bonus;
    bonus.Percent += card.IncreaseDamagePercentValueThisCombat;
    bonus.Percent += card.IncreaseDamagePercentValueThisTurn;
    if (target) bonus += DefenderBonus(*target);
    if (!caster) return bonus;

    bonus += AttackerBonus(*caster);
    if (target) bonus += OpeningBonus(*caster, *target);
    if (line.IsOn(CardType::Strike)) bonus.Flat += StrikeBonus(line, card, *caster);
    if (line.IsOn(CardType::Spell)) bonus.Percent += SpellPercent(card, *caster, target);
    return bonus;
}

// The flags add up: Stifled gives 0.5, Amplified 2 and both together 1.5. Enfeebled takes off
// another 0.5, so with Stifled alone the weight is 0 and the card deals its plain damage,
// untouched by bonus or malus.
float DamageBonusWeight(const Card& card, const EntityPtr& caster) {
    return (card.Has(CardModifiers::Stifled) ? 0.5f : 1) + (card.Has(CardModifiers::Amplified) ? 1 : 0) -
           Enfeeblement(caster);
}

// A positive percentage works on the card's damage alone, a negative one on damage and flat bonus
// together. At weight 1, 10 damage with 4 flat gives 4 + 10 + 5 = 19 at +50 percent, but (10 + 4)
// / 2 = 7 at -50.
float CombineDamage(float damage, Bonus bonus, float weight) {
    if (bonus.Percent >= 0) return weight * bonus.Flat + (damage + damage * bonus.Percent * Percent * weight);
    const float total = damage + weight * bonus.Flat;
    return total + weight * (total * Softened(bonus.Percent) * Percent);
}

// ---- Bars

float ElementBonus(const Entity& caster, StatusType bar) {
    switch (bar) {
        case StatusType::Frost: return Stat(caster, AttributeType::FrostAppliedBonus);
        case StatusType::Arcane: return Stat(caster, AttributeType::ArcaneAppliedBonus);
        case StatusType::Shock: return Stat(caster, AttributeType::ShockAppliedBonus);
        default: return 0;
    }
}

Bonus BarBonus(StatusType bar, const EntityPtr& caster, const EntityPtr& target) {
    Bonus bonus;
    if (target) bonus.Flat += Stat(*target, AttributeType::StatusReceivedBonus);
    if (!caster) return bonus;

    bonus.Flat += Stat(*caster, AttributeType::StatusAppliedBonus) + ElementBonus(*caster, bar);
    bonus.Percent += Stat(*caster, AttributeType::StatusAppliedPercentBonus) +
                     WhileHeld(*caster, Status::Adept, caster->Faction(), caster->Stacks(Status::Adept));
    return bonus;
}

// Differs from DamageBonusWeight: Stifled wins over Amplified, so both together give 0.5 and not
// 1.5. The card may be null, which weighs as 1 before Enfeebled is taken off.
float BarBonusWeight(const CardPtr& card, const EntityPtr& caster) {
    const bool stifled = card && card->Has(CardModifiers::Stifled);
    const bool amplified = card && card->Has(CardModifiers::Amplified);
    return (stifled ? 0.5f : amplified ? 2 : 1) - Enfeeblement(caster);
}

float CombineBarPoints(float points, Bonus bonus, float weight) {
    if (bonus.Percent >= 0) return bonus.Flat * weight + (points + points * bonus.Percent * Percent * weight);
    const float total = points + bonus.Flat * weight;
    // Here the weight goes in before softening, whereas damage is weighed after it. At weight 2 a
    // -100 becomes -200 and softens to -87, so 10 points end up at 1.3.
    return total + total * Softened(RoundToInt(weight * bonus.Percent)) * Percent;
}

} // namespace

// Needs a card, which is dereferenced without a test; caster and target may be null. The card's
// own value is settled first, and the bonuses of both sides are laid on top of it.
float CardEffect::CalculateDamageDealt(EntityPtr target, const EntityPtr& caster, const CardPtr& card,
                                       ValueOptions options) const {
    float damage = IncreasedDamage(GetUpgradedEffectValue(card, target, options), *card);
    if (caster && card->Has(CardModifiers::Resonating)) damage += caster->ResonatingDamageThisTurn;
    damage = Saturate(damage * (ValuePercent(*card) * Percent) * Doubled(DamageDoublings(*card)));
    if (Targeting == EffectTargeting::Self || IsAimedAtFriends(*this, caster)) return damage;

    // Without a given target, one is looked up from the line's targeting; if that finds none, the
    // target's part of the bonus is left out.
    if (!target) target = FindAffectedEntity(GetTargeting(caster), caster);
    // The hits are merged before the bonuses, so a flat bonus counts once: 3 hits of 4 with 2 flat
    // make 12 + 2 = 14 instead of 3 * 6 = 18.
    if (caster && IsOn(CardType::Strike) && Stat(*caster, AttributeType::MultihitStrikesAreSingleHit) > 0) {
        damage *= AuthoredCount(card->IsUpgraded());
    }
    Bonus bonus = SharedBonus(*this, caster, target, options);
    bonus += DamageBonus(*this, *card, caster, target);
    return std::clamp(CombineDamage(damage, bonus, DamageBonusWeight(*card, caster)), 0.0f, LargestValue);
}

float CardEffect::CalculateStatusApplied(const EntityPtr& target, const EntityPtr& caster, const CardPtr& card,
                                         ValueOptions options) const {
    const float base = GetUpgradedEffectValue(card, target, options);
    return CalculateStatusApplied(base, StatusType, target, caster, GetTargeting(caster), card, options);
}

// Takes the base value and the bar from the caller, and the card may be null: then the base goes
// in without card doublings or percentages, and the bonuses weigh 1 unless the caster is
// Enfeebled.
float CardEffect::CalculateStatusApplied(float baseStatus, Vesk::StatusType statusType, EntityPtr target,
                                         const EntityPtr& caster, EffectTargeting targeting, const CardPtr& card,
                                         ValueOptions options) const {
    float points = baseStatus;
    if (card) {
        points =
            Saturate(Doubled(ValueDoublings(*card)) * (Increased(points, *card) * (ValuePercent(*card) * Percent)));
    }
    // A negative base is a removal, which keeps the card's own scaling but takes no bonus from
    // either side.
    if (baseStatus < 0 || targeting == EffectTargeting::Self || IsAimedAtFriends(*this, caster)) return points;

    if (!target) target = FindAffectedEntity(targeting, caster);
    Bonus bonus = SharedBonus(*this, caster, target, options);
    bonus += BarBonus(statusType, caster, target);
    return std::clamp(CombineBarPoints(points, bonus, BarBonusWeight(card, caster)), 0.0f, LargestValue);
}

} // namespace Vesk
