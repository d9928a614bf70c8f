/*
 * Keeps the state of one card in a fight: its data and a possible override, its owner, bonuses and
 * flags. RefreshTagsAndTargeting derives tags and targeting needs from the effect lines, using
 * TagsOf for each line; it runs on construction, in SetOverrideData and in ResetCombat. Queries
 * such as RequiresTargeting combine those cached flags with the present state of the fight, so
 * their answers may change without a refresh. Separate resets end a play, a turn and a combat.
 */
#include "rules/cards/Card.h"

#include "combat/CombatManager.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/cards/UIDraggableCard.h"

namespace Vesk {
namespace {

CardTag ElementOf(StatusType bar) {
    switch (bar) {
        case StatusType::Frost: return CardTag::Frost;
        case StatusType::Arcane: return CardTag::Arcane;
        case StatusType::Shock: return CardTag::Shock;
        default: return CardTag::None;
    }
}

CardTag ElementOf(AppliedEffectType status) {
    using enum AppliedEffectType;
    if (IsAnyOf(status, ArcaneRune, ArcaneBarrier)) return CardTag::Arcane;
    if (IsAnyOf(status, Frozen, FrostRune, FrostBarrier, Frostbite)) return CardTag::Frost;
    if (IsAnyOf(status, Shocked, ShockRune, ShockBarrier)) return CardTag::Shock;
    return status == Burn ? CardTag::Burn : CardTag::None;
}

CardTag PolarityOf(AppliedEffectTag tag) {
    if (tag == AppliedEffectTag::NONE) return CardTag::None;
    // Any tag other than NONE and Buff counts as disruption.
    return tag == AppliedEffectTag::Buff ? CardTag::Support : CardTag::Disruption;
}

bool MovesOrChangesCards(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, Draw, DrawTo, DrawID, DrawStrike, DrawSpell, DrawMana, DrawSkill, DrawBlight, DrawWeather,
                   DrawSpellOrStrike, DrawNonMana, DrawNoFatigue, DrawNonManaNoFatigue, DrawTopDiscardPile, Discard,
                   DiscardTool, DiscardAll, Recycle, PutOnTop, StasisCard, CopyCard, CopyThis, CopyThisDiscard,
                   CopyNonMana, CopySpellAndDouble, CreateTopDeckCopy, DoubleSpellValues, Upgrade, UpgradeID,
                   UpgradeTools, UpgradeThisTurn, TriggerIncrease, TransformCard, TransformCardKeepFlags);
}

// The tests run in order and the first match decides. RefreshTagsAndTargeting joins the results of
// a card's several lines.
CardTag TagsOf(const CardEffect& line) {
    using enum EffectMode;
    const EffectMode mode = line.Mode;
    if (IsAnyOf(mode, Damage, RemoveStatusAndDealDamage, DamageFixed)) {
        return line.CardData->Has(CardModifiers::Lifesteal) ? CardTag::Damage | CardTag::Lifesteal : CardTag::Damage;
    }
    if (IsAnyOf(mode, ApplyEffect, ApplyEffectTo, ApplyEffectThisTurn, ApplyEffectThisTurnPlus1, ApplyEffectBaseValue,
                TriggerEffect, TriggerEffectNoReduction)) {
        // Two tags may join here: a Buff that applies FrostRune gives Support and Frost.
        return PolarityOf(line.EffectTag()) | ElementOf(line.AppliedEffect);
    }
    if (line.MovesOneBar()) return ElementOf(line.StatusType);
    if (IsAnyOf(mode, ModifyAllStatuses, ModifyRandomStatus)) {
        // The sign decides: a value of 2 gives Frost, Arcane and Shock together, while -2 gives
        // only Support.
        return line.EffectValue >= 0 ? CardTag::Frost | CardTag::Arcane | CardTag::Shock : CardTag::Support;
    }
    if (IsAnyOf(mode, ModifyMaxHealth, ModifyMaxMana)) {
        return line.EffectValue > 0 ? CardTag::Support : CardTag::Disruption;
    }
    if (IsAnyOf(mode, AddMana, AddManaTo, AddManaNextTurn, ManaPercentage, ReduceAllCosts, ReduceSpellCost)) {
        return CardTag::Mana;
    }
    // A shield line of 0 or less fails this test and goes on to the ones below.
    if (IsAnyOf(mode, Shield, ShieldFixed, ShieldTo) && line.EffectValue > 0) return CardTag::Shield;
    if (IsAnyOf(mode, Heal, ChangeRecoverableHealth)) return CardTag::Heal;
    if (IsAnyOf(mode, ChangeNextAction, RemoveEffect, Dispel, Corrupt)) return CardTag::Disruption;
    if (mode == Cleanse) return CardTag::Support;
    if (line.IsSummon()) return CardTag::Summon;
    return MovesOrChangesCards(mode) ? CardTag::HandManipulation : CardTag::None;
}

bool IsFrozen(const EntityPtr& owner) { return owner && owner->IsFrozen(); }

// The scorching winds take the first card that the hero plays each turn.
bool WouldBeScorched(const Card& card) {
    const EntityPtr owner = card.Owner();
    return owner && owner->IsHero() && card.Data()->CardOrigin != CardOrigin::Trinket &&
           Arena::HasWeather(WeatherType::ScorchingWinds) &&
           !Arena::Controller()->HasRemovedCardFromScorchingWindsThisTurn;
}

} // namespace

