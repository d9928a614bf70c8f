/*
 * Turns a deck into plain text and back. Write sorts the entries of both sections by name and
 * gives their ids in brackets. Read skips chat ahead of the first '#', takes the name and the icon
 * from the next two lines and hands the rest to ReadCards, which parses line by line. AddToDeck
 * and AddToPool apply the limits as cards arrive, so a list that is too long is cut short and
 * earlier lines win.
 */
#include "town/decks/DeckListText.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "core/ExtensionMethods.h"
#include "core/Prelude.h"
#include "engine/text/Unicode.h"

namespace Vesk::DeckListText {
namespace {

// Shared by writer and reader: ids are padded to this width, so 7 becomes 0007, and ParseCardId
// takes exactly this many characters after the bracket. Ids must fit in it.
constexpr int IdDigits = 4;
// A list that is pasted from a conversation may have this many other lines before it.
constexpr int MaxLinesOfChat = 10;

bool CompareName(const Entry& a, const Entry& b) { return Unicode::Compare(a.Name, b.Name) < 0; }

std::string WriteSection(std::string_view titleTerm, std::vector<Entry> entries) {
    std::ranges::stable_sort(entries, CompareName);
    std::string text = fmt::format("#{}#", Unicode::ToUpper(Translate(titleTerm)));
    for (const Entry& entry : entries)
        text += fmt::format("\nx{} ({:0{}}) {}", entry.Count, entry.Id, IdDigits, entry.Name);
    return text;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

// The number must take up the whole field, but for blanks around it and a sign.
std::optional<int> ParseInteger(std::string_view field) {
    constexpr std::string_view blanks = " \t\v\f";
    // In a field of nothing but blanks the search gives npos, which the minimum turns into the
    // field's size. The field ends up empty and from_chars then reports an error.
    field.remove_prefix(std::min(field.find_first_not_of(blanks), field.size()));
    field = field.substr(0, field.find_last_not_of(blanks) + 1);
    // std::from_chars accepts a minus but no plus. The plus is dropped only before a digit, so
    // that "+-5" is still refused.
    if (field.size() > 1 && field[0] == '+' && IsDigit(field[1])) field.remove_prefix(1);

    int value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::optional<int> ParseCardId(std::string_view line) {
    const std::size_t bracket = line.find('(');
    if (bracket == std::string_view::npos) return std::nullopt;
    const std::string_view field = line.substr(bracket + 1, IdDigits);
    return field.size() == IdDigits ? ParseInteger(field) : std::nullopt;
}

std::string ReadName(std::string_view line, int maxLength) {
    Unicode::TakeCharacter(line);
    // Cuts after decoding, so the limit counts characters rather than bytes and no encoded
    // character is split.
    return Unicode::Encode(Unicode::Decode(line).substr(0, maxLength));
}

// A bad icon line is logged and gives 0 instead of failing, so the cards of the list can still be
// imported.
int ReadIcon(std::string_view line) {
    const std::optional<int> id = ParseInteger(line);
    if (!id) Log::Error("The icon of the deck list is not a number.");
    return id.value_or(0);
}

void AddToDeck(std::vector<int>& deck, const SavedCard& card, Rarity rarity) {
    if (rarity != Rarity::Common) return;
    for (int i = 0; i < card.CardCount && std::ssize(deck) < SavedCardSet::MaxDeckSize; ++i) {
        // Counts what the deck already holds, so several lines for the same card share one copy
        // limit.
        if (std::ranges::count(deck, card.CardID) < SavedCardSet::MaxCopies) deck.push_back(card.CardID);
    }
}

// The count on the line plays no part here: a card enters the pool once, and a repeated id is
// ignored. Once the epic limit is reached, further epics are passed over while other cards still
// fit.
void AddToPool(std::vector<int>& pool, int id, const Limits& limits) {
    const auto isEpic = [&](int card) { return limits.RarityOf(card) == Rarity::Epic; };
    if (std::ssize(pool) >= limits.PoolSize || Contains(pool, id)) return;
    if (!isEpic(id) || std::ranges::count_if(pool, isEpic) < limits.Epics) pool.push_back(id);
}

// The first heading opens the deck and the second the pool, whatever they say.
void ReadCards(std::span<const std::string> lines, const Limits& limits, SavedCardSet& set) {
    int headings = 0;
    for (const std::string& line : lines) {
        // Read has already taken off the line with the deck's name, so it does not count as a
        // heading. Cards ahead of the first heading are dropped.
        if (line.starts_with('#')) ++headings;
        const std::optional<SavedCard> card = ParseStringToCard(line);
        const std::optional<Rarity> rarity = card ? limits.RarityOf(card->CardID) : std::nullopt;
        if (!rarity) continue;
        if (headings == 1) AddToDeck(set.DeckListIDs, *card, *rarity);
        if (headings > 1) AddToPool(set.PoolListIDs, card->CardID, limits);
    }
}

} // namespace

std::string Write(Listing listing) {
    return fmt::format("#{}\n{}\n{}\n\n{}\n\n{}", listing.Name, listing.IconId, listing.HeroName,
                       WriteSection("Editor/Editor_Export_StartingDeck", std::move(listing.Deck)),
                       WriteSection("Editor/Editor_Pool", std::move(listing.Pool)));
}

std::optional<SavedCard> ParseStringToCard(std::string_view line) {
    if (!line.starts_with('x')) return std::nullopt;

    const std::optional<int> id = ParseCardId(line);
    // The id is tested first because it proves that the line has a bracket after the 'x', which
    // makes line[1] valid to read.
    if (!id || !IsDigit(line[1])) {
        Log::Error("Clipboard contains invalid lines.");
        return std::nullopt;
    }
    // Just the one digit after the 'x' counts. "x2 (0007) Spark" gives card 7 twice, if MaxCopies
    // allows it, and "x0" is raised to one copy.
    return SavedCard{.CardID = *id, .CardCount = std::clamp(line[1] - '0', 1, SavedCardSet::MaxCopies)};
}

std::optional<SavedCardSet> Read(std::string_view text, const Limits& limits) {
    const std::vector<std::string> allLines = GetLines(text, true);
    std::span lines(allLines);
    for (int skipped = 0; skipped < MaxLinesOfChat && !lines.empty() && !lines[0].starts_with('#'); ++skipped) {
        lines = lines.subspan(1);
    }
    if (lines.size() < 2) return std::nullopt;

    SavedCardSet set{.SpriteId = ReadIcon(lines[1]), .DeckName = ReadName(lines[0], limits.NameLength)};
    ReadCards(lines.subspan(2), limits, set);
    if (set.DeckListIDs.empty() && set.PoolListIDs.empty()) return std::nullopt;
    return set;
}

} // namespace Vesk::DeckListText
