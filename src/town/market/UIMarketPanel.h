// The market, which sells bonuses for the next run.
#pragma once

#include "core/Singleton.h"

namespace Vesk {

class UIMarketPanel : public Singleton<UIMarketPanel> {
public:
    // Draws a new offer (MarketOffer.cpp). The caller saves the profile.
    static void RerollMarketItems();
};

} // namespace Vesk
