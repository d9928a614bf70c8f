// A deck as plain text, the form in which players pass decks around:
//
//     #Fire
//     12
//     Mira
//
//     #STARTING DECK#
//     x2 (0007) Spark
//
//     #POOL#
//     x1 (0230) Ember
//
// The second line is the card whose art is the deck's icon. The reader goes by the ids alone, so a list may come from
// a game in another language.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums/CardEnums.h"
#include "core/profile/SavedCardSet.h"

namespace Vesk::DeckListText {

struct Entry {
    int Id = 0;
    int Count = 0;
    std::string Name;
};

struct Listing {
    std::string Name;
    int IconId = 0;
    std::string HeroName;
    std::vector<Entry> Deck;
    std::vector<Entry> Pool;
};

// What the player who reads a list may have.
struct Limits {
    // Nothing for a card that is not on offer.
    std::function<std::optional<Rarity>(int id)> RarityOf;
    int NameLength = 0;
    int PoolSize = 0;
    int Epics = 0;
};

std::string Write(Listing listing);
// Skips whatever it cannot use. Gives nothing when it could use no card at all.
std::optional<SavedCardSet> Read(std::string_view text, const Limits& limits);
// Nothing for a line that is no card line; one that begins like one is logged.
std::optional<SavedCard> ParseStringToCard(std::string_view line);

} // namespace Vesk::DeckListText
