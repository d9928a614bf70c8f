// A change to one stat, as heroes, their levels and items carry it.
#pragma once

#include <string>

#include "core/enums/Enums.h"

namespace Vesk {

struct BonusAttribute {
    bool IsPercentBased = false;
    float ExactValue = 0;
    Vesk::AttributeType AttributeType = Vesk::AttributeType::COUNT; // COUNT stands for no bonus at all.

    int BonusValue() const;
    std::string GetValueString(bool isItem) const;
};

struct BonusAttributeForEquipmentTiers : BonusAttribute {
    bool IsScalable = false; // Grows with the equipment's upgrade level.

    int GetScaledBonusValue(int levels) const;
};

} // namespace Vesk
