// The attribute table: how each of a combatant's stats is shown and worded.
#pragma once

#include <string>

#include "core/content/Asset.h"
#include "core/enums/AttributeType.h"
#include "core/enums/EnumArray.h"

namespace Vesk {

// When a value of 0 or more is written with a plus sign.
NAMED_ENUM(ShowPlusMinus, AlwaysShow = 0, ShowOnItems = 1, NeverShow = 2);

// When the inventory lists the attribute.
NAMED_ENUM(AttributeCategory, NeverShow = 0, ShowModified = 1, AlwaysShow = 2);

struct AttributeData {
    bool IsBaseStat = false;
    bool IsPercentStat = false;
    ShowPlusMinus PlusMinusMode = ShowPlusMinus::ShowOnItems;
    AttributeCategory Category = AttributeCategory::AlwaysShow;
    bool IsShownInCombat = false;

    RECORD_FIELDS(AttributeData, IsBaseStat, IsPercentStat, PlusMinusMode, Category, IsShownInCombat);
};

struct AttributeSettings : Asset {
    static AttributeSettings* Instance();

    bool IsPercentStat(AttributeType type) const { return AttributeData[type].IsPercentStat; }
    bool IsBaseStat(AttributeType type) const { return AttributeData[type].IsBaseStat; }
    bool IsShownInCombat(AttributeType type) const { return AttributeData[type].IsShownInCombat; }
    ShowPlusMinus IsPlusOrMinusStat(AttributeType type) const { return AttributeData[type].PlusMinusMode; }
    AttributeCategory GetAttributeCategory(AttributeType type) const { return AttributeData[type].Category; }

    // The attribute's description, with the value in it.
    std::string GetAttributeString(AttributeType type, int value, bool isItem) const;

    EnumArray<AttributeType, Vesk::AttributeData> AttributeData;

    RECORD_FIELDS(AttributeSettings, AttributeData);
};

} // namespace Vesk
