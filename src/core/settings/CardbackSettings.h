// The pictures that a deck can wear on the back of its cards, and how each is earned.
#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "core/content/Asset.h"
#include "core/enums/Enum.h"
#include "engine/assets/Sprite.h"

namespace Vesk {

// Free, like Default, asks for nothing. Any number without a member here never unlocks.
NAMED_ENUM(CardBackUnlockCondition, Default = 0, Area1A = 1, Area2A = 2, Area3A = 3, Purchased = 4, Free = 5,
           Area1B = 6, Area2B = 7, Area4A = 8, ShrineVictory = 9);

struct CardbackData {
    bool Unlocked() const;
    // How to earn it; empty for one that is free or bought.
    std::string UnlockDescription() const;

    int ID = 0;
    Sprite Image;
    CardBackUnlockCondition UnlockCondition = CardBackUnlockCondition::Purchased;
    int GoldCost = 5000;
    int AetherCost = 1000;

    RECORD_FIELDS(CardbackData, ID, Image, UnlockCondition, GoldCost, AetherCost);
};

struct CardbackSettings : Asset {
    static CardbackSettings* Instance();

    // Null for an unknown id.
    const Vesk::CardbackData* GetCardbackData(int id) const;

    std::vector<Vesk::CardbackData> CardbackData;

    RECORD_FIELDS(CardbackSettings, CardbackData);
};

} // namespace Vesk
