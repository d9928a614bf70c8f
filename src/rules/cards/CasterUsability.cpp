// Whether a line takes effect for its caster in this kind of play.
#include <algorithm>

#include "combat/CombatManager.h"
#include "core/ExtensionMethods.h"
#include "core/Utils.h"
#include "rules/battlefield/BattlefieldPositions.h"
#include "rules/cards/Card.h"
#include "rules/cards/LineConditions.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/Entity.h"
#include "ui/combat/combatants/UIEntity.h"

namespace Vesk {
namespace {

using std::ranges::any_of;

bool HoldsCard(const std::vector<CardPtr>& pile, int id) {
    return any_of(pile, [id](const CardPtr& card) { return card->ID() == id; });
}

// Whether a line of this mode on the played card could pick `candidate` from the hand.
bool CanPick(EffectMode mode, const Card& played, const Card& candidate) {
    const bool isSpell = candidate.CardType() == CardType::Spell;
    switch (mode) {
        using enum EffectMode;
        // Compared by ID, so a second copy of the played card cannot be picked either.
        case CopyCard: return !candidate.IsTemporary() && candidate.ID() != played.ID();
        case Upgrade:
        case UpgradeThisTurn: return !candidate.IsUpgraded() && !candidate.Data()->NoUpgrade();
        case DiscardTool: return candidate.CardType() == CardType::Tool;
        case CopySpellAndDouble:
        case ReduceSpellCost: return isSpell;
        case DoubleSpellValues:
            return isSpell && candidate.ValuesDoubledThisTurn == 0 && candidate.ValuesDoubledThisCombat == 0;
        default: return true;
    }
}

// One asking of the question. Most rules narrow the verdict, but some replace it, so their order matters.
class CasterCheck {
public:
    // Keeps references to the line, caster and card, so a check must not outlive the arguments it
    // was made from; CanBeUsedByCaster makes one and drops it within a single expression.
    CasterCheck(const CardEffect& line, const EntityPtr& caster, UseCardMode play, const CardPtr& card,
                bool isBeingPlayed)
        : _Line(line), _Caster(caster), _Card(card), _Play(play), _IsBeingPlayed(isBeingPlayed) {}

    // Each step works on the shared _Verdict. Steps that assign to it, such as CheckTopUp or the
    // phase rules, wipe out what came before, while later steps can still narrow the result.
    // Moving CheckMode ahead of CheckAvailability would thus let a phase rule override the mode's
    // answer.
    Usability Judge() {
        CheckAvailability();
        CheckMode();
        CheckCardsToPick();
        CheckPlaySoFar();
        CheckKindOfPlay();
        CheckCaster();
        CheckTurnSoFar();
        CheckEnemies();
        CheckConditionStatus();
        // Comes last because it overrides the glow alone: a free card lights up whatever the
        // condition said, but stays unusable if a step ruled it out.
        if (IsFreeNow()) _Verdict.ConditionMet = true;
        return _Verdict;
    }

private:
    int Value() const { return RoundToInt(_Line.GetFinalValue(_Card)); }
    EffectTargeting Targeting() const { return _Line.GetTargeting(_Caster); }
    EffectTargeting EffectiveTargeting() const { return _Card->Data()->GetEffectiveTargeting(_Line, _Caster); }
    bool IsOnSelf() const { return Targeting() == EffectTargeting::Self; }
    // A line with a condition is treated as the price of what follows, so several checks ask for
    // its full amount instead of for anything at all.
    bool IsCostOfLaterLine() const { return _Line.GetHasCondition(); }
    // Compares pointers rather than IDs: the played card may still be in the hand, and a second
    // copy of it counts as another card.
    bool HandHoldsOthers() const {
        return any_of(_Caster->Hand, [this](const CardPtr& card) { return card != _Card; });
    }
    bool AnyEnemy(auto test) const { return any_of(Arena::EnemiesOf(*_Caster), test); }
    void Replace(bool holds) { _Verdict = {holds, holds}; }

