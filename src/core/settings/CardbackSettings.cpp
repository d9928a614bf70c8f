/*
 * Judges from the saved profile whether a card back is earned, and words the condition for the
 * player. Both go through one mapping from condition to area, so a condition about an area needs a
 * case there to work in either. Rows are found by a linear search on their id.
 */
#include "core/settings/CardbackSettings.h"

#include "core/ExtensionMethods.h"
#include "core/profile/SaveLoad.h"

namespace Vesk {
namespace {

constexpr int IdolsForShrineVictory = 3;

// None for a condition that asks for no area.
AreaType AreaToDefeat(CardBackUnlockCondition condition) {
    switch (condition) {
        case CardBackUnlockCondition::Area1A: return AreaType::MushroomForest;
        case CardBackUnlockCondition::Area2A: return AreaType::MonsterPrairie;
        case CardBackUnlockCondition::Area3A: return AreaType::FetidMarsh;
        case CardBackUnlockCondition::Area1B: return AreaType::BatteredRamparts;
        case CardBackUnlockCondition::Area2B: return AreaType::CrystalValley;
        case CardBackUnlockCondition::Area4A: return AreaType::TheVortex;
        default: return AreaType::None;
    }
}

} // namespace

bool CardbackData::Unlocked() const {
    const SaveData& profile = SaveLoad::Data();
    switch (UnlockCondition) {
        case CardBackUnlockCondition::Default:
        case CardBackUnlockCondition::Free: return true;
        case CardBackUnlockCondition::Purchased: return Contains(profile.PurchasedCardbacks, ID);
        // The saved record must reach 3: a best of 2 stays locked.
        case CardBackUnlockCondition::ShrineVictory: return profile.MaxShrineVictory >= IdolsForShrineVictory;
        default: return HasAnyFlag(profile.DefeatedAreas, AreaToDefeat(UnlockCondition));
    }
}

std::string CardbackData::UnlockDescription() const {
    // Tested first because the shrine condition maps to no area and would otherwise come back
    // empty.
    if (UnlockCondition == CardBackUnlockCondition::ShrineVictory)
        return Translate("Editor/Cardback_UnlockCondition_Shrine");
    const AreaType area = AreaToDefeat(UnlockCondition);
    if (area == AreaType::None) return {};
    return Translate("Editor/Cardback_UnlockCondition_Area", Translate(Format("UI/Map_{0}", area)));
}

const CardbackData* CardbackSettings::GetCardbackData(int id) const {
    // The result points into the vector, so it is valid only until the table is resized or
    // reloaded. If two rows share an id, the first wins.
    const auto found = std::ranges::find(CardbackData, id, &Vesk::CardbackData::ID);
    return found != CardbackData.end() ? &*found : nullptr;
}

} // namespace Vesk
