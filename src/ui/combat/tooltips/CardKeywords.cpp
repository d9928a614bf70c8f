// The keywords that a card brings up: by its flags, by its lines, and by what the run's hero adds to it.
#include "combat/CombatManager.h"
#include "rewards/RunInventory.h"
#include "rules/cards/Card.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/EnemyStatBlock.h"
#include "rules/combatants/PlayerEntity.h"
#include "ui/combat/tooltips/KeywordList.h"

namespace Vesk {
namespace {

using enum EffectDescription;
using Status = AppliedEffectType;

// The side whose effect values the tooltip quotes. Targeting that is neither the hero nor one of
// the three ally kinds counts as reaching monsters.
Faction SideReachedBy(EffectTargeting targeting) {
    using enum EffectTargeting;
    if (targeting == Self) return Faction::Player;
    return IsAnyOf(targeting, Allies, AlliesDivide, OnlyAllies) ? Faction::Ally : Faction::Monster;
}

bool ScalesWithDepth(EffectModifiers modifier) {
    using enum EffectModifiers;
    return IsAnyOf(modifier, ScalePerArea, ScalePerAreaHalf, ScalePerCardPerArea, ScalePerDebuffOnTargetPerArea);
}

// The modes for which AddLine reads the line's AppliedEffect. A new mode that works on a status
// has to be added here, or its status goes unexplained.
bool NamesStatus(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, ApplyEffect, ApplyEffectThisTurn, RemoveEffect, TriggerEffect, ClearEffect,
                   ApplyEffectThisTurnPlus1, TriggerEffectNoReduction, ApplyEffectFixed, ApplyEffectTo,
                   ApplyEffectBaseValue);
}

// These many modes share the single keyword Generic_Increase, whatever value they raise and for
// however long.
bool IncreasesCards(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, Increase, TriggerIncrease, IncreaseTopSpell, IncreaseCost, DoubleValues, IncreaseStrikeDamage,
                   IncreaseDamage, IncreaseDamageThisTurn, IncreaseAllSpells, DoubleValuesThisTurn, IncreaseShield,
                   IncreaseThisTurn, IncreaseResonatingThisTurn, IncreaseFloodCostThisTurn, IncreaseAllSpellsThisTurn,
                   IncreaseMana, IncreaseHits, DoubleDamageThisTurn);
}

} // namespace

void KeywordList::RefreshCardModifiers(const Card& card) {
    if (card.IsRemoved()) Add(Modifier_Removed);
    if (card.IsTemporary()) Add(Modifier_Temporary);
    if (card.HasDiscardInteractions) Add(Generic_Discard);
    // The modifier alone is not enough: the card must be in stasis at this moment.
    if (card.Has(CardModifiers::Stasis) && card.IsInStasis) Add(Generic_Stasis);
    if (card.Has(CardModifiers::Legendary)) Add(Generic_Legendary);
    if (card.Has(CardModifiers::Charred)) Add(Generic_Charred);
    if (card.Has(CardModifiers::Retained)) Add(Generic_Retained);
}

void KeywordList::RefreshCardEffects(const CardData& card) {
    // The lines go first, so their keywords lead the list. What a flag or the hero adds is dropped
    // where a line has already brought it up.
    for (const CardEffect& line : card.Effects) AddLine(line);
    if (card.Has(CardModifiers::Lifesteal)) Add(Modifier_Lifesteal);
    if (card.Has(CardModifiers::Recycled)) Add(Generic_Discard);
    AddHeroBonuses(card.CardType);
}

void KeywordList::AddLine(const CardEffect& line) {
    // This must precede the calls below, because RefreshAppliedEffect looks up its values for
    // AffectedFaction. A line on the hero and a line on a monster may thus quote different
    // amounts.
    AffectedFaction = SideReachedBy(line.Targeting);
    // A condition whose status has no keyword adds nothing, so no check is needed here.
    RefreshAppliedEffect(line.ConditionEffect, line.EffectTag());
    if (ScalesWithDepth(line.Modifiers)) AddSecondary(Generic_Scaling);
    if (NamesStatus(line.Mode)) RefreshAppliedEffect(line.AppliedEffect, line.EffectTag());
    if (IncreasesCards(line.Mode)) Add(Generic_Increase);
    // The summoned combatant's own faction picks the keyword, not the side the line targets.
    if (line.IsSummon() && line.PrefabMonster) {
        if (line.PrefabMonster->Faction == Faction::Monster) Add(Generic_EnemySummons);
        if (line.PrefabMonster->Faction == Faction::Ally) Add(Generic_AllySummons);
    }
    AddMode(line);
}

