/*
 * Works out how likely an attack is to be evaded or to be critical, rolls for it, and turns the
 * result into damage and its consequences. The roll has to be in the line before DealDamage runs,
 * because both the ratio and the evade test read it from there. DealDamage writes the damage, the
 * block and whether on-hit effects are due back into the same line. ApplyOnHitEffects works from
 * the damage it is handed: the target reacts first, and the attacker's riders follow only if the
 * target still lives.
 */
#include "combat/Hits.h"

#include "combat/Riders.h"
#include "rules/cards/ValueMath.h"

namespace Vesk {
namespace {

using Status = AppliedEffectType;

// CalculateHitRatio looks these up by the index of the HitResult, so the order here must match the
// enum. A result past the fourth makes at() throw.
constexpr std::array EffectRatiosByHitType{0.5f, 1.0f, 1.51f, 0.0f}; // Heal, Hit, Critical, Evade
constexpr float HiddenFalloffPerEvade = 0.8f;

// ---- Chances ----

int StrengthIfActive(const EntityPtr& entity, Status type) { return Has(entity, type) ? StrengthOf(type) : 0; }

// A null entity can do neither, which lets CritChance and EvadeChance return 0 before they
// dereference it.
bool CanEvadeOrCrit(const EntityPtr& entity) { return entity && StatOf(entity, AttributeType::CannotEvadeOrCrit) <= 0; }

// A damage line on a NoCard card counts as well, whatever the type of that card.
bool IsSpellOrStrike(const CardEffect* effect) {
    if (!effect || !effect->CardData) return false;
    return IsAnyOf(CardTypeOf(*effect), CardType::Spell, CardType::Strike) ||
           (effect->Mode == EffectMode::Damage && effect->CardData->CardID == CardData::NoCard);
}

bool IsSureCritical(const EntityPtr& attacker, const EntityPtr& defender, const CardEffect* effect) {
    if (!effect) return false;
    if (effect->Modifiers == EffectModifiers::CritIfEffect && Has(defender, effect->ConditionEffect)) return true;
    if (effect->Modifiers == EffectModifiers::CritIfShield && defender && defender->CurrentShield() > 0) return true;

    // The order of the tests matters: a round of 0 is never handed to IsEveryXSpellOrStrike, and
    // Combat() is not touched unless a manager exists.
    const int round = StatOf(attacker, AttributeType::EveryXSpellOrStrikeIsACrit);
    return round > 0 && IsSpellOrStrike(effect) && CombatManager::Exists() && !Combat().IsCombatOver &&
           attacker->IsEveryXSpellOrStrike(round).first;
}

int CritChance(const EntityPtr& attacker, const EntityPtr& defender, const CardEffect* effect) {
    if (!CanEvadeOrCrit(attacker)) return 0;
    // A sure critical is exactly 100, so it brings no spare chance for CalculateHitRatio to turn
    // into damage, even where the stats below would add up to more.
    if (IsSureCritical(attacker, defender, effect)) return Certain;

    // The sum is not capped. Anything above 100 is kept on purpose for CalculateHitRatio.
    int chance = StatOf(attacker, AttributeType::CriticalChance) + StrengthIfActive(attacker, Status::Hidden) +
                 StrengthIfActive(defender, Status::Ambush);
    if (const int rank = attacker->Stacks(Status::Critical); rank > 0) {
        chance += StrengthOf(Status::Critical, attacker->Faction(), rank);
    }
    if (IsSpellOrStrike(effect)) chance += StrengthIfActive(attacker, Status::Marksman);
    // The attacker's Bloodlust helps only against a target that bleeds.
    if (Has(defender, Status::Bleed)) chance += StrengthIfActive(attacker, Status::Bloodlust);
    return chance;
}

int EvadeChance(const EntityPtr& defender, const CardEffect* effect) {
    if (!CanEvadeOrCrit(defender)) return 0;
    if (effect && effect->CardData && effect->CardData->Has(CardModifiers::CannotBeEvaded)) return 0;

    // Each random evade this turn takes a fifth off what Hidden gives: a strength of 50 yields 50,
    // then 40, then 32. Evasion and the EvadeChance stat do not wear off in this way.
    const float falloff = std::pow(HiddenFalloffPerEvade, float(defender->AttacksRandomlyEvadedThisTurn));
    return RoundToInt(falloff * StrengthIfActive(defender, Status::Hidden)) +
           StrengthIfActive(defender, Status::Evasion) + StatOf(defender, AttributeType::EvadeChance);
}

// ---- Damage ----

float ShareOfDamage(const EffectLine& line) {
    // Allies are counted at this moment, while the number of enemies comes from the line. The
    // floor of 1 prevents a division by zero when nobody is counted.
    switch (line.Effect->Targeting) {
        case EffectTargeting::AlliesDivide: return ValueMath::WholeToSplit / std::max(1, Combat().GetAllyCount());
        case EffectTargeting::MonstersDivide: return ValueMath::WholeToSplit / std::max(1, line.EnemyCount);
        default: return 1.0f;
    }
}

int FinalDamage(const EffectLine& line) {
    const float damage = line.Effect->CalculateDamageDealt(line.Target, line.Caster, line.Card, {.ApplyRandom = true});
    const float ratio =
        CombatManager::CalculateHitRatio(line.Roll.Result, line.Caster, line.Effect, line.Roll.Chances.Crit);
    // Rounding happens once, after share and ratio: 10 undivided damage on a plain critical is
    // 15.1 and becomes 15. The floor of 0 matters because DealDamage negates the result, and a
    // negative one would heal the target.
    return std::max(0, RoundToInt(ShareOfDamage(line) * damage * ratio));
}

// Blocked damage counts too.
void StealLife(const EntityPtr& caster, const CardPtr& card, int damage) {
    // The card's own Lifesteal is worth the full damage and stacks add to it. With a strength of
    // 10, three stacks and such a card make 130 percent, so 20 damage heals 26 before Corruption
    // and Frailty.
    const int fromCard = card->Has(CardModifiers::Lifesteal) ? 100 : 0;
    const int percent = fromCard + caster->Stacks(Status::Lifesteal) * StrengthOf(Status::Lifesteal);
    const float healing = ValueMath::UnderCorruption(float(percent) * damage * Percent, *caster);
    caster->ModifyHealth(RoundToInt(ValueMath::AfterFrailty(healing, *caster)), HitResult::Heal);
}

// ---- After a hit ----

Routine Retaliate(EntityPtr target, EntityPtr attacker) {
    // A barrier answers with its strength for the target's side, regardless of its stacks, whereas
    // Reflect below deals one damage per stack.
    static constexpr std::pair<Status, StatusType> Barriers[] = {{Status::FrostBarrier, StatusType::Frost},
                                                                 {Status::ShockBarrier, StatusType::Shock},
                                                                 {Status::ArcaneBarrier, StatusType::Arcane}};
    for (const auto& [barrier, bar] : Barriers) {
        if (!target->HasEffect(barrier)) continue;
        co_await attacker->ModifyStatus(StrengthOf(barrier, target->Faction()), HitResult::Status, bar, target);
    }
    if (target->HasEffect(Status::Reflect))
        attacker->ModifyHealth(-target->Stacks(Status::Reflect), HitResult::Reflect);
}

void ReleaseWhiteflame(const EntityPtr& target) {
    if (!target->HasEffect(Status::Whiteflame)) return;
    // The charge is spent before the routine starts, and the hit does not wait for that routine to
    // end.
    LoseCharge(target, Status::Whiteflame);
    Combat().StartRoutine(Combat().TriggerWhiteflame(target));
}

// Every hundred of StrikesApplyBleed is a sure stack, and the rest the chance of one more.
int RollBleed(const Riders& riders) {
    // A chance of 250 gives two stacks and a 50 percent roll for a third. The spell stat is no
    // chance: it is added as whole stacks.
    const int chance = riders.OnStrike(AttributeType::StrikesApplyBleed);
    const bool oneMore = RollPercent() < chance % Certain;
    return chance / Certain + (oneMore ? 1 : 0) + riders.OnSpell(AttributeType::SpellsApplyBleed);
}

// The parameters are taken by value so that they live in the coroutine's frame and stay valid
// across each co_await.
Routine ApplyRiders(Riders riders, EntityPtr target) {
    const EntityPtr attacker = riders.Attacker;
    co_await target->ModifyStatus(riders.Frost(), HitResult::Status, StatusType::Frost, attacker);
    co_await target->ModifyStatus(riders.Shock(), HitResult::Status, StatusType::Shock, attacker);
    co_await target->ModifyStatus(riders.Arcane(), HitResult::Status, StatusType::Arcane, attacker);
    target->ApplyEffect(Status::Poison, std::max(0, riders.Poison()), attacker);
    target->ApplyEffect(Status::Bleed, RollBleed(riders), attacker);
}

} // namespace

CardType CardTypeOf(const CardEffect& effect) { return effect.CardData ? effect.CardData->CardType : CardType::NONE; }

bool IsPoisonDose(const CardEffect& effect) {
    return effect.AppliedEffect == Status::Poison &&
           IsAnyOf(effect.Mode, EffectMode::ApplyEffect, EffectMode::ApplyEffectTo);
}

void NoteIfPlatedAbsorbed(const EntityPtr& target, int amount, HitResult result) {
    // A zero that comes from an evade is left out, since there was nothing for the plates to stop.
    if (amount == 0 && result != HitResult::Evade && target->HasEffect(Status::Plated))
        target->ReducedToZeroThisTurn = true;
}

HitChances CombatManager::CalculateHitChances(const EntityPtr& attacker, const EntityPtr& defender,
                                              const CardEffect* effect) {
    return {.Crit = CritChance(attacker, defender, effect), .Evade = EvadeChance(defender, effect)};
}

HitRoll CombatManager::CalculateHitResult(const EntityPtr& attacker, const EntityPtr& defender,
                                          const CardEffect* effect) {
    const HitChances chances = CalculateHitChances(attacker, defender, effect);
    // Evading is rolled first and ends the matter, so the critical chance applies only to attacks
    // that get past it. Without an effect there is no evade roll at all.
    if (effect && RollPercent() < chances.Evade) return {HitResult::Evade, chances};
    return {RollPercent() < chances.Crit ? HitResult::Critical : HitResult::Hit, chances};
}

float CombatManager::CalculateHitRatio(HitResult result, const EntityPtr& caster, const CardEffect* effect,
                                       int critChance) {
    float ratio = EffectRatiosByHitType.at(Index(result));
    if (result != HitResult::Critical || !caster) return ratio;

    // Chance beyond 100 becomes critical damage, point for point. A chance of 130 with 20
    // CriticalDamage and no Lethal gives 1.51 + 0.50 = 2.01, and BonusCritical raises that to
    // 3.01.
    const int spareChance = std::max(0, critChance - Certain);
    ratio += (StatOf(caster, AttributeType::CriticalDamage) + spareChance + StrengthIfActive(caster, Status::Lethal)) *
             Percent;
    if (effect && effect->Modifiers == EffectModifiers::BonusCritical) ratio += 1.0f;
    return ratio;
}

// NOLINTNEXTLINE(*-reference-coroutine-parameters): the line outlives its mode
Routine DealDamage(EffectLine& line) {
    using BlockStatus = Entity::ShieldBlockingStatus;
    // Worked out once and kept, because the calculation applies randomness and everything below
    // must use the same number.
    const int damage = FinalDamage(line);
    NoteIfPlatedAbsorbed(line.Target, damage, line.Roll.Result);

    BlockStatus block = BlockStatus::None;
    // With this stat the damage fills the Arcane bar and leaves health alone, so there is no block
    // to report. Life is stolen in both cases.
    if (StatOf(line.Caster, AttributeType::DamageIsArcaneStatus) > 0) {
        co_await line.Target->ModifyStatus(damage, HitResult::Status, StatusType::Arcane, line.Caster);
    } else {
        block = line.Target->ModifyHealthDirectly(-damage, line.Roll.Result, /*ignoreDeath=*/false,
                                                  /*shouldCreateBloodBurst=*/true);
    }
    if (line.Caster) StealLife(line.Caster, line.Card, damage);

    line.DamageDealt = damage;
    line.ShouldApplyOnHit = !line.IsEvaded();
    // A block reported as Evaded leaves the line's earlier value standing.
    if (block != BlockStatus::Evaded) line.Block = block;
}

Routine ApplyOnHitEffects(const CardEffect* effect, EntityPtr target, EntityPtr attacker, int damageDealt) {
    // Whoever hits themselves sets off neither reactions nor riders.
    if (target == attacker) co_return;

    // A plain dose of Poison is no blow; Poison that tops up or lasts a turn lands like one.
    const bool isAttack = !IsAnyOf(effect->Mode, EffectMode::ApplyEffect, EffectMode::ApplyEffectFixed);
    if (isAttack) {
        if (attacker) co_await Retaliate(target, attacker);
        ReleaseWhiteflame(target);
    }
    // Death is tested only after the reactions, so a killing blow does not by itself keep the
    // target from retaliating. The riders need both a living target and an attacker.
    if (target->IsDead() || !attacker) co_return;

    if (isAttack) attacker->AddShields(StatOf(attacker, AttributeType::GainShieldWhenDealingDamage));
    co_await ApplyRiders({attacker, CardTypeOf(*effect), isAttack, damageDealt}, target);
}

} // namespace Vesk
