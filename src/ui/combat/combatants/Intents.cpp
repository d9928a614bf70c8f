/*
 * Turns the effect lines of a card into a short row of intents. ReadIntents walks the lines in
 * order, drops those that do not apply, and works out whom each one reaches. Read then picks a
 * kind from the effect's mode, AreaForm widens it if a whole side is reached, and neighbours of
 * the same kind are merged. This is more than a query: it sets the affected entity on the lines
 * and brings status bars into view.
 */
#include "ui/combat/combatants/Intents.h"

#include "combat/CombatManager.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIHealthBar.h"

namespace Vesk {
namespace {

using Targeting = EffectTargeting;

struct Reading {
    std::optional<NextMove> Kind; // none carries on the kind of the line before
    bool ShowsValue = false;
};

// Intents are worded for a monster. To an ally, the two sides are the other way round.
Targeting AsMonsterSeesIt(Targeting targeting, const Entity& actor) {
    if (!actor.IsAlly()) return targeting;
    switch (targeting) {
        case Targeting::Monsters: return Targeting::Allies;
        case Targeting::Allies: return Targeting::Monsters;
        case Targeting::MonstersDivide: return Targeting::AlliesDivide;
        case Targeting::AlliesDivide: return Targeting::MonstersDivide;
        default: return targeting;
    }
}

// Expects the targeting as AsMonsterSeesIt returns it. An ally's blow against Monsters arrives
// here as Allies and so does not count as its own side.
bool IsOwnSide(Targeting targeting) {
    return targeting == Targeting::Self || targeting == Targeting::Monsters || targeting == Targeting::MonstersDivide;
}

// The order of the tests decides. Damage to the own side is SelfHurt even if the card drains, and
// a scaling line that hits all Allies reads as an area attack. AlliesDivide is not caught by the
// area test and takes one of the single forms.
Reading ReadDamage(const CardEffect& line, const Card& card, Targeting targeting) {
    const bool drains = card.Has(CardModifiers::Lifesteal);
    if (IsOwnSide(targeting)) return {NextMove::SelfHurt};
    if (targeting == Targeting::Allies) return {drains ? NextMove::AreaLifeSteal : NextMove::AreaAttack, true};
    if (line.Modifiers == EffectModifiers::ScalePerEffect) return {NextMove::ScalingAttack, true};
    return {drains ? NextMove::Lifesteal : NextMove::Attack, true};
}

Reading ReadBarChange(const CardEffect& line) {
    // This relies on ReadIntents having set the affected entity first. Without a single main
    // target there is no bar to show, but the line still gets its reading.
    if (const EntityPtr target = line.AffectedEntity(); target && target->UIEntity) {
        if (const auto bar = target->UIEntity->GetStatusBar(line.StatusType)) {
            bar->ShouldShow = true;
            bar->ForceShow();
        }
    }
    switch (line.StatusType) {
        case StatusType::Arcane: return {NextMove::Arcane, true};
        case StatusType::Frost: return {NextMove::Frost, true};
        case StatusType::Shock: return {NextMove::Shock, true};
        // Other status types name no kind of their own, so the line goes on under the kind before
        // it, or under Nothing if it comes first.
        default: return {std::nullopt, true};
    }
}

Reading Read(const CardEffect& line, const CardPtr& card, Targeting targeting) {
    using enum EffectMode;
    // What would harm the other side is shown as SelfHurt when it lands on the actor's own.
    const auto harm = [targeting](NextMove kind) { return Reading{IsOwnSide(targeting) ? NextMove::SelfHurt : kind}; };
    switch (line.Mode) {
        case Damage:
        case DamageFixed: return ReadDamage(line, *card, targeting);
        case Shield:
        case ShieldTo:
            if (line.GetFinalValue(card) > 0) return {NextMove::Defend};
            // A shield line worth zero or less takes something away. On the own side that is
            // SelfHurt, and elsewhere the empty reading carries on the kind before.
            return IsOwnSide(targeting) ? Reading{NextMove::SelfHurt} : Reading{};
        case Heal: return {NextMove::Heal};
        case Summon:
        case SummonSick:
        case SummonOverride: return {NextMove::Summon};
        case AddMana: return {NextMove::ManaDrain, true};
        // The limit is 1, and 1 itself belongs to the upper side: for buffs, a value of 0 reads as
        // Disrupt and 1 as Support. For debuffs and for all statuses together it is the reverse.
        case ModifyBuffsDuration: return {line.EffectValue < 1 ? NextMove::Disrupt : NextMove::Support};
        case ModifyAllStatuses:
        case ModifyDebuffsDuration: return {line.EffectValue < 1 ? NextMove::Support : NextMove::Disrupt};
        case ApplyEffect:
        case ApplyEffectThisTurn:
        case ApplyEffectBaseValue:
        case ApplyEffectThisTurnPlus1:
        case ApplyEffectFixed:
        case ApplyEffectTo:
            // Doom counts as harm whatever its tag says.
            if (line.EffectTag() == AppliedEffectTag::Debuff || line.AppliedEffect == AppliedEffectType::Doom) {
                return harm(NextMove::Disrupt);
            }
            return line.EffectTag() == AppliedEffectTag::Buff ? Reading{NextMove::Support} : Reading{};
        case Dispel:
        case Corrupt:
        case RemoveEffect: return harm(NextMove::Disrupt);
        case ModifyStatus:
        case ModifyStatusFixed:
        case ModifyStatusTo: return ReadBarChange(line);
        case ModifyRandomStatus: return {NextMove::RandomStatus, true};
        case Cleanse: return {NextMove::Support};
        case TriggerEffect:
        case TriggerEffectNoReduction: return harm(NextMove::TriggerEffect);
        case CreateAndDraw:
        case CreateAndShuffle:
        case CreateAndDiscard:
        case CreateAndTop:
        case CreateAndDrawTemporary:
        case CreateAndDrawUpgraded:
        case CreateAndDiscardUpgraded:
        case CreateAndShuffleUpgraded:
        case CreateAndDrawTemporaryFree:
        case CreateAndTopUpgraded:
        case CreateAstral: return {NextMove::AddCards};
        case TransformEntity: return {NextMove::Transform};
        // Nothing is a kind like the others, unlike an empty reading: it takes a slot, and a later
        // line without a kind carries it on.
        default: return {NextMove::Nothing};
    }
}

// Takes the line's real targeting and not the swapped one, and so asks the actor which side it is
// on. For an ally only Support has an area form here.
NextMove AreaForm(NextMove kind, Targeting targeting, const Entity& actor) {
    const bool reachesMonsters = targeting == Targeting::Monsters || targeting == Targeting::MonstersDivide;
    if (kind == NextMove::Support) {
        const bool helpsAll = actor.IsAlly() ? targeting == Targeting::Allies : actor.IsMonster() && reachesMonsters;
        return helpsAll ? NextMove::SupportArea : kind;
    }
    if (!actor.IsMonster() || (targeting != Targeting::Allies && targeting != Targeting::AlliesDivide)) return kind;
    switch (kind) {
        case NextMove::Disrupt: return NextMove::DisruptArea;
        case NextMove::Arcane: return NextMove::ArcaneArea;
        case NextMove::Frost: return NextMove::FrostArea;
        case NextMove::Shock: return NextMove::ShockArea;
        case NextMove::RandomStatus: return NextMove::RandomStatusArea;
        // A kind carried on from an earlier line may already be an area form. It passes through
        // unchanged, even if this line reaches a single target.
        default: return kind;
    }
}

// Lines of one kind in a row show once, with the first one's value. These are the exceptions.
bool ShowsEveryTime(NextMove kind) {
    return kind == NextMove::Disrupt || kind == NextMove::DisruptArea || kind == NextMove::Status ||
           kind == NextMove::RandomStatus;
}

AppliedEffectType StatusShown(NextMove kind, const CardEffect& line) {
    if (kind == NextMove::TriggerEffect) return line.AppliedEffect;
    return kind == NextMove::ScalingAttack ? line.ConditionEffect : AppliedEffectType::NONE;
}

// Lines without a phase modifier belong to every phase. An actor in phase 2 skips the Phase1 lines
// and keeps the rest.
bool IsOfOtherPhase(const CardEffect& line, const Entity& actor) {
    if (line.Modifiers == EffectModifiers::Phase1) return actor.CurrentPhase != 1;
    return line.Modifiers == EffectModifiers::Phase2 && actor.CurrentPhase != 2;
}

// Whom the line's number is worked out for: the hero if it reaches the hero, else its only target.
EntityPtr MainTarget(Targeting targeting, const EntityPtr& caster) {
    const auto& combat = CombatManager::Instance();
    const std::vector<EntityPtr> targets = combat->BattlefieldPositions->GetAffectedEntities(targeting, caster);
    EntityPtr hero = combat->Player;
    if (std::ranges::count(targets, hero) > 0) return hero;
    // With no target, or with several and no hero among them, there is no one to work the number
    // out for.
    return targets.size() == 1 ? targets.front() : nullptr;
}

} // namespace

std::vector<Intent> ReadIntents(const CardPtr& card, const EntityPtr& actor, int slots) {
    if (!card) return {Intent{}};
    std::vector<Intent> intents;
    NextMove kind = NextMove::Nothing;
    for (const CardEffect& line : card->Effects()) {
        // Checked before the line is read, so that lines beyond a full row bring no status bars
        // into view.
        if (std::ssize(intents) == slots) break;
        if (line.Modifiers == EffectModifiers::Condition || IsOfOtherPhase(line, *actor)) continue;

        const Targeting targeting = card->Data()->GetEffectiveTargeting(line, actor);
        // Has to come before Read, which looks up the status bar through the affected entity.
        line.SetAffectedEntity(MainTarget(targeting, card->Owner()));
        const Reading reading = Read(line, card, AsMonsterSeesIt(targeting, *actor));
        kind = AreaForm(reading.Kind.value_or(kind), targeting, *actor);

        // Only neighbours merge: Attack, Attack, Defend, Attack becomes three intents, the first
        // with the value of the first Attack.
        if (!intents.empty() && intents.back().Kind == kind && !ShowsEveryTime(kind)) continue;
        intents.push_back(
            {kind, StatusShown(kind, line), reading.ShowsValue ? line.GetEffectValueStr(card, false) : ""});
    }
    // Reached when the card has no lines or all of them were skipped.
    if (intents.empty()) intents.emplace_back();
    return intents;
}

} // namespace Vesk
