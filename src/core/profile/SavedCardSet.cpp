/*
 * Checks a hero's deck and pool against the limits that hold at the hero's level.
 */
#include "core/profile/SavedCardSet.h"

#include <algorithm>

#include "core/ResourcesManager.h"
#include "core/settings/ProgressionSettings.h"
#include "rules/cards/CardData.h"

namespace Vesk {
namespace {

bool IsEpic(int cardId) {
    // An id without a card counts as not epic.
    const CardData* card = ResourcesManager::Instance()->FindCard(cardId);
    return card && card->Rarity == Rarity::Epic;
}

} // namespace

bool SavedCardSet::GetIsDeckValid(int characterLevel) const {
    // At level 1 even an empty deck passes.
    if (characterLevel == 1) return true;

    const ProgressionSettings& progression = *ProgressionSettings::Instance();
    if (std::ssize(DeckListIDs) < MinDeckSize || std::ssize(DeckListIDs) > MaxDeckSize) return false;
    if (std::ssize(PoolListIDs) > progression.CurrentPoolSize()) return false;
    // Below level 3 the epics go uncounted; from there on, a pool with exactly the allowed number
    // still passes.
    return characterLevel < PoolEditingLevel ||
           std::ranges::count_if(PoolListIDs, IsEpic) <= progression.CurrentEpicCount();
}

bool SavedCardSet::GetIsHybrid(int characterLevel) const {
    return characterLevel >= PoolEditingLevel &&
           std::ssize(PoolListIDs) < ProgressionSettings::Instance()->CurrentPoolSize();
}

} // namespace Vesk
