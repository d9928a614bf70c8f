/*
 * Checks prices against the balances in the loaded profile and deducts them there. The change is
 * made in memory alone, so a caller that pays has to save the profile afterwards.
 */
#include "town/Purse.h"

#include "core/profile/SaveLoad.h"
#include "ui/toolkit/theme/Style.h"

namespace Vesk {

bool CanAfford(int price, Currency currency) { return SaveLoad::Data().Currencies[Index(currency)] >= price; }

bool TryPay(int price, Currency currency) {
    if (!CanAfford(price, currency)) return false;
    SaveLoad::Data().Currencies[Index(currency)] -= price;
    return true;
}

void ShowPrice(Text& text, int price, Currency currency) {
    text.SetText(std::to_string(price));
    text.Color = CanAfford(price, currency) ? Color::White() : Colors::Bad;
}

} // namespace Vesk