    void CheckAvailability() {
        using enum EffectModifiers;
        const bool gainsEnergy = IsAnyOf(_Line.Mode, EffectMode::ApplyEffect, EffectMode::ApplyEffectTo) &&
                                 _Line.AppliedEffect == AppliedEffectType::Energy &&
                                 _Line.Targeting == EffectTargeting::Self;
        if (gainsEnergy) _Verdict.Needs(!_Caster->HasEffect(AppliedEffectType::Supercharged));
        if (IsAnyOf(_Line.Modifiers, TriggerOnNonManaPlayed, TriggerOnStanceSwitched, TriggerOnEvade, TriggerOnDeath,
                    TriggerOnCardDiscarded, TriggerOnEffectTrigger)) {
            // These lines wait for their trigger, so a normal play passes them by; in the other
            // kinds of play this step lets them through.
            _Verdict.Needs(!IsAnyOf(_Play, UseCardMode::PlayNormally, UseCardMode::DontDiscard));
        }
        // These three overwrite the energy and trigger rules above but are still narrowed by the
        // legendary and ally rules below.
        if (_Line.Modifiers == OnlyIfAlly) Replace(_Fight.GetAllyCount() > 0);
        if (_Line.Modifiers == Phase1) Replace(_Caster->CurrentPhase == 1);
        if (_Line.Modifiers == Phase2) Replace(_Caster->CurrentPhase == 2);
        // Sets just the usable half, so the line runs while the card is being played and is
        // refused in a look ahead.
        if (_Line.Mode == EffectMode::ResetCondition) _Verdict.Usable = _IsBeingPlayed;
        if (_Card->Has(CardModifiers::Legendary)) _Verdict.Needs(!_Fight.HasPlayedLegendaryCard);
        if (IsAnyOf(EffectiveTargeting(), EffectTargeting::AnyAlly, EffectTargeting::OnlyAllies)) {
            _Verdict.Needs(_Field.HasAllies());
        }
    }

    void CheckMode() {
        switch (_Line.Mode) {
            using enum EffectMode;
            case Summon: return CheckRoomForAlly();
            // The card's cost is taken off first, so the line is judged by the mana left after
            // paying. With 5 mana, a cost of 2 and a value of 4, 3 is below 4 and the line is
            // usable; with 2 mana nothing is left and it glows as well.
            case AddManaTo: return CheckTopUp(_Caster->CurrentMana() - _Card->Cost());
            // One is taken off for the played card itself. ssize is signed, so an empty hand gives
            // -1 instead of wrapping to a huge number, and the emptiness test is passed in so that
            // -1 counts as empty as well as 0.
            case DrawTo: return CheckTopUp(std::ssize(_Caster->Hand) - 1, _Caster->Hand.size() < 2);
            case ShieldTo: return CheckTopUp(_Caster->CurrentShield());
            case ModifyStatus:
            case ModifyAllStatuses:
            // A negative value is a removal; the sign is turned so that -3 becomes 3 points to
            // remove. A positive value turns negative and leaves the verdict as it was.
            case ModifyStatusFixed: return CheckBarRemoval(-Value());
            case Shield: return CheckShieldRemoval(-Value());
            case RemoveEffect:
            case ClearEffect:
            case TriggerEffect:
            case TriggerEffectNoReduction: return IsOnSelf() ? CheckOwnStatus() : CheckEnemyStatus();
            case TransformID: return _Verdict.Needs(HoldsCard(_Caster->Hand, _Line.EffectValue));
            case TriggerOpportunity:
            case TriggerEnemy: return CheckAlliesToCommand();
            case DrawTopDiscardPile:
                return _Verdict.Needs(any_of(_Caster->DiscardPile, [](const CardPtr& card) {
                    return card->CardType() != CardType::Mana && !card->IsInStasis;
                }));
            case DrawID: return _Verdict.Needs(CanDrawNamedCard());
            default: return;
        }
    }

    // With the field full a new ally would push out an old one, which only a card that asks for it may do.
    void CheckRoomForAlly() {
        if (!_Caster->IsHero() || !_Fight.IsInCombat || _Field.RoomAvailableInDynamicEntities(1)) return;
        const EntityPtr beside = _Field.UIAllyEntity()->Entity;
        // An empty place, a dead ally or someone who is no ally there does not block the summon.
        // With a living ally there, the line passes just when it has a condition.
        if (beside && beside->IsAlly() && !beside->IsDead()) _Verdict.NeedsAndGlows(IsCostOfLaterLine());
    }

