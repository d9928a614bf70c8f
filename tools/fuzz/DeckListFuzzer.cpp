// Whatever text is imported, the result is no deck at all, or one with cards that keeps to every limit.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/text/Unicode.h"
#include "town/decks/DeckListText.h"

using namespace Vesk;

namespace {

// Small limits, so that a short input can already reach or pass each of them.
constexpr int NameLength = 20;
constexpr int PoolSize = 5;
constexpr int Epics = 2;

// Ids repeat in fours: 4 and 5 are common, 6 is epic and 7 is unknown. Negative ids must be turned
// away first, since -2 % 4 is -2 and would pass for common.
std::optional<Rarity> RarityOf(int id) {
    if (id < 0 || id % 4 == 3) return std::nullopt;
    return id % 4 == 2 ? Rarity::Epic : Rarity::Common;
}

// Aborts rather than asserts, so the check also holds in builds with NDEBUG, and the fuzzer
// records the input as a crash.
void Require(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Engine::Log::SetPrintedLevel(Engine::LogLevel::Exception);
    const auto set =
        DeckListText::Read({reinterpret_cast<const char*>(data), size}, {RarityOf, NameLength, PoolSize, Epics});
    if (!set) return 0;

    const std::vector<int>& deck = set->DeckListIDs;
    const std::vector<int>& pool = set->PoolListIDs;
    Require(!deck.empty() || !pool.empty());
    Require(Engine::Unicode::Length(set->DeckName) <= NameLength);
    Require(std::ssize(deck) <= SavedCardSet::MaxDeckSize && std::ssize(pool) <= PoolSize);
    Require(std::ranges::count(pool, Rarity::Epic, RarityOf) <= Epics);
    // The sizes were checked above, which keeps this count within a loop short.
    for (const int id : deck)
        Require(RarityOf(id) == Rarity::Common && std::ranges::count(deck, id) <= SavedCardSet::MaxCopies);
    for (const int id : pool) Require(RarityOf(id) && std::ranges::count(pool, id) == 1);
    return 0;
}
