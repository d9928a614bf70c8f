// Paying for what the town sells.
#pragma once

#include "core/Prelude.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

bool CanAfford(int price, Currency currency = Currency::Gold);
// Takes the price from the profile, or refuses and takes nothing.
[[nodiscard]] bool TryPay(int price, Currency currency = Currency::Gold);
// Writes a price, in the warning colour while it is out of reach.
void ShowPrice(Text& text, int price, Currency currency = Currency::Gold);

} // namespace Vesk