Card::Card(CardData* data, const EntityPtr& owner, Ref<UIDraggableCard> uiCard, bool temporary, Faction creatorFaction)
    : CreatorFaction(creatorFaction),
      UICard(std::move(uiCard)),
      IsInStasis(data->Has(CardModifiers::Stasis)),
      _Data(data),
      _Owner(owner),
      _ForceTemporary(temporary) {
    RefreshTagsAndTargeting();
}

CardPtr Card::Create(CardData* data, const EntityPtr& owner, Ref<UIDraggableCard> uiCard, bool temporary,
                     Faction creatorFaction) {
    return MakeShared<Card>(data, owner, std::move(uiCard), temporary, creatorFaction);
}

CardPtr Card::Clone() const {
    // Neither the view nor _ForceTemporary and _ForceRemoved carry over; a Temporary modifier in
    // the data still does.
    CardPtr clone = Create(Data(), Owner(), nullptr, false, CreatorFaction);
    static_cast<CardBonuses&>(*clone) = *this;
    clone->_IsUpgraded = _IsUpgraded;
    clone->IsInStasis = IsInStasis;
    return clone;
}

void Card::SetOverrideData(CardData* newData) {
    _DataOverride = newData;
    // The card leaves stasis when it is transformed, whatever modifiers the new data has.
    IsInStasis = false;
    RefreshTagsAndTargeting();
}

EntityPtr Card::Owner() const {
    // A card without a living owner that sits in a playable view during a fight is taken to be the
    // hero's. The answer is stored, so even this const call can change _Owner.
    if (_Owner.expired() && UICard && UICard->CardMode() == DraggableCardMode::PlayableCard && Arena::Fight()) {
        _Owner = Arena::Fight()->Player;
    }
    return _Owner.lock();
}

bool Card::IsUpgraded() const {
    // A permanent upgrade does not show through an override, whereas the two passing kinds do.
    // NoUpgrade in the current data overrules them all.
    return ((_IsUpgraded && !_DataOverride) || TemporaryUpgrade || UpgradeThisTurn) && !Data()->NoUpgrade();
}

bool Card::RequiresTargeting() const {
    // A card for AnyAlly needs no target while AllyCount is 0, and a frozen owner does not have to
    // choose one at all.
    return (_RequiresTargeting || (_RequiresAllyTargeting && Arena::AllyCount() > 0)) && !IsFrozen(Owner());
}

bool Card::AffectedByTaunt() const { return _RequiresTargeting && !IsFrozen(Owner()); }

bool Card::IsTemporary() const { return _ForceTemporary || Has(CardModifiers::Temporary); }

