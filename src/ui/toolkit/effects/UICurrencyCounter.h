// Keeps the counting number on its node at what the player has of a currency.
#pragma once

#include "core/Prelude.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

class UITextNumberChanger;

class UICurrencyCounter : public Component {
public:
    UICurrencyCounter(Currency currency, bool showRunCurrency)
        : ShowRunCurrency(showRunCurrency), _Currency(currency) {}

    // Shows what this run has gathered rather than what the profile holds.
    bool ShowRunCurrency;

protected:
    void BuildLayout() override;
    void Update() override;

private:
    Wired<UITextNumberChanger> _Text;
    Currency _Currency;
};

} // namespace Vesk