    // A line that fills something up to its value is at its best when there is none of it.
    void CheckTopUp(int present) { CheckTopUp(present, present == 0); }
    // Assigns both halves, so what CheckAvailability found is dropped. Being at the value already
    // makes the line unusable: 5 present with a value of 5 leaves nothing to fill.
    void CheckTopUp(int present, bool isEmpty) { _Verdict = {present < Value(), isEmpty}; }

    std::vector<EntityPtr> BarRemovalCandidates() const {
        if (_Line.Targeting == EffectTargeting::MonstersDivide) return Arena::Side(Faction::Monster);
        switch (Targeting()) {
            using enum EffectTargeting;
            case Monsters:
            case Random: return Arena::Side(Faction::Monster);
            case Melee:
            case Cleave:
            case Ranged: return Arena::EnemiesOf(*_Caster);
            case All: return Arena::Everyone();
            case FirstAlly:
            case AnyAlly: return Arena::Side(Faction::Ally);
            case Allies: {
                auto friends = Arena::Everyone();
                std::erase_if(friends, [this](auto& other) { return !IsAllied(_Caster->Faction(), other->Faction()); });
                return friends;
            }
            // Other targetings give an empty list, which CheckBarRemoval turns into unusable.
            default: return {};
        }
    }

    // Removing from oneself needs the full amount, while one point on some candidate is enough to
    // make a removal from others usable. With 2 points present and 3 to remove, the first is
    // refused and the second allowed, though the second earns its glow just from 3 points on, and
    // then just as the cost of a later line.
    void CheckBarRemoval(int removed) {
        if (removed <= 0) return;
        const bool allBars = _Line.Mode == EffectMode::ModifyAllStatuses;
        if (IsOnSelf()) {
            if (allBars) return _Verdict.Needs(_Caster->HasStatus());
            return _Verdict.NeedsAndGlows(_Caster->Bar(_Line.StatusType) >= removed);
        }
        _Verdict.Usable = false;
        for (const EntityPtr& candidate : BarRemovalCandidates()) {
            const int points = candidate->Bar(_Line.StatusType);
            _Verdict.Usable |= allBars ? candidate->HasStatus() : points > 0;
            _Verdict.GlowsIf(!allBars && IsCostOfLaterLine() && points >= removed);
        }
    }

    // On oneself a shortage matters just when the line is a cost; otherwise the line goes through
    // with less shield, or none.
    void CheckShieldRemoval(int removed) {
        if (removed <= 0) return;
        if (IsOnSelf()) {
            if (IsCostOfLaterLine()) _Verdict.NeedsAndGlows(_Caster->CurrentShield() >= removed);
            return;
        }
        // As a cost, one enemy must have the full amount by itself; the shields of several are not
        // added up. Otherwise a single point suffices.
        const int needed = IsCostOfLaterLine() ? removed : 1;
        _Verdict.Usable = AnyEnemy([needed](const EntityPtr& enemy) { return enemy->CurrentShield() >= needed; });
        _Verdict.GlowsIf(_Verdict.Usable && IsCostOfLaterLine());
    }

    // Any stack makes the line usable, but the glow needs the full value when the line is a cost:
    // with 2 stacks and a value of 3 it is usable without being set to glow.
    void CheckOwnStatus() {
        const int stacks = _Caster->Stacks(_Line.AppliedEffect);
        _Verdict.Needs(stacks > 0);
        if (stacks > 0 && (!IsCostOfLaterLine() || stacks >= Value())) {
            _Verdict.ConditionMet = _Line.Mode != EffectMode::ClearEffect;
        }
    }

    // Everyone whom the player might yet aim the line at.
    EffectTargeting Reach() const {
        switch (EffectiveTargeting()) {
            using enum EffectTargeting;
            case AnyAlly: return OnlyAllies;
            case Ranged: return Monsters;
            case Melee: return Melee;
            default: return All;
        }
    }

    double StacksToFulfil() const {
        if (!IsCostOfLaterLine()) return 1;
        if (_Line.Mode != EffectMode::TriggerEffect || _Line.AppliedEffect != AppliedEffectType::Poison) return Value();
        // Poison halves each time it triggers, so it takes much more of it to last.
        const double earlierTriggers = std::max(1, Value() - 1);
        // A value of 4 asks for 3 * 3 = 9 stacks. The floor of 1 above keeps a value of 1 at one
        // stack instead of none.
        return earlierTriggers * earlierTriggers;
    }

