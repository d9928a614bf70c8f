// The kinds of items, the slots they go into, and the sizes of rewards.
#pragma once

#include "core/enums/Enums.h"

namespace Vesk {

NAMED_ENUM(ItemType, Outfit = 1, Weapon = 2, Accessory = 3, Trinket = 4);
NAMED_ENUM(ItemSlot, NONE = 0, Outfit = 1, Weapon = 2, Accessory1 = 3, Accessory2 = 4, COUNT = 5);
NAMED_ENUM(ItemRarity, Misc = 0, Normal = 1, Rare = 2, Unique = 3);
NAMED_ENUM(ItemUnlockMethod, StartingItem = 0, Random = 1, Special = 2);
NAMED_ENUM(OutcomeCurrencyAmount, None = 0, Reward_Low = 1, Reward_Average = 2, Reward_High = 3);

} // namespace Vesk
