// The frame around every effect mode: repeats, hit rolls, feedback and pacing, and the rewards for a block.
#include "app/audio/AudioManager.h"
#include "combat/CardIds.h"
#include "combat/Hits.h"
#include "combat/effects/EffectTable.h"
#include "core/settings/AudioSettings.h"
#include "ui/combat/cards/UICardVFX.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using BlockStatus = Entity::ShieldBlockingStatus;

constexpr int HeavyHitDamage = 15; // for HealingWhenDealing10Damage, whatever its name says
constexpr float HarmlessHitVolume = 0.8f;
// Passed as BonusCost, so the negative number lowers the cost of the created card.
constexpr int CounterattackDiscount = -100;

bool MustStop(const EffectLine& line) {
    // An absent target or caster does not count as out, so weather and shrine lines are not
    // stopped for lacking one.
    const auto isOut = [&](const EntityPtr& entity) { return entity && entity->IsDead() && !line.IgnoreDead; };
    return isOut(line.Target) || isOut(line.Caster) ||
           (Has(line.Caster, AppliedEffectType::Frozen) && !line.IgnoreFrozen);
}

// ---- Before the mode ----

void RollAttack(EffectLine& line) {
    line.Roll = CombatManager::CalculateHitResult(line.Caster, line.Target, line.Effect);
    // An evaded attack leaves no trace beyond its roll: the target is not listed as damaged, and
    // no critical is noted.
    if (line.IsEvaded()) return;

    const auto& damaged = line.DamagedEntities;
    // An attack lists a target once for the whole play, however many repeats strike it.
    if (damaged && line.Target && std::ranges::count(*damaged, line.Target) == 0) damaged->push_back(line.Target);

    if (line.Roll.Result != HitResult::Critical) return;
    line.Card->JustDidCritical = true;
    // Granted for each critical repeat, so three criticals give the shield three times.
    if (const int shield = StatOf(line.Caster, AttributeType::ShieldGainedOnCrit); shield > 0) {
        line.Caster->AddShields(shield);
    }
}

bool CrossesSides(const EffectLine& line) { return line.Target && FactionOf(line.Target) != FactionOf(line.Caster); }

// Poison wears Shocked down as a hit does, once for every dose.
void NotePoisonedTarget(const EffectLine& line) {
    if (line.DamagedEntities && CrossesSides(line) && !Has(line.Target, AppliedEffectType::Purity)) {
        line.DamagedEntities->push_back(line.Target);
    }
}

bool CanEvadeStatus(const EntityPtr& target) {
    return StatOf(target, AttributeType::CanEvadeStatus) > 0 ||
           (Has(target, AppliedEffectType::Hidden) && StatOf(target, AttributeType::HideEvadeStatus) > 0);
}

void RollStatus(EffectLine& line) {
    // Only a positive status value sent across sides to a target able to evade statuses is rolled
    // for. Everything else takes effect without a roll.
    if (CrossesSides(line) && line.Effect->EffectValue > 0 && CanEvadeStatus(line.Target)) {
        line.Roll = CombatManager::CalculateHitResult(line.Caster, line.Target, line.Effect);
    }
    // Whatever the roll said short of an evade, even a critical, is turned into Status, so that a
    // status line does not pass for an attack later on.
    if (!line.IsEvaded()) line.Roll.Result = HitResult::Status;
}

void RollHit(EffectLine& line) {
    using enum EffectMode;
    // The line lives through all repeats, so the last roll must be wiped. Otherwise an evade could
    // carry over into a repeat that does not roll.
    line.Roll = {};
    if (line.Mode() == Damage) {
        RollAttack(line);
    } else if (IsPoisonDose(*line.Effect)) {
        NotePoisonedTarget(line);
    } else if (IsAnyOf(line.Mode(), ModifyStatus, ModifyAllStatuses, ModifyRandomStatus, ModifyStatusFixed,
                       ModifyStatusTo)) {
        RollStatus(line);
    }
}

// Evade chance beyond certainty is the chance to keep the Evasion charge.
void Evade(const EntityPtr& target, int evadeChance) {
    // If certainty is 100, a chance of 130 leaves 30: a roll of 30 or more spends the charge and a
    // lower one keeps it. When the charge is kept, the Hidden branch below is still tried.
    if (Has(target, AppliedEffectType::Evasion) && RollPercent() >= evadeChance - Certain) {
        LoseCharge(target, AppliedEffectType::Evasion);
    } else if (Has(target, AppliedEffectType::Hidden)) {
        ++target->AttacksRandomlyEvadedThisTurn;
    }
    target->OnEvade();
}

