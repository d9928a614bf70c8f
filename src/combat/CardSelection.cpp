// The card under the player's finger, and the marks and numbers that show what playing it would do.
#include "combat/Hits.h"
#include "ui/combat/cards/CardDragger.h"
#include "ui/combat/cards/UICardDiscarder.h"
#include "ui/combat/cards/UIDraggableCard.h"
#include "ui/combat/combatants/UIEntity.h"
#include "ui/combat/combatants/UIHealthBar.h"

namespace Vesk {
namespace {

// Works out whom the selected card would reach and paints that on the battlefield before it is
// played. SetCurrentActiveCard clears the last card's marks, then passes the card's lines in order
// to PreviewLine, which finds the targets and shows a Preview on the view of each. The lines share
// one target list, so a line aimed at the previous targets depends on the line before it.
// _PreviousRangedTarget remembers the aim between calls, and HasTarget records whether the card
// has somewhere to go.
constexpr Color GoodMark = Color::Hex(0x6fdc6a);
constexpr Color BadMark = Color::Hex(0xf0544a);
// The sliver above a half makes odd changes round up: 5 becomes 2.50005 and shows as 3, while 4
// still shows as 2.
constexpr float FrostShareWhileFrozen = 0.50001f;

// For the one who is marked.
enum class Outlook { Unmarked, Good, Bad, GoodIfPositive, BadIfPositive, ByStatusTag };

// Sorts a mode by what it means for whoever is marked, not for the caster. Modes in none of the
// lists, such as ModifyStatusTo, stay unmarked here; ShowBarChange colours the lines that move a
// bar, because their colour depends on the bar's present value. A new mode needs a place in one of
// these lists to get a colour from ShowOutlook.
Outlook OutlookOf(EffectMode mode) {
    using enum EffectMode;
    if (IsAnyOf(mode, Damage, DamageFixed, Move, RemoveStatusAndDealDamage, RemoveEffect, TriggerEffect,
                TriggerEffectNoReduction, TriggerEnemy, TriggerOpportunity, ClearEffect, Kill, Dispel, Corrupt,
                Capture)) {
        return Outlook::Bad;
    }
    if (IsAnyOf(mode, Heal, AbsorbStatus, StayHidden, AddManaNextTurn, DoubleSpell, DoubleSkill,
                ChangeRecoverableHealth, TriggerIncrease, SwitchStance, Cleanse)) {
        return Outlook::Good;
    }
    if (IsAnyOf(mode, Shield, Discard, ModifyBuffsDuration, ModifyMaxHealth, ModifyMaxMana, AddMana, Increase,
                UpgradeID, ManaPercentage, Upgrade, UpgradeTools, IncreaseTopSpell, IncreaseCost, PutOnTop,
                DoubleValues, IncreaseCostThisTurn, IncreaseStrikeDamage, IncreaseDamage, IncreaseDamageThisTurn,
                IncreaseAllSpells, DoubleValuesThisTurn, ShieldFixed, IncreaseShield, IncreaseThisTurn,
                DoubleSpellValues, IncreaseResonatingThisTurn, ReduceSpellCost, IncreaseFloodCostThisTurn,
                IncreaseAllSpellsThisTurn, IncreaseMana, UpgradeThisTurn, AddManaTo, ShieldTo, IncreaseHits,
                DoubleDamageThisTurn)) {
        return Outlook::GoodIfPositive;
    }
    if (IsAnyOf(mode, ModifyDebuffsDuration, ModifyAllStatuses, ModifyRandomStatus)) return Outlook::BadIfPositive;
    if (IsAnyOf(mode, ApplyEffect, ApplyEffectThisTurn, ApplyEffectBaseValue, ApplyEffectThisTurnPlus1,
                ApplyEffectFixed, ApplyEffectTo)) {
        return Outlook::ByStatusTag;
    }
    return Outlook::Unmarked;
}

// The bar whose maximum a line scales with.
StatusType ScalingBar(EffectModifiers modifier) {
    switch (modifier) {
        case EffectModifiers::ScaleWithMaxArcane: return StatusType::Arcane;
        case EffectModifiers::ScaleWithMaxFrost:
        case EffectModifiers::ScaleWithMaxFrostIfEffect: return StatusType::Frost;
        case EffectModifiers::ScaleWithMaxShock: return StatusType::Shock;
        default: return StatusType::NONE;
    }
}

// One line of the selected card, shown on one of its targets.
struct Preview {
    // These are references, so a Preview must not outlive the call that builds it. PreviewLine
    // makes one for each target and drops it straight after Show.
    const CardPtr& Card;
    const CardEffect& Effect;
    const EntityPtr& Target;
    UIEntity& View;
    const EntityPtr& Aim; // whom the line's numbers are for while no target is being looked at

