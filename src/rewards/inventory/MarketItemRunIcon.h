// One of the market's bonus items on the navigation bar, with the number held. It shows only while one is.
#pragma once

#include "core/Prelude.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

class MarketItemRunIcon : public Component {
public:
    explicit MarketItemRunIcon(MarketItem itemType) : _ItemType(itemType) {}

    void Refresh();

    void BuildLayout() override;

private:
    Wired<Text> _NumberText;
    MarketItem _ItemType;
};

} // namespace Vesk