// ---- After the mode ----

void ReportDamageQuests(const EffectLine& line) {
    const Faction side = FactionOf(line.Caster);
    const int damage = line.DamageDealt;
    // The reports do not exclude each other: a critical spell from an ally against a shocked
    // target counts towards four quests at once.
    if (side == Faction::Ally) ReportQuest(QuestType::DealAllyDamage, damage);
    if (CardTypeOf(*line.Effect) == CardType::Spell) ReportQuest(QuestType::DealDamageWithSpells, damage, side);
    if (CardTypeOf(*line.Effect) == CardType::Strike) ReportQuest(QuestType::DealDamageWithStrikes, damage, side);
    if (line.Target->IsShocked()) ReportQuest(QuestType::DealDamageToShocked, damage, side);
    if (line.Roll.Result == HitResult::Critical) ReportQuest(QuestType::DealCriticalDamage, damage, side);
}

void CountDamage(const EffectLine& line) {
    const int healing = StatOf(line.Caster, AttributeType::HealingWhenDealing10Damage);
    // Judged for each repeat by itself: one hit of 15 heals, while two hits of 14 do not.
    if (healing > 0 && line.DamageDealt >= HeavyHitDamage) line.Caster->ModifyHealthDirectly(healing, HitResult::Heal);
    ReportDamageQuests(line);
    line.CountAsDamage(line.DamageDealt);
}

void ShowOutcome(const EffectLine& line) {
    // A hit without damage, evaded or not, gets a sound in place of the line's visual effect.
    if (line.Mode() == EffectMode::Damage && line.DamageDealt == 0) {
        const auto sounds = AudioSettings::Instance();
        PlayUISound(line.IsEvaded() ? sounds->EvadeSound : sounds->ZeroDamage, HarmlessHitVolume);
        if (line.IsEvaded()) ReportQuest(QuestType::Evade, 1, line.Target->Faction());
    } else if (!line.FxPlayed) {
        // Only for modes that have not shown the effect themselves, which they report through
        // FxPlayed.
        PlayOn(*line.Target, line.Effect->VFXPrefab());
    }
}

Routine PauseAfterRepeat(EffectLine& line) {
    const UICardVFX* vfx = line.Effect->VFXPrefab();
    // While a play-once effect is still running, its own length sets the pace and no pause is
    // added.
    if (vfx && vfx->PlayOnce() && Combat().IsVFXActive(vfx, line.Card)) co_return;

    const float pause = Tuning().TimeBetweenEffects * (line.ShorterDelay ? 0.5f : 1.0f);
    // The time up to the impact is taken off the pause. A pause of 0.6 seconds, halved to 0.3
    // because more targets follow, with an effect delay of 0.2 leaves 0.1.
    const float alreadyWaited = vfx ? std::max(vfx->EffectDelay(), 0.0f) : 0.0f;
    co_await Wait(std::max(pause - alreadyWaited, 0.0f));
}

Routine PerformRepeat(EffectLine& line) {
    // The results of the last repeat must go, or its damage would be counted again and its on-hit
    // effects set off once more.
    line.DamageDealt = 0;
    line.ShouldApplyOnHit = false;
    RollHit(line);
    // An evade is settled before the mode runs, but does not skip it. The mode still gets the line
    // with the evaded roll and has to heed it.
    if (line.IsEvaded()) Evade(line.Target, line.Roll.Chances.Evade);
    co_await PerformMode(line);
    if (line.Mode() == EffectMode::Damage && line.Target) CountDamage(line);
}

Routine FollowUpRepeat(EffectLine& line) {
    ShowOutcome(line);
    // On-hit effects wait for the mode to ask for them and use the damage of this repeat alone.
    if (line.ShouldApplyOnHit) co_await ApplyOnHitEffects(line.Effect, line.Target, line.Caster, line.DamageDealt);
    Combat().UIPlayerEntity()->CheckAlternateArt();
    co_await PauseAfterRepeat(line);
    // Reactions to an evade come after the pause, so that the evade has been seen before cards in
    // hand respond.
    if (line.IsEvaded()) co_await TriggerLinesInHand(line.Target, EffectModifiers::TriggerOnEvade);
}

// ---- After the last repeat ----

