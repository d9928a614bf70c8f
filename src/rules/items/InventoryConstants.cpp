/*
 * Rolls a random amount from a range chosen by reward size and, for currencies, by kind. Rush mode
 * scales both energy and currency, each by its own ratio, but just currency also gains a bonus by
 * depth. Rounding is left to the end.
 */
#include "rules/items/InventoryConstants.h"

#include "core/profile/SaveLoad.h"
#include "core/settings/ProgressionSettings.h"
#include "run/GameplayCoordinator.h"

namespace Vesk::InventoryConstants {
namespace {

// From the first number up to, but not including, the second.
struct Range {
    int Least;
    int Limit;
};

// A size outside these three yields 0, which callers take as no reward.
int RandomWithRanges(OutcomeCurrencyAmount amount, Range low, Range average, Range high) {
    const auto roll = [](Range range) { return Random::Range(range.Least, range.Limit); };
    switch (amount) {
        case OutcomeCurrencyAmount::Reward_Low: return roll(low);
        case OutcomeCurrencyAmount::Reward_Average: return roll(average);
        case OutcomeCurrencyAmount::Reward_High: return roll(high);
        default: return 0;
    }
}

int RollCurrency(Currency currency, OutcomeCurrencyAmount amount) {
    switch (currency) {
        // The upper limit is left out, so an average gold reward is 50 to 69 before bonuses.
        case Currency::Gold: return RandomWithRanges(amount, {25, 35}, {50, 70}, {140, 200});
        case Currency::Experience: return RandomWithRanges(amount, {80, 100}, {140, 160}, {375, 425});
        case Currency::AetherMat: return RandomWithRanges(amount, {8, 12}, {14, 20}, {28, 35});
        default: return 0;
    }
}

} // namespace

int EnergyRewards(OutcomeCurrencyAmount amount) {
    const int energy = RandomWithRanges(amount, {20, 30}, {35, 45}, {50, 75});
    if (!SaveLoad::Data().RushMode) return energy;
    return RoundToInt(energy * ProgressionSettings::Instance()->RushModeEnergyRatio);
}

int GetCurrencyRewards(Currency currency, OutcomeCurrencyAmount amount) {
    float reward = RollCurrency(currency, amount);
    // Nothing was rolled, so the depth is not looked up either.
    if (reward == 0) return 0;
    const ProgressionSettings& settings = *ProgressionSettings::Instance();
    // Depths count from 1 and the table from 0. A depth outside the table throws. With an entry of
    // 20, a roll of 60 becomes 72, and a rush ratio of 0.5 would then make it 36.
    reward += reward * settings.CurrencyBonusPerDepth.at(GameplayCoordinator::Instance()->MaxDepth - 1) * 0.01f;
    if (SaveLoad::Data().RushMode) reward *= settings.RushModeCurrencyRatio;
    return RoundToInt(reward);
}

} // namespace Vesk::InventoryConstants
