/*
 * Builds the texts shown for a trinket from its authored data, with the fixed wording looked up
 * through Translate.
 */
#include "rules/items/Trinket.h"

#include "rules/cards/CardData.h"

namespace Vesk {
namespace {

// The detectors that adventures hand out have no stats to list; null for any other trinket.
const char* DetectorTerm(int itemId) {
    switch (itemId) {
        case 40099: return "Adventures/Trinket_EnchantedDetector";
        case 40100: return "Adventures/Trinket_OreDetector";
        case 40101: return "Adventures/Trinket_CaitanDetector";
        default: return nullptr;
    }
}

} // namespace

std::string Trinket::GetItemName() const { return TrinketItemData->ItemName(); }

std::string Trinket::GetItemTypeName() const { return Translate("UI/Item_UI_Trinket"); }

std::string Trinket::GenerateItemStatsText() const {
    // A detector's term replaces the whole description, so bonuses or an active card in its data
    // would not be listed.
    if (const char* term = DetectorTerm(ItemId())) return Translate(term);

    std::string text = DescribeBonuses(TrinketItemData->BonusAttributes);
    if (const CardData* active = TrinketItemData->ActiveEffect) {
        // The line break is added only after bonuses, so a trinket that has nothing but a card
        // does not open with a blank line.
        if (!text.empty()) text += "\n";
        text += Translate("UI/Item_Description_Active") + " " + active->GetDescription();
    }
    return text;
}

std::string Trinket::GenerateCombatOnlyStatsText() const {
    return DescribeBonuses(ShownInCombat(TrinketItemData->BonusAttributes));
}

} // namespace Vesk
