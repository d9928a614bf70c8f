// Turns the size of a reward into a random amount of energy or currency.
#pragma once

#include "rules/items/ItemEnums.h"

namespace Vesk::InventoryConstants {

int EnergyRewards(OutcomeCurrencyAmount amount);
// Grows with the run's depth, and shrinks in rush mode.
int GetCurrencyRewards(Currency currency, OutcomeCurrencyAmount amount);

} // namespace Vesk::InventoryConstants
