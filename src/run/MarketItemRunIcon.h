// The counter of one market bonus on the navigation bar. It shows only while the run holds some.
#pragma once

#include "core/Prelude.h"
#include "core/enums/TownEnums.h"

namespace Vesk {

class MarketItemRunIcon : public Component {
public:
    explicit MarketItemRunIcon(MarketItem itemType) : _ItemType(itemType) {}

    void Refresh();

protected:
    void BuildLayout() override;

private:
    Wired<Text> _NumberText;
    MarketItem _ItemType;
};

} // namespace Vesk
