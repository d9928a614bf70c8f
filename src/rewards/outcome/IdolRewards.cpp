/*
 * Holds the table of idol rewards and draws from it for a number of points. A draw first drops
 * what the hero has had enough of, then takes rewards until their costs add up to the points
 * exactly. It returns types only; FindIdolReward turns a type back into its attribute, value and
 * cost.
 */
#include "rewards/outcome/IdolRewards.h"

#include "core/RandomPicks.h"
#include "rules/combatants/PlayerEntity.h"

namespace Vesk {
namespace {

using enum IdolRewardType;
using Stat = AttributeType;

// An entry without a fourth number costs 1 point. Stat keeps the attributes apart from reward
// types of the same name. Where less is better for the hero, the value is negative.
constexpr IdolReward Rewards[] = {
    {StartingMana, Stat::StartingMana, 2},
    {MaxMana, Stat::Mana, 4},
    {MaxHP, Stat::Health, 15},
    {Recovery, Stat::Recovery, 5},
    {MaxShield, Stat::BaseShield, 4},
    {ShieldGained, Stat::ShieldGainedBonus, 2},
    {StartingCards, Stat::CardsFirstTurn, 1},
    {PostCombatHealing, Stat::EndOfCombatHealing, 2},
    {DamageDealt, Stat::DamageBonus, 1},
    {DamageDealtPercentage, Stat::DamagePercentBonus, 5},
    {DamageTaken, Stat::DamageTakenBonus, -1},
    {StatusApplied, Stat::StatusAppliedBonus, 2},
    {StatusAppliedPercentage, Stat::StatusAppliedPercentBonus, 10},
    {HandSize, Stat::MaxHandSize, 2},
    {MaxStatus, Stat::MaxStatusBonus, 3},
    {CriticalChance, Stat::CriticalChance, 5},
    {EvasionChance, Stat::EvadeChance, 5},
    {BuffBonus, Stat::BuffEffects, 5},
    {DebuffBonus, Stat::DebuffEffects, 5},
    {SelfDebuffBonus, Stat::DebuffEffectsSelf, -5},
    {Fatigue, Stat::FatigueThreshold, 1, 2},
    {ManaRegen, Stat::ManaRegen, 1, 2},
    {StatusReduction, Stat::StatusDecreaseBoost, 2},
    {CardsDrawn, Stat::CardsPerTurn, 1, 3},
    {AllyEffects, Stat::AllyDamageAndStatus, 3},
    {AllyHealth, Stat::AllyHealth, 30},
};

// The limit is tested before the reward is added, so it is no cap: evasion at 19 can still get 5
// more and reach 24. SelfDebuffBonus counts downwards, hence its reversed test.
bool HasHadEnough(const PlayerEntity& hero, const IdolReward& reward) {
    const int value = hero.GetAttributeValue(reward.Attribute);
    switch (reward.Type) {
        case HandSize: return value >= 14;
        case StartingMana: return value >= 6;
        case StartingCards: return value >= 3;
        case EvasionChance: return value >= 20;
        case SelfDebuffBonus: return value <= -10;
        default: return false;
    }
}

} // namespace

const IdolReward* FindIdolReward(IdolRewardType type) {
    const auto* reward = std::ranges::find(Rewards, type, &IdolReward::Type);
    return reward == std::end(Rewards) ? nullptr : reward;
}

std::vector<IdolRewardType> DrawIdolRewards(int points, const PlayerEntity& hero) {
    std::vector<IdolReward> candidates(std::begin(Rewards), std::end(Rewards));
    std::erase_if(candidates, [&hero](const IdolReward& reward) { return HasHadEnough(hero, reward); });

    std::vector<IdolRewardType> drawn;
    // The cheap candidates must suffice for the points, as nothing here handles running out. Zero
    // or fewer points give an empty list.
    while (points > 0) {
        IdolReward pick = TakeAtRandom(candidates);
        // With 3 points, Fatigue costs 2 and leaves 1. If CardsDrawn at 3 comes next, it is
        // discarded along with whatever else costs more than 1, and the new pick costs exactly 1.
        // The points thus never go below 0.
        if (pick.Cost > points) {
            std::erase_if(candidates, [](const IdolReward& reward) { return reward.Cost > 1; });
            pick = TakeAtRandom(candidates);
        }
        drawn.push_back(pick.Type);
        points -= pick.Cost;
    }
    return drawn;
}

} // namespace Vesk