    // Drops the earlier usable half and looks for a holder of the status in reach who is not
    // allied. Usable and glowing are judged separately, so a holder with too few stacks still
    // makes the line usable.
    void CheckEnemyStatus() {
        _Verdict.Usable = false;
        for (const EntityPtr& other : _Field.GetAffectedEntities(Reach(), _Caster)) {
            if (IsAllied(_Caster->Faction(), other->Faction()) || !other->HasEffect(_Line.AppliedEffect)) continue;
            _Verdict.Usable = true;
            _Verdict.GlowsIf(other->Stacks(_Line.AppliedEffect) >= StacksToFulfil());
        }
    }

    void CheckAlliesToCommand() {
        using enum EffectTargeting;
        if (IsAnyOf(_Line.Targeting, Allies, FirstAlly, OnlyAllies)) _Verdict.Needs(_Fight.GetAllyCount() > 0);
    }

    // A line that names no card is refused instead of being followed through a null pointer. The
    // hand is not searched, so a card already there does not help.
    bool CanDrawNamedCard() const {
        const CardData* named = _Line.PrefabCard;
        return named && (HoldsCard(_Caster->Deck, named->CardID) || HoldsCard(_Caster->DiscardPile, named->CardID));
    }

    void CheckCardsToPick() {
        using enum EffectMode;
        // Skipped for choosing modes and for cards without a UICard, which are therefore not
        // refused here for an empty hand.
        if (!_Line.RequiresCardSelection() || Utils::GetIsChoosingMode(_Line.Mode) || !_Card->UICard) return;
        const auto choices = std::ranges::count_if(_Caster->Hand, [this](const CardPtr& candidate) {
            return candidate != _Card && CanPick(_Line.Mode, *_Card, *candidate);
        });
        _Verdict.Needs(choices > 0);
        // As a cost these four need the whole amount: with a value of 2 and one fitting card in
        // hand the line is refused, while without a condition that one card would do.
        if (IsAnyOf(_Line.Mode, Discard, PutOnTop, DiscardTool, StasisCard) && IsCostOfLaterLine()) {
            _Verdict.Needs(choices >= Value());
        }
    }

    // Judges by what the card has recorded about itself, so the answer can change as the records
    // do: a line for 10 or more damage is refused at 9 and passes at exactly 10. The scaling rules
    // ask just for a total other than zero and say nothing about glowing.
    void CheckPlaySoFar() {
        const Card& card = *_Card;
        switch (_Line.Modifiers) {
            using enum EffectModifiers;
            case OnlyIfKilledTarget:
            case ScalePerTargetKilled: return _Verdict.Needs(card.TargetKilledThisTurn > 0);
            case Condition: return _Verdict.Needs(card.JustFulfilledCondition);
            case OnlyIfCritical: return _Verdict.Needs(card.JustDidCritical);
            case ScalePerDamageDealt: return _Verdict.Needs(card.DamageDealtThisTurn != 0);
            case ScalePerHealingDone: return _Verdict.Needs(card.HealingDoneThisTurn != 0);
            case ScalePerOverhealingDone: return _Verdict.Needs(card.OverhealingDoneThisTurn != 0);
            case ScalePerDetonation: return _Verdict.Needs(card.DetonationsThisTurn != 0);
            case ScalePerCardDrawnCost: return _Verdict.Needs(card.CardDrawnCostThisTurn != 0);
            case OnlyIfDealt4OrMoreDamage: return _Verdict.NeedsAndGlows(card.DamageDealtThisTurn >= 4);
            case OnlyIfDealt10OrMoreDamage: return _Verdict.NeedsAndGlows(card.DamageDealtThisTurn >= 10);
            case OnlyIfDealt20OrMoreDamage: return _Verdict.NeedsAndGlows(card.DamageDealtThisTurn >= 20);
            case OnlyIfDealt30OrMoreDamage: return _Verdict.NeedsAndGlows(card.DamageDealtThisTurn >= 30);
            case OnlyIfDealt100OrMoreDamage: return _Verdict.NeedsAndGlows(card.DamageDealtThisTurn >= 100);
            default: return;
        }
    }

