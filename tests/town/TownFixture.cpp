/*
 * Takes the screenshots of a screen at the large and then the small interface size, and leaves the
 * profile on the small one.
 */
#include "TownFixture.h"

#include "ui/toolkit/effects/Scalers.h"

using namespace Vesk;

void TownFixture::Look(const std::string& name) {
    for (const bool isLarge : {true, false}) {
        Profile().UseMobileUI = isLarge;
        for (const auto& scaler : World::Root().GetAllInChildren<ScalingChangerPerPlatform>()) scaler->RefreshSize();
        Step();
        Screenshot(isLarge ? name + "-large" : name);
    }
}
