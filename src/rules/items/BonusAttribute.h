// A change to one stat, as heroes, their levels and items carry it.
#pragma once

#include <string>
#include <vector>

#include "core/enums/Enums.h"

namespace Vesk {

class ContentValue;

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

// A line for each bonus, as an item lists them.
std::string DescribeBonuses(const std::vector<BonusAttribute>& bonuses);
// Those that are worth a reminder during a fight.
std::vector<BonusAttribute> ShownInCombat(std::vector<BonusAttribute> bonuses);

// Written as a table by stat: `{ Health = 5, Mana = "10%" }`.
void ReadContent(const ContentValue& value, std::vector<BonusAttribute>& bonuses);

} // namespace Vesk
