// A line's base value: its authored number, times whatever its modifier counts, times the strength of monsters.
#include "combat/CombatManager.h"
#include "core/settings/GameplaySettings.h"
#include "core/settings/ProgressionSettings.h"
#include "rules/cards/LineConditions.h"
#include "rules/cards/ValueMath.h"
#include "rules/combatants/Arena.h"
#include "rules/combatants/PlayerEntity.h"

namespace Vesk {
namespace {

using namespace ValueMath;

// A hair over one percent, so that shares that come to a half round up.
float OnePercentOf(int whole) { return whole * 0.010001f; }

// The damage and bar formulas double these themselves, as one percent bonus among the others.
bool DoublesInItsFormula(const CardEffect& line) { return line.Mode == EffectMode::Damage || line.TakesBarBonuses(); }

// Level multiplier for the two purely depth-based modifiers. Modifiers that join the level to
// another count, such as ScalePerCardPerArea, take it in their own function instead, so the level
// is never multiplied in twice.
float DepthScale(const CardEffect& line) {
    if (line.Modifiers == EffectModifiers::ScalePerArea) return Arena::AreaLevel();
    // Half a step for each area past the first: level 1 gives 1, level 2 gives 1.5 and level 3
    // gives 2.
    if (line.Modifiers == EffectModifiers::ScalePerAreaHalf) return (Arena::AreaLevel() - 1) * 0.5f + 1;
    return 1;
}

// Returns 1 for a modifier it does not handle, as the other scale functions do, so
// GetUpgradedEffectValue can multiply all of them. A modifier belongs in just one of them, or it
// would count twice. A count of zero makes the whole line zero.
float TargetScale(const CardEffect& line, const Entity& target) {
    switch (line.Modifiers) {
        using enum EffectModifiers;
        case ScalePerEffect: return target.Stacks(line.ConditionEffect);
        case ScaleWithMaxFrost:
        // An authored 5 against a maximum of 50 gives 50 * 0.010001 * 5 = 2.50025, which rounds to
        // 3.
        case ScaleWithMaxFrostIfEffect: return OnePercentOf(target.MaxFrost());
        case ScaleWithMaxArcane: return OnePercentOf(target.MaxArcane());
        case ScaleWithMaxShock: return OnePercentOf(target.MaxShock());
        case ScaleWithMaxHealth: return OnePercentOf(target.MaxHealth());
        // With 2 debuffs in area 3 the factor is 6; without debuffs it is 0, whatever the area.
        case ScalePerDebuffOnTargetPerArea: return Arena::AreaLevel() * target.DebuffCount;
        case ScalePerDebuffOnTarget: return target.DebuffCount;
        case ScalePerBuffOnTarget: return target.BuffCount;
        default: return 1;
    }
}

float CardCountScale(const CardEffect& line, const Entity& owner) {
    const auto inHand = [&](auto counts) { return std::ranges::count_if(owner.Hand, counts); };
    // False for every card when the line names no PrefabCard, so the test can be used without a
    // null check before it.
    const auto isNamed = [&](const CardPtr& card) { return line.PrefabCard && card->ID() == line.PrefabCard->CardID; };
    switch (line.Modifiers) {
        using enum EffectModifiers;
        case ScalePerTool: return inHand([](const CardPtr& card) { return card->CardType() == CardType::Tool; });
        case ScalePerCannon:
            // A card that both matches the named one and has the modifier still counts once.
            return inHand([&](const CardPtr& card) { return isNamed(card) || card->Has(CardModifiers::SilanCannon); });
        // With a named card only its copies in hand count; without one the whole hand does,
        // including the card being looked at while it is still held. LiveNumber::RateAndTotal
        // corrects for that.
        case ScalePerCard: return line.PrefabCard ? inHand(isNamed) : std::ssize(owner.Hand);
        case ScalePerCardPerArea: return Arena::AreaLevel() * std::ssize(owner.Hand);
        case ScalePerTotalCard:
            if (!line.PrefabCard) return TotalCards(owner);
            return inHand(isNamed) + std::ranges::count_if(owner.Deck, isNamed) +
                   std::ranges::count_if(owner.DiscardPile, isNamed);
        default: return 1;
    }
}

// Handles the counters kept on the owner and passes every other modifier on to CardCountScale, so
// a new card count belongs there and needs no case here.
float OwnerScale(const CardEffect& line, const Entity& owner) {
    switch (line.Modifiers) {
        using enum EffectModifiers;
        case ScalePerCasterEffect: return owner.Stacks(line.ConditionEffect);
        case ScalePerStrikePlayed: return owner.StrikesPlayedThisTurn;
        case ScalePerCardDiscarded: return owner.CardsDiscardedThisTurn;
        case ScalePerCardCreatedThisTurn: return owner.CardsCreatedThisTurn;
        case ScalePerCurrentMana: return owner.CurrentMana();
        case ScaleWithMaxMana: return OnePercentOf(owner.MaxMana());
        case ScaleWithCasterShield: return OnePercentOf(owner.CurrentShield());
        case ScaleWithMaxShield: return OnePercentOf(owner.MaxShield());
        case ScalePerBuffOnCaster: return owner.BuffCount;
        case ScalePerDebuffOnCaster: return owner.DebuffCount;
        default: return CardCountScale(line, owner);
    }
}

// Adds up stacks rather than holders: two combatants with 3 and 4 stacks give 7.
float StacksOnSide(Faction side, AppliedEffectType status) {
    float stacks = 0;
    for (const EntityPtr& combatant : Arena::Side(side)) stacks += combatant->Stacks(status);
    return stacks;
}

// A card that has not been played has no entry, so the lookup falls back to 0 and leaves the map
// as it is.
int TimesPlayed(const CardData& card, const CombatManager& fight) {
    const auto played = fight.CardIdsPlayed.find(card.CardID);
    return played == fight.CardIdsPlayed.end() ? 0 : played->second;
}

float FightScale(const CardEffect& line, const Card& card, const CombatManager& fight) {
    const AppliedEffectType status = line.ConditionEffect;
    switch (line.Modifiers) {
        using enum EffectModifiers;
        // The player's stacks are added separately from those of the Ally side.
        case ScalePerTotalEffectRankAllies: return fight.Player->Stacks(status) + StacksOnSide(Faction::Ally, status);
        case ScalePerTotalEffectRank: return StacksOnSide(Faction::Monster, status);
        case ScalePerEnemy: return fight.GetEnemyCount();
        case ScalePerAlly: return fight.GetAllyCount();
        case ScalePerDeath: return fight.DeathsThisTurn;
        // This and the next five cases read counters of the card itself, not of its owner, so two
        // copies of a card scale independently.
        case ScalePerDamageDealt: return card.DamageDealtThisTurn;
        case ScalePerHealingDone: return card.HealingDoneThisTurn;
        case ScalePerOverhealingDone: return card.OverhealingDoneThisTurn;
        case ScalePerCardDrawnCost: return card.CardDrawnCostThisTurn;
        case ScalePerTargetKilled: return card.TargetKilledThisTurn;
        case ScalePerDetonation: return card.DetonationsThisTurn;
        // Without a named card the line stays unscaled, where a named card that was not played yet
        // brings it to zero.
        case ScalePerIdPlayed: return line.PrefabCard ? TimesPlayed(*line.PrefabCard, fight) : 1;
        case ScalePerEnemyWithEffect:
            // Counts monsters, not stacks: one monster with 5 stacks adds 1.
            return std::ranges::count_if(Arena::Side(Faction::Monster),
                                         [&](const EntityPtr& monster) { return HoldsOrAwaits(*monster, status); });
        default: return 1;
    }
}

// Counts of summons and of created cards, phases and countdowns mean what they say at any strength.
bool GrowsWithMonsterStrength(const CardEffect& line) {
    using enum EffectMode;
    // For an applied status the status alone decides; the checks further down are for the other
    // modes.
    if (line.Mode == ApplyEffect) {
        return !IsAnyOf(line.AppliedEffect, AppliedEffectType::Frenzy, AppliedEffectType::Doom,
                        AppliedEffectType::StickyGoo);
    }
    return !line.IsSummon() &&
           !IsAnyOf(line.Mode, CreateAndDraw, CreateAndShuffle, CreateAndDiscard, CreateAndTop, ChangePhase);
}

bool PleasesCruelty(EffectMode mode) {
    using enum EffectMode;
    return IsAnyOf(mode, Damage, ModifyStatus, ModifyRandomStatus, ModifyStatusTo);
}

// `share` is what one point of the settings' bonuses is worth.
float IdolStrength(bool isCruel, float share) {
    const GameplaySettings& settings = *GameplaySettings::Instance();
    const int idols = std::ssize(Arena::Controller()->CurrentIdolSettings);
    // Bonuses add up here instead of compounding. With 2 idols, a bonus of 10 and a share of 0.01
    // the result is 1.2; a Cruelty bonus of 15 would lift it to 1.35, not 1.38.
    float strength = 1 + idols * settings.IdolEffectBonus * share;
    if (isCruel && Arena::IsIdolActivated(IdolType::Cruelty)) strength += settings.CrueltyDamageStatusBonus * share;
    return strength;
}

float RushStrength(float share) {
    return Arena::IsRushRun() ? 1 + ProgressionSettings::Instance()->GetRushModeEffectBonus() * share : 1;
}

// The opportunity, idol and rush factors multiply each other, unlike the bonuses inside
// IdolStrength: 1.2, 1.1 and 1.5 make 1.98.
float MonsterStrength(const CardEffect& line, const Card& card, const Entity& monster) {
    // A monster's stifled cards are its opportunity attacks.
    const float opportunity =
        card.Has(CardModifiers::Stifled) ? 1 + Arena::HeroStat(AttributeType::OpportunityAttackEffect) * Percent : 1;
    // Monsters summoned by the player get no rush bonus, but the idol bonus still reaches them.
    const float rush = monster.SpawnedMode == EntitySpawnMode::PlayerSummonedMonster ? 1 : RushStrength(Percent);
    return opportunity * (IdolStrength(PleasesCruelty(line.Mode), Percent) * rush);
}

// A blight that a monster slipped into the hero's deck carries half of that monster's strength.
float BlightStrength(const CardEffect& line, const Card& card) {
    // Halves the bonus, not the value: idols that give a monster's own move a factor of 1.2 give
    // its blight 1.1.
    constexpr float HalfPercent = 0.005f;
    const bool isMonstersBlight = card.CardType() == CardType::Blight && card.CreatorFaction == Faction::Monster;
    // Draws and summons are counts, so they keep their authored number, and outside a fight there
    // is no strength to apply.
    if (!isMonstersBlight || !Arena::Fight() || line.Mode == EffectMode::Draw || line.IsSummon()) return 1;
    const bool isCruel = PleasesCruelty(line.Mode) || line.Mode == EffectMode::ModifyStatusFixed;
    return IdolStrength(isCruel, HalfPercent) * RushStrength(HalfPercent);
}

float Strength(const CardEffect& line, const Card& card, const Entity& owner) {
    // IdolStrength dereferences the controller, so its presence is tested before the monster path
    // is taken. A monster's line that does not grow goes on to BlightStrength, which returns 1
    // unless the card is a blight made by a monster.
    const bool isMonsterMove = owner.IsMonster() && Arena::Controller() && GrowsWithMonsterStrength(line);
    return isMonsterMove ? MonsterStrength(line, card, owner) : BlightStrength(line, card);
}

} // namespace

// Starts from the authored number, then applies range, doubling and the scale factors. Bonuses of
// the card and most of those of the target come later, in GetFinalValue, which uses this result as
// its base.
float CardEffect::GetUpgradedEffectValue(const CardPtr& card, const EntityPtr& target, ValueOptions options) const {
    float value = AuthoredValue(card->IsUpgraded());
    if (Mode == EffectMode::TransformID) return value; // It names a card.
    if (options.ForceHalf) value = LowEndOf(value);
    // Without ApplyRandom a Random line yields the upper end of its range, the same on each call,
    // and the card text relies on that.
    if (options.ApplyRandom && Modifiers == EffectModifiers::Random) value = Random::Range(LowEndOf(value), value);

    const EntityPtr owner = card->Owner();
    const EntityPtr affected = target ? target : AffectedEntity();
    const bool mayDouble = !options.IgnoreDoubleDamage && !DoublesInItsFormula(*this);
    // Caster and target together double only once: 6 becomes 12, not 24.
    if (mayDouble && (DoubledByCaster(*this, owner) || DoubledByTarget(*this, affected))) value *= 2;

    value *= DepthScale(*this);
    // With no entity known the factor is left out rather than taken as zero, so the line keeps its
    // rate.
    if (affected) value *= TargetScale(*this, *affected);
    if (owner) value = value * OwnerScale(*this, *owner) * Strength(*this, *card, *owner);
    if (const CombatManager* fight = Arena::Fight()) value *= FightScale(*this, *card, *fight);
    return Saturate(value);
}

} // namespace Vesk