void KeywordList::AddMode(const CardEffect& line) {
    switch (line.Mode) {
        // The status itself has been listed by AddLine, since NamesStatus includes this mode; this
        // adds the note on starting effects.
        case EffectMode::ApplyEffectBaseValue: return AddSecondary(Generic_StartingEffects);
        case EffectMode::ModifyStatus:
        case EffectMode::ModifyStatusFixed:
        case EffectMode::ModifyStatusTo:
            AddBar(line.StatusType);
            if (line.StatusType == StatusType::Arcane) AddSecondary(Generic_Dispel);
            return;
        case EffectMode::ModifyAllStatuses: return Add(Status_All);
        // Any of the three bars may be hit, so all are named. Frost goes in alone, which leaves
        // out Frozen.
        case EffectMode::ModifyRandomStatus:
            AddBar(StatusType::Arcane);
            AddBar(StatusType::Shock);
            return AddBarAlone(StatusType::Frost);
        case EffectMode::ModifyMaxHealth:
        case EffectMode::ModifyMaxMana: return Add(Effect_MaxIncrease);
        case EffectMode::SwitchStance: return AddNextStance();
        case EffectMode::Cleanse: return Add(Generic_Cleanse);
        case EffectMode::Dispel: return Add(Generic_Dispel);
        case EffectMode::StasisCard: return Add(Generic_Stasis);
        case EffectMode::TriggerOpportunity: return Add(Generic_Opportunity);
        default: return;
    }
}

// Explains the stance the hero would enter, not the current one. The first three pairs form a ring
// and the last two swap: from StanceStars the tooltip shows StanceSun, from StrikeStance it shows
// SpellStance. Outside a fight, or with none of these stances, nothing is added.
void KeywordList::AddNextStance() {
    constexpr std::pair<Status, Status> Switches[] = {{Status::StanceSun, Status::StanceMoon},
                                                      {Status::StanceMoon, Status::StanceStars},
                                                      {Status::StanceStars, Status::StanceSun},
                                                      {Status::StrikeStance, Status::SpellStance},
                                                      {Status::SpellStance, Status::StrikeStance}};
    const CombatManager* fight = Arena::Fight();
    if (!fight) return;
    for (const auto& [from, to] : Switches) {
        if (fight->Player->HasEffect(from)) return RefreshAppliedEffect(to, AppliedEffectTag::NONE);
    }
}

// Adds what the hero's attributes, effects and the weather put on top of the card's own text.
// Cards other than strikes and spells get none of it, and neither does a card looked at without a
// run or a hero.
void KeywordList::AddHeroBonuses(CardType type) {
    using enum AttributeType;
    using AppliedEffectTag::Buff, AppliedEffectTag::Debuff;
    const auto& run = RunInventory::Instance();
    if (!run || !run->CurrentPlayer || !IsAnyOf(type, CardType::Strike, CardType::Spell)) return;

    const Entity& hero = *run->CurrentPlayer;
    // Both helpers test the card's type along with the attribute, so the conditions below can join
    // them freely. For a spell, a hero with StrikesApplyBurn 2 and SpellsApplyBurn 0 gets no Burn
    // keyword.
    const auto strike = [&](AttributeType stat) {
        return type == CardType::Strike && hero.GetAttributeValue(stat) > 0;
    };
    const auto spell = [&](AttributeType stat) { return type == CardType::Spell && hero.GetAttributeValue(stat) > 0; };

    if (spell(SpellsApplyBurn) || strike(StrikesApplyBurn)) RefreshAppliedEffect(Status::Burn, Debuff);
    if (strike(StrikesApplyWhiteflame)) RefreshAppliedEffect(Status::Whiteflame, Buff);
    if (spell(SpellsApplyCurse) || strike(StrikesApplyCurse)) RefreshAppliedEffect(Status::Curse, Debuff);
    if (spell(SpellsApplyCrystallize)) RefreshAppliedEffect(Status::Crystallize, Debuff);
    if (spell(SpellsApplyLeech)) RefreshAppliedEffect(Status::Leech, Debuff);
    if (strike(StrikesApplyBleed) || spell(SpellsApplyBleed)) RefreshAppliedEffect(Status::Bleed, Debuff);
    if (strike(StrikesApplyPurity)) RefreshAppliedEffect(Status::Purity, Buff);
    // Envenom, like the runes below, is checked without regard to the type: it counts for strikes
    // and spells alike.
    if (strike(StrikePoisonBonus) || spell(SpellsApplyPoison) || hero.HasEffect(Status::Envenom)) {
        RefreshAppliedEffect(Status::Poison, Debuff);
    }
    if (strike(StrikeFrostBonus) || spell(SpellsApplyFrost) || hero.HasEffect(Status::FrostRune)) {
        AddBar(StatusType::Frost);
    }
    if (strike(StrikeArcaneBonus) || hero.HasEffect(Status::ArcaneRune)) AddBar(StatusType::Arcane);
    // The weather is enough by itself, even if the hero has no shock bonus.
    if (strike(StrikeShockBonus) || spell(SpellsApplyShock) || hero.HasEffect(Status::ShockRune) ||
        Arena::HasWeather(WeatherType::WildStorm)) {
        AddBar(StatusType::Shock);
    }
}

} // namespace Vesk
