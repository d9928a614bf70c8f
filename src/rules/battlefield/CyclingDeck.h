// The deck of a weather or an idol. It is dealt in passes: each pass ends with a reshuffle, and a card that is marked
// Removed is dealt only once.
#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Vesk {

class CardData;

class CyclingDeck {
public:
    // The weather's climax comes neither among the first two cards nor last.
    static CyclingDeck ForWeather(const std::vector<CardData*>& cardSet, SeededRandom& random);
    // Only the cards of this depth. The Epic one comes among the last four, the Removed ones among the first three.
    static CyclingDeck ForIdol(const std::vector<CardData*>& cardSet, int depth, SeededRandom& random);

    // None once the deck has run out.
    CardPtr Deal(SeededRandom& random);
    const std::vector<CardPtr>& Cards() const { return _Cards; }

private:
    int Size() const { return int(_Cards.size()); }
    void Insert(int index, CardPtr card);

    std::vector<CardPtr> _Cards;
    size_t _CurrentCardIndex = 0;
};

} // namespace Vesk