    // Being drawn, discarded or held at the turn's end each has its own lines, and runs no others.
    void CheckKindOfPlay() {
        // Play and modifier must match as a pair. Drawing a card refuses its ordinary lines, and a
        // normal play refuses its WhenDrawn lines; when neither side belongs to a pair, the loop
        // leaves the verdict alone.
        for (const auto [play, modifier] : {std::pair{UseCardMode::PlayDrawnEffects, EffectModifiers::WhenDrawn},
                                            {UseCardMode::PlayDiscardEffects, EffectModifiers::WhenDiscarded},
                                            {UseCardMode::PlayEndOfTurnEffects, EffectModifiers::EndOfTurn}}) {
            if (_Play == play || _Line.Modifiers == modifier) {
                _Verdict.NeedsAndGlows(_Play == play && _Line.Modifiers == modifier);
            }
        }
    }

    void CheckCaster() {
        const Entity& caster = *_Caster;
        switch (_Line.Modifiers) {
            using enum EffectModifiers;
            case ScalePerCard:
            case ScalePerCardPerArea: return _Verdict.Needs(HandHoldsOthers());
            // Cards still being drawn would soon join the hand, so a hand that is empty for the
            // moment does not count.
            case LastCard: return _Verdict.NeedsAndGlows(!HandHoldsOthers() && !caster.IsDrawingCards());
            case OnlyIfOutOfMana:
                // Before the play the cost is still unpaid, so mana equal to it counts as none
                // left: 3 mana with a cost of 3. Once the card is being played, just a real 0 will
                // do.
                return _Verdict.NeedsAndGlows(caster.CurrentMana() == 0 ||
                                              (!_IsBeingPlayed && caster.CurrentMana() == _Card->Cost()));
            case OnlyIfNoStatus: return _Verdict.NeedsAndGlows(!caster.HasStatus());
            case JustDidCritical: return _Verdict.NeedsAndGlows(caster.JustDidCritical);
            case OnlyIfNoFatigueTrigger:
                return _Verdict.NeedsAndGlows(caster.ExtraCardsDrawnThisTurn() < caster.CurrentFatigueThreshold());
            case OnlyIfCasterHasEffect:
            case ScalePerCasterEffect: return _Verdict.NeedsAndGlows(caster.HasEffect(_Line.ConditionEffect));
            // The one rule here that leaves usability alone: the line works without the effect,
            // and the effect just bears on the glow.
            case EffectDoubleDamage: return _Verdict.GlowsIf(caster.HasEffect(_Line.ConditionEffect));
            default: return;
        }
    }

    void CheckTurnSoFar() {
        const auto follows = [this](CardType type) { _Verdict.NeedsAndGlows(_Caster->PreviousCardTypePlayed == type); };
        switch (_Line.Modifiers) {
            using enum EffectModifiers;
            case FirstCardThisTurn: return _Verdict.NeedsAndGlows(_Fight.CardsPlayedThisTurn == 0);
            case OnlyIfDetonatedThisTurn: return _Verdict.NeedsAndGlows(_Fight.HasTriggeredArcaneThisTurn);
            case OnlyIfEnemyLostLife: return _Verdict.NeedsAndGlows(_Fight.EnemyLostLifeThisTurn);
            case OnlyIfEnemyDied: return _Verdict.NeedsAndGlows(_Fight.EnemyJustDied > 0);
            case FollowStrike: return follows(CardType::Strike);
            case FollowSkill: return follows(CardType::Skill);
            case FollowSpell: return follows(CardType::Spell);
            case FollowMana: return follows(CardType::Mana);
            case FollowTool: return follows(CardType::Tool);
            case FollowWeather: return follows(CardType::Weather);
            default: return;
        }
    }