    void Show() const {
        using enum EffectMode;
        // The numbers appear only if the line would work on this target now; the outlook colour
        // further down is shown either way.
        if (Effect.Mode == Damage && Effect.EffectCount > 0 && WouldTakeEffect()) ShowDamage();
        if (Effect.MovesOneBar() && WouldTakeEffect()) ShowBarChange();
        if (IsAnyOf(Effect.Mode, ModifyAllStatuses, ModifyRandomStatus)) View.ForceShowStatusBars();
        if (Effect.Mode == TriggerOpportunity) View.RefreshNextMove(/*opportunist=*/true, /*forceOpportunist=*/true);
        ShowOutlook();
        ShowBar(ScalingBar(Effect.Modifiers));
    }

    // Asks both sides, the target and the hero as caster, and a frozen hero fails at once. The
    // check is made as for a normal play of a card that is still waiting to be played.
    bool WouldTakeEffect() const {
        const EntityPtr hero = Combat().Player;
        return !hero->IsFrozen() && Effect.CanBeUsedOnTarget(Target, hero, Card).Usable &&
               Effect.CanBeUsedByCaster(hero, UseCardMode::PlayNormally, Card, /*isCardBeingPlayed=*/false).Usable;
    }

    // The line holds one affected entity at a time, so it is pointed at this target for the
    // calculation and then put back on the aim. Without the second call, later readings of the
    // line would still be for the last target previewed.
    float ValueOnTarget() const {
        Effect.SetAffectedEntity(Target);
        const float value = Effect.GetFinalValue(Card);
        Effect.SetAffectedEntity(Aim);
        return value;
    }

    // Only what is certain is promised.
    void ShowDamage() const {
        // Evasion is tested first, so a sure evade wins over a sure critical. A critical that is
        // merely likely is shown as a plain hit.
        const HitChances chances = CombatManager::CalculateHitChances(Combat().Player, Target, &Effect);
        const auto [result, number] = chances.Evade >= Certain  ? std::pair(HitResult::Evade, DamageNumberType::Evade)
                                      : chances.Crit >= Certain ? std::pair(HitResult::Critical, DamageNumberType::Crit)
                                                                : std::pair(HitResult::Hit, DamageNumberType::Hit);
        const float ratio = CombatManager::CalculateHitRatio(result, Combat().Player, &Effect, chances.Crit);
        View.SetIncomingDamage(RoundToInt(ValueOnTarget() * ratio), Effect.GetEffectCount(Card), number, &Effect);
    }

    void ShowBarChange() const {
        const StatusType bar = Effect.StatusType;
        int change = RoundToInt(ValueOnTarget());
        // Such a line names a level to reach, not an amount to add: a line to 5 adds 2 to a bar at
        // 3, and 0 to a bar already at 7.
        if (Effect.Mode == EffectMode::ModifyStatusTo) change = std::max(0, change - Target->Bar(bar));
        // Only a rise or no change is announced as incoming; a fall is told by the mark and the
        // bar alone.
        if (change >= 0) {
            const bool isHalved = bar == StatusType::Frost && Target->IsFrozen();
            View.AddIncomingStatus(isHalved ? RoundToInt(change * FrostShareWhileFrozen) : change, bar, &Effect);
        }
        // A rising bar is bad for its bearer, so a change of zero or less gets the good colour.
        Mark(change <= 0);
        ShowBar(bar);
    }

    // Unmarked leaves the view as it is, which keeps a colour that ShowBarChange has just set.
    // Zero is treated differently by the two signed cases: it is bad where a positive value would
    // be good, and good where a positive value would be bad.
    void ShowOutlook() const {
        switch (OutlookOf(Effect.Mode)) {
            case Outlook::Unmarked: break;
            case Outlook::Good: Mark(true); break;
            case Outlook::Bad: Mark(false); break;
            case Outlook::GoodIfPositive: Mark(Effect.GetFinalValue(Card) > 0); break;
            case Outlook::BadIfPositive: Mark(Effect.GetFinalValue(Card) <= 0); break;
            case Outlook::ByStatusTag: Mark(Effect.EffectTag() != AppliedEffectTag::Debuff); break;
        }
    }

    void Mark(bool isGood) const { View.SetSelected(true, isGood ? GoodMark : BadMark); }