void CreateCardForBlock(const EffectLine& line, int cardId, int bonusCost = 0) {
    // A perfect block yields the upgraded form of the card, any other block leaves the upgrade
    // unforced.
    const CreationOptions options{.ForceUpgrade = line.Block == BlockStatus::PerfectBlock, .BonusCost = bonusCost};
    // Started without a wait, so the card appears while the rest of the line carries on.
    Combat().StartRoutine(
        Combat().CreateCards(CatalogueCard(cardId), 1, line.Target, EffectMode::CreateAndDraw, options));
}

void RewardBlock(const EffectLine& line) {
    const EntityPtr& blocker = line.Target;
    // The energy card takes precedence: a blocker with both attributes gets no cannon. The
    // Counterattack card below comes on top of either.
    if (StatOf(blocker, AttributeType::EnergyGainedOnBlock) > 0) {
        CreateCardForBlock(line, CardIds::Energy);
    } else if (StatOf(blocker, AttributeType::CannonCreatedOnBlock) > 0) {
        CreateCardForBlock(line, CardIds::Cannon);
    }

    ReportQuest(QuestType::Take0Damage, 1, blocker->Faction());
    if (Has(blocker, AppliedEffectType::Counterattack)) {
        CreateCardForBlock(line, CardIds::Counterattack, CounterattackDiscount);
    }
    if (const int powerful = StatOf(blocker, AttributeType::PowerfulGainedOnBlock); powerful > 0) {
        // The blocker is named as its own caster, and the mode limits the gain to this turn.
        blocker->ApplyEffect(AppliedEffectType::Powerful, powerful, blocker, EffectMode::ApplyEffectThisTurn);
    }
}

// Runs once for a line and not for each repeat, so a triple attack costs one charge of
// Counterattack and rewards one block, judged by the latest hit that was not evaded.
void CloseAttack(const EffectLine& line) {
    if (line.Mode() != EffectMode::Damage || !line.Target) return;

    if (line.Block != BlockStatus::None) RewardBlock(line);
    LoseCharge(line.Target, AppliedEffectType::Counterattack);

    const bool steals = line.Card->Has(CardModifiers::Lifesteal) || Has(line.Caster, AppliedEffectType::Lifesteal);
    // The damage is the card's total for the turn, so the charge of Frail is lost only if the card
    // has dealt any.
    if (steals && line.Card->DamageDealtThisTurn > 0) LoseCharge(line.Caster, AppliedEffectType::Frail);
}

} // namespace

// Members are set up in the order of their declaration, and this relies on it: the base must hold
// Effect, Caster and Card first, and Value is rounded from ExactValue. The random part is rolled
// here once, so all repeats of the line share the same value.
EffectLine::EffectLine(EffectUse use)
    : EffectUse(std::move(use)),
      Targeting(Effect->GetTargeting(Caster)),
      ExactValue(Effect->GetFinalValue(Card, {.ApplyRandom = true})),
      Value(RoundToInt(ExactValue)) {}

Routine EffectLine::LeadWithVFX(EntityPtr on) {
    // Set as soon as the method is called, before the returned routine has been waited for.
    FxPlayed = true;
    return Combat().PlayVFXOnce(Effect->VFXPrefab(), ViewOf(on), Card);
}

// Runs the repeats of one line. The line is a local of this routine, which waits for every mode it
// starts, and that is what keeps the modes' references to it valid.
Routine CombatManager::PlayEffect(EffectUse use) {
    EffectLine line(std::move(use));
    const bool isMonsterLine = FactionOf(line.Caster) == Faction::Monster;
    // The count of a ReduceSpellCost line says how many spells to pick.
    const int repeats = line.Mode() == EffectMode::ReduceSpellCost ? 1 : line.Effect->GetEffectCount(line.Card);

    for (int repeat = 0; repeat < repeats; ++repeat) {
        // Tested before every repeat, since the one before may have killed or frozen someone.
        if (MustStop(line)) {
            WaitingForDiscard = false;
            // Stopped before its first repeat, the attack never took place, so there is no block
            // to reward and no charge to take.
            if (repeat > 0) CloseAttack(line);
            co_return;
        }
        co_await PerformRepeat(line);
        // The follow-up shows its results on the target. If the target has no view after the
        // repeat, the line ends here with a plain pause, however many repeats were left.
        if (!ViewOf(line.Target)) {
            co_await Wait(Tuning().TimeBetweenEffects);
            CloseAttack(line);
            co_return;
        }
        co_await FollowUpRepeat(line);
    }

    CloseAttack(line);
    // Reached only when all repeats have run; a monster's line that stopped early does not get the
    // extra pause.
    if (isMonsterLine) co_await Wait(Tuning().ExtraTimeBetweenEffectsMonsters);
}

} // namespace Vesk
