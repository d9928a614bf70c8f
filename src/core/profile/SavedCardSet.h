// A hero's deck with its pool; also the deck of a run in progress.
#pragma once

#include <string>
#include <vector>

#include "platform/records/Record.h"

namespace Vesk {

// A deck's entry as old versions stored it.
struct SavedCard {
    int CardID = 0;
    int CardCount = 0;
    bool IsUpgraded = false;

    RECORD_FIELDS(SavedCard, CardID, CardCount, IsUpgraded);
};

struct SavedCardSet {
    static constexpr int MinDeckSize = 12;
    static constexpr int MaxDeckSize = 50;
    static constexpr int MaxCopies = 2; // of a common card; any other is listed once
    static constexpr int PoolEditingLevel = 3;

    bool GetIsDeckValid(int characterLevel) const;
    // The hero may edit the pool, and it is not full.
    bool GetIsHybrid(int characterLevel) const;

    int SpriteId = 0; // the card whose art is the deck's icon
    int CardbackID = 0;
    std::string DeckName;
    std::vector<int> DeckListIDs; // one id for each copy
    std::vector<int> PoolListIDs;
    std::vector<int> UpgradedIDs; // one id for each upgraded copy; only in a run

    // Of old versions; the migration empties them.
    std::vector<SavedCard> DeckList;
    std::vector<SavedCard> PoolList;

    RECORD_FIELDS(SavedCardSet, SpriteId, CardbackID, DeckName, DeckListIDs, PoolListIDs, UpgradedIDs, DeckList,
                  PoolList);
};

} // namespace Vesk