    void CheckEnemies() {
        const int debuffs = DebuffsAskedFor(_Line.Modifiers);
        const auto hasDebuffs = [debuffs](const EntityPtr& enemy) { return enemy->DebuffCount >= debuffs; };
        switch (_Line.Modifiers) {
            using enum EffectModifiers;
            case IfTargetWillAttack:
            case OnlyIfTargetHas20LessHealth:
                _Verdict.GlowsIf(AnyEnemy(_Line.Modifiers == IfTargetWillAttack ? IntendsToAttack : IsNearDeath));
                return _Verdict.Needs(_Verdict.ConditionMet);
            case OnlyIfAnEnemyHas3PlusDebuffs:
            case OnlyIfAnEnemyHas5PlusDebuffs: return _Verdict.NeedsAndGlows(AnyEnemy(hasDebuffs));
            case OnlyIfTargetHas3PlusDebuffs:
            case OnlyIfTargetHas5PlusDebuffs:
                // Whether the card glows is left to the target that is picked.
                if (AnyEnemy(hasDebuffs)) _Verdict.ConditionMet = false;
                return _Verdict.Needs(AnyEnemy(hasDebuffs));
            case OnlyIfNoFrost:
                // One monster at 0 frost is enough, even if others have some; with no monsters the
                // rule fails.
                return _Verdict.NeedsAndGlows(any_of(Arena::Side(Faction::Monster), [](const EntityPtr& monster) {
                    return monster->CurrentFrost == 0;
                }));
            default: return;
        }
    }

    void CheckConditionStatus() {
        const auto holdsEnough = [this](const EntityPtr& other) { return HoldsConditionStatus(_Line, *other); };
        switch (_Line.Modifiers) {
            using enum EffectModifiers;
            case OnlyIfAnEnemyHasEffect:
            case OnlyIfAnEnemyHas5PlusEffects:
            case OnlyIfAnEnemyHas10PlusEffects: return _Verdict.NeedsAndGlows(AnyEnemy(holdsEnough));
            case ScalePerEnemyWithEffect:
            case ScalePerTotalEffectRank: return _Verdict.Needs(AnyEnemy(holdsEnough));
            case ScalePerTotalEffectRankAllies: return _Verdict.Needs(any_of(Arena::Everyone(), holdsEnough));
            case OnlyIfTargetHasEffect:
            case OnlyIfTargetHas3PlusEffects:
            case OnlyIfTargetHas5PlusEffects:
            case OnlyIfTargetHas10PlusEffects:
            case OnlyIfTargetHas24PlusEffects:
                // A line on oneself asks the caster; otherwise one enemy with enough will do,
                // whichever it is.
                return _Verdict.Needs(IsOnSelf() ? holdsEnough(_Caster) : AnyEnemy(holdsEnough));
            default: return;
        }
    }

    // Only a card whose one flag is the one that makes it free glows for that.
    bool IsFreeNow() const {
        if (_Card->Modifiers() == CardModifiers::FreeIfAlly) return _Fight.GetAllyCount() > 0;
        if (_Card->Modifiers() != CardModifiers::FreeIfEffectOnTarget) return false;

        const AppliedEffectType status = _Card->Data()->CardConditionEffect;
        if (IsOnSelf()) return _Caster->HasEffect(status);
        if (Targeting() == EffectTargeting::Melee) {
            // For melee just the first monster counts, and the result is tested because there may
            // be no target to read from.
            const auto first = _Field.FindFirstTarget(Faction::Monster);
            return first && first->Entity->HasEffect(status);
        }
        // Before the play a random target is unknown, so nothing is promised unless there is
        // exactly one enemy for it to fall on.
        if (Targeting() == EffectTargeting::Random && !_IsBeingPlayed && _Fight.GetEnemyCount() != 1) return false;
        return any_of(Arena::Everyone(), [&](const EntityPtr& other) {
            return other->Faction() != _Caster->Faction() && other->HasEffect(status);
        });
    }

    const CardEffect& _Line;
    const EntityPtr& _Caster;
    const CardPtr& _Card;
    const UseCardMode _Play;
    const bool _IsBeingPlayed;
    const CombatManager& _Fight = *CombatManager::Instance();
    // Read through _Fight, so it must stay declared after it: members are initialised in the order
    // of declaration.
    const BattlefieldPositions& _Field = *_Fight.BattlefieldPositions;
    Usability _Verdict;
};

} // namespace

Usability CardEffect::CanBeUsedByCaster(const EntityPtr& caster, UseCardMode useCardMode, const CardPtr& card,
                                        bool isCardBeingPlayed) const {
    return CasterCheck(*this, caster, useCardMode, card, isCardBeingPlayed).Judge();
}

} // namespace Vesk
