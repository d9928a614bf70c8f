// Whether a line takes effect on a target.
#include "rules/cards/Card.h"
#include "rules/cards/LineConditions.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/Entity.h"

namespace Vesk {
namespace {

bool IsSummoned(const Entity& target) {
    // Only combatants with an enemy stat block can be summons; for the rest this is null and the
    // answer is no.
    const EnemyStatBlock* monster = target.EnemyStats();
    return monster && monster->IsSummon;
}

// The elemental sprites are known by their name ids.
bool IsSprite(const Entity& target) {
    const EnemyStatBlock* monster = target.EnemyStats();
    return monster && IsAnyOf(monster->NameId, 5, 6, 7, 8, 10);
}

// Gives the starting verdict, which the later checks then adjust. Its first part says whether the
// line is usable, its second whether its condition is met.
Usability JudgeConditionStatus(const CardEffect& line, const Entity& target) {
    using enum EffectModifiers;
    const bool holds = HoldsConditionStatus(line, target);
    // The counting modifiers are settled first, so their stacks are needed even on a card that the
    // status makes free.
    if (IsAnyOf(line.Modifiers, OnlyIfTargetHas3PlusEffects, OnlyIfTargetHas5PlusEffects, OnlyIfTargetHas10PlusEffects,
                OnlyIfTargetHas24PlusEffects)) {
        return {holds, holds};
    }
    // On a card that the status only makes cheaper, every line works without it.
    if (line.CardData && line.CardData->Has(CardModifiers::FreeIfEffectOnTarget)) return {true, holds};
    // ScalePerEffect needs the status as well, since without a stack there is nothing to scale
    // with.
    return IsAnyOf(line.Modifiers, OnlyIfTargetHasEffect, ScalePerEffect) ? Usability{holds, holds} : Usability{};
}

void CheckModifier(Usability& verdict, const CardEffect& line, const EntityPtr& target, const EntityPtr& caster) {
    // This asks for the status itself, so unlike HoldsConditionStatus it does not count a full
    // Shock bar as Shocked.
    const bool holds = target->HasEffect(line.ConditionEffect);
    // Without a caster no crit can be promised, so the crit cases below do not glow.
    const bool canCrit = caster && caster->GetAttributeValue(AttributeType::CannotEvadeOrCrit) == 0;
    switch (line.Modifiers) {
        using enum EffectModifiers;
        case OnlyIfTargetHasntEffect: return verdict.NeedsAndGlows(!holds);
        case OnlyIfTargetHas3PlusDebuffs:
        case OnlyIfTargetHas5PlusDebuffs:
            // The threshold is included: three debuffs satisfy the 3-plus modifier. Only modifiers
            // that DebuffsAskedFor knows may share this case, as it gives 0 for others.
            return verdict.NeedsAndGlows(target->DebuffCount >= DebuffsAskedFor(line.Modifiers));
        case OnlyIfTargetHas20LessHealth: return verdict.NeedsAndGlows(IsNearDeath(target));
        case OnlyIfTargetHasNoShield: return verdict.NeedsAndGlows(target->CurrentShield() == 0);
        case OnlyIfTargetHasShield: return verdict.NeedsAndGlows(target->CurrentShield() != 0);
        case OnlyIfNoFrost: return verdict.NeedsAndGlows(target->CurrentFrost == 0);
        case IfTargetWillAttack: return verdict.NeedsAndGlows(IntendsToAttack(target));
        case OnlyIfTargetIsSummon: return verdict.Needs(IsSummoned(*target));
        case OnlyIfSprite: return verdict.Needs(IsSprite(*target));
        case CritIfEffect: return verdict.GlowsIf(canCrit && holds);
        case CritIfShield: return verdict.GlowsIf(canCrit && target->CurrentShield() > 0);
        case DoubleDamageEffectTarget: return verdict.GlowsIf(holds);
        default: return;
    }
}

// A line with a value finishes off only a target with no more health than that.
void CheckFinisher(Usability& verdict, const CardEffect& line, const Entity& target, const CardPtr& card) {
    // Heroes can be neither killed outright nor captured by a line.
    if (target.IsHero()) return verdict.Needs(false);
    // Without a card the value is unknown and taken as 0, which skips the health test. With a
    // value of 15, a target at 15 health qualifies and one at 16 does not.
    const float threshold = card ? line.GetUpgradedEffectValue(card) : 0;
    if (threshold > 0) verdict.NeedsAndGlows(threshold >= target.CurrentHealth);
}

// Judges a line that has no living target picked, by trying the enemies it could reach. The caster
// and the line's card must both exist, as they are used unchecked.
Usability JudgeAllInReach(const CardEffect& line, const EntityPtr& caster, const CardPtr& card) {
    using enum EffectTargeting;
    const EffectTargeting targeting = line.CardData->GetEffectiveTargeting(line, caster);
    const int monstersInReach = targeting == Melee ? 1 : targeting == Cleave ? 2 : std::numeric_limits<int>::max();
    int monstersSeen = 0;
    bool anyUsable = false;
    for (const EntityPtr& enemy : Arena::EnemiesOf(*caster)) {
        const Usability verdict = line.CanBeUsedOnTargetByCaster(enemy, caster, card);
        // One enemy that meets the condition settles the matter for the whole line.
        if (verdict.ConditionMet) return {true, true};
        anyUsable |= verdict.Usable;
        // Only monsters use up the reach, and each is judged before it is counted. With Cleave the
        // loop therefore ends after the second monster, in battlefield order.
        if (enemy->IsMonster() && ++monstersSeen == monstersInReach) break;
    }
    // A line that hits every monster is unusable when it would work on none of them, or when there
    // are none. Other lines stay usable, because the player may still pick a target later.
    const bool hitsEveryMonster = targeting == Monsters || line.Targeting == MonstersDivide;
    return {anyUsable || !hitsEveryMonster, false};
}

} // namespace

Usability CardEffect::CanBeUsedOnTarget(const EntityPtr& target, const EntityPtr& caster, const CardPtr& card) const {
    // A target passed in goes before the line's own affected entity. If the chosen one is dead,
    // the line is judged as if nobody had been picked.
    const EntityPtr affected = target ? target : AffectedEntity();
    if (affected && !affected->IsDead()) return CanBeUsedOnTargetByCaster(affected, caster, card);
    if (!caster) return {};
    // A line on the caster can be played regardless; the caster's own verdict only decides whether
    // the condition shows as met.
    if (Targeting == EffectTargeting::Self) return {true, CanBeUsedOnTargetByCaster(caster, caster, card).ConditionMet};
    return JudgeAllInReach(*this, caster, card);
}

Usability CardEffect::CanBeUsedOnTargetByCaster(const EntityPtr& target, const EntityPtr& caster,
                                                const CardPtr& card) const {
    if (target->IsDead()) return {};
    // The order matters: this sets the whole verdict, and the checks after it adjust what it
    // holds.
    Usability verdict = JudgeConditionStatus(*this, *target);
    CheckModifier(verdict, *this, target, caster);
    if (IsAnyOf(Mode, EffectMode::Kill, EffectMode::Capture)) CheckFinisher(verdict, *this, *target, card);
    if (IsAnyOf(Mode, EffectMode::TriggerEffect, EffectMode::TriggerEffectNoReduction)) {
        // Triggering a status needs that status on the target, whatever the modifier said.
        verdict.Needs(target->HasEffect(AppliedEffect));
    }
    return verdict;
}

} // namespace Vesk