    void ShowBar(StatusType bar) const {
        if (bar != StatusType::NONE) View.GetStatusBar(bar)->ForceShow();
    }
};

// The affected entities are cleared before the check for an active view, so that the card's lines
// forget their target even when there is no display to refresh.
void LetGoOf(Ref<UIDraggableCard> view) {
    if (!view || !view->CurrentCard()) return;
    for (const CardEffect& effect : view->CurrentCard()->Effects()) effect.SetAffectedEntity(nullptr);
    if (!view->IsActivated) return;
    view->RefreshGlow();
    if (!view->IsFading()) view->RefreshDescription(/*highlightUpgrade=*/false); // its numbers were for that target
}

} // namespace

void CombatManager::SetCurrentActiveCard(Ref<UIDraggableCard> view, bool setCardDragger) {
    if (setCardDragger) HandView().CurrentCard = view;
    if (view != CurrentActiveCard) {
        // The exchange makes the new view current before the old one is let go of.
        LetGoOf(std::exchange(CurrentActiveCard, view));
        ResetSelected();
        // Forgetting the aim makes the new card's aimed lines draw afresh even if the finger is
        // still over the same combatant.
        _PreviousRangedTarget = nullptr;
        for (const auto combatant : BattlefieldPositions->IterateAll()) combatant->ResetIncomingDamageAndStatus();
    }
    if (!view || !view->CurrentCard() || CardDiscarder->IsActive()) return;

    const CardPtr card = view->CurrentCard();
    // A card without lines, or one whose owner is frozen, has nobody to look for and so counts as
    // having its target already.
    if (card->Effects().empty() || Has(card->Owner(), AppliedEffectType::Frozen)) HasTarget = true;

    std::vector<EntityPtr> targets;
    bool showedEveryLine = true;
    // The &= does not stop at the first false, so later lines are still previewed and the shared
    // target list stays in step.
    for (const CardEffect& effect : card->Effects()) showedEveryLine &= PreviewLine(card, effect, targets);
    if (!showedEveryLine) return;

    view->Refresh(/*stopAnimation=*/true);
    // The bar shows what would be left: 5 mana and a cost of 2 give 3. A free card or a frozen
    // hero gets no preview.
    if (card->Cost() != 0 && !Player->IsFrozen()) _PlayerManaBar->SetPreviewValue(Player->CurrentMana() - card->Cost());
}

// False when there is nothing new to show: the aim has not moved, or nobody can tell whom the line will reach.
bool CombatManager::PreviewLine(const CardPtr& card, const CardEffect& effect, std::vector<EntityPtr>& targets) {
    const auto isAimed = [](EffectTargeting how) {
        return IsAnyOf(how, EffectTargeting::Ranged, EffectTargeting::AnyAlly);
    };
    const EffectTargeting targeting = effect.GetTargeting(card->Owner());
    if (targeting != EffectTargeting::Previous) targets.clear();
    // A random line is foreseeable only when a single enemy is left; otherwise its list stays
    // empty.
    if (targeting != EffectTargeting::Random || GetEnemyCount() == 1) {
        BattlefieldPositions->GetAffectedEntities(targeting, Player, targets);
    }

    if (isAimed(targeting)) {
        const EntityPtr aim = targets.empty() ? nullptr : targets.front();
        // With the aim unmoved, the marks already stand, so only the line's target is renewed.
        // False tells the caller to skip redrawing the card.
        if (aim == _PreviousRangedTarget) {
            if (aim) effect.SetAffectedEntity(aim);
            return false;
        }
        ResetSelected();
        // The exchange stores the new aim and hands back the old one, whose numbers are then
        // wiped. There is no view to wipe if nobody was aimed at before.
        if (const auto view = ViewOf(std::exchange(_PreviousRangedTarget, aim))) view->ResetIncomingDamageAndStatus();
    } else if (targets.empty() && targeting != EffectTargeting::Previous) {
        // Nobody can be marked, as with a random line against two enemies, but the player has
        // nobody to choose either, so the card counts as having its target.
        HasTarget = true;
        return false;
    }

    // On a card that must be aimed, only an aimed line can satisfy this; a line that merely
    // reaches the hero does not.
    if (!targets.empty() && (!card->RequiresTargeting() || isAimed(effect.GetTargeting(Player)))) HasTarget = true;
    for (const EntityPtr& target : targets)
        Preview{card, effect, target, *ViewOf(target), _PreviousRangedTarget}.Show();
    // With a single target the line stays pointed at it, so its numbers can be worked out for that
    // target when the card is refreshed.
    if (targets.size() == 1) effect.SetAffectedEntity(targets.front());
    return true;
}

// Clears HasTarget along with the marks, so callers must work it out again afterwards. Incoming
// damage numbers are not touched here; the callers reset those themselves.
void CombatManager::ResetSelected() {
    for (const auto view : BattlefieldPositions->IterateAll()) {
        view->SetSelected(false);
        view->ResetPreviewHealthChange();
    }
    _PlayerManaBar->ResetPreviewValue();
    HasTarget = false;
}

} // namespace Vesk
