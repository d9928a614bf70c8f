/*
 * Gathers the attribute bonuses that the loaded content can hand out, so that tests can search or
 * sum them. Bonuses are first grouped by item id, then flattened into one list together with those
 * of the heroes. Nothing is cached, so each call walks the catalogue again.
 */
#include "content/ContentCheck.h"

#include "rules/combatants/PlayerStatBlock.h"
#include "rules/items/Trinket.h"

using namespace Vesk;

// Equipment appends tier by tier to one list, so which tier a bonus came from is lost. Equipment
// without tiers gets no entry at all, whereas a trinket without bonuses gets an empty one.
std::map<int, std::vector<BonusAttribute>> ContentCheck::BonusesByItem() {
    std::map<int, std::vector<BonusAttribute>> bonuses;
    for (const auto& [id, trinket] : Catalogue().TrinketData) bonuses[id] = trinket->BonusAttributes;
    for (const auto& [id, equipment] : Catalogue().EquipmentData) {
        for (const EquipmentItemDataTier& tier : equipment->BonusTiers) {
            std::ranges::copy(tier.BonusAttributes, std::back_inserter(bonuses[id]));
        }
    }
    return bonuses;
}

// Duplicates stay in the list, since a caller that sums the values needs each of them.
std::vector<BonusAttribute> ContentCheck::EveryBonus() {
    std::vector<BonusAttribute> bonuses;
    const auto add = [&](const auto& more) { bonuses.insert(bonuses.end(), more.begin(), more.end()); };
    for (const auto& [id, ofItem] : BonusesByItem()) add(ofItem);
    for (const auto& [character, hero] : Catalogue().HeroData) {
        add(hero->StartingAttributes);
        add(hero->LevelBonusAttributes);
    }
    return bonuses;
}