bool Card::IsRemoved() const {
    // Temporary wins: such a card does not count as removed, even with the Removed modifier.
    // WouldBeScorched looks at the fight, so the answer can change within a turn.
    return !IsTemporary() && (_ForceRemoved || Has(CardModifiers::Removed) || WouldBeScorched(*this));
}

bool Card::IsRetained() const { return _ForceRetained || Has(CardModifiers::Retained); }

void Card::ResetPlay() {
    static_cast<CardPlayTally&>(*this) = {};
    JustFulfilledCondition = false;
    JustDidCritical = false;
}

void Card::ResetTurn() {
    // Unlike ResetPlay, this leaves JustFulfilledCondition and JustDidCritical alone.
    static_cast<CardPlayTally&>(*this) = {};
    TurnCostModifier = 0;
    IncreaseDamageValueThisTurn = 0;
    IncreaseEffectValueThisTurn = 0;
    IncreaseDamagePercentValueThisTurn = 0;
    ValuesDoubledThisTurn = 0;
    DamageDoubledThisTurn = 0;
    UpgradeThisTurn = false;
    IgnoreFatigue = false;
    ShouldStayInHand = false;
}

void Card::ResetCombat(bool fullReset) {
    const CardBonuses keptThroughTransformation{
        .TemporaryUpgrade = TemporaryUpgrade,
        .UpgradeThisTurn = UpgradeThisTurn,
        .IncreaseHitCountThisCombat = IncreaseHitCountThisCombat,
        .IncreaseDamagePercentValueThisCombat = IncreaseDamagePercentValueThisCombat,
    };
    // A partial reset keeps just the four bonuses saved above and returns the others to their
    // defaults.
    static_cast<CardBonuses&>(*this) = fullReset ? CardBonuses{} : keptThroughTransformation;
    ResetPlay();
    _Owner.reset();
    _DataOverride = nullptr;
    _ForceTemporary = false;
    _ForceRemoved = false;
    ShouldStayInHand = false;
    IsBeingDrawnFromDeck = false;
    IgnoreFatigue = false;
    // The override has to be gone by now, so that Has and the refresh below read the card's own
    // data.
    IsInStasis = Has(CardModifiers::Stasis);
    RefreshTagsAndTargeting();
}

void Card::RefreshTagsAndTargeting() {
    Data()->AdoptEffects();
    // Evaluated here and then cached: a change in ToolsDontDiscard reaches a tool only at its next
    // refresh.
    _ForceRetained = CardType() == CardType::Tool && Arena::HeroStat(AttributeType::ToolsDontDiscard) > 0;
    // The loop below can only switch these on, so they have to start out false.
    _RequiresTargeting = _RequiresAllyTargeting = _ShowOpportunityAttack = false;
    HasDiscardInteractions = Has(CardModifiers::Recycled);
    Tags = CardTag::None;

    // Not `Owner()`: a card that has just been reset must not adopt the hero through a view that still shows it.
    const EntityPtr owner = _Owner.lock();
    // The lines add up: a single Ranged one is enough to require a target, and a Damage line
    // beside a Shield line of 5 gives both tags.
    for (const CardEffect& line : Effects()) {
        const EffectTargeting targeting = line.GetTargeting(owner);
        _RequiresTargeting |= targeting == EffectTargeting::Ranged;
        _RequiresAllyTargeting |= targeting == EffectTargeting::AnyAlly;
        _ShowOpportunityAttack |= line.Mode == EffectMode::TriggerOpportunity;
        HasDiscardInteractions |= line.Modifiers == EffectModifiers::WhenDiscarded;
        Tags |= TagsOf(line);
    }
}

// Pads to four digits: 7 gives 0007, and 12345 stays whole. A negative id gets three zeros before
// its sign, so -5 gives 000-5, where the padding alone would give -005.
std::string Card::GetIDString(int id) { return id < 0 ? fmt::format("000{}", id) : fmt::format("{:04}", id); }

} // namespace Vesk
