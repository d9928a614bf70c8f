/*
 * Converts between enumerations that number the same things differently, and splits and tests
 * text. Heroes are mapped by a fixed offset, while areas and idols are single-bit flags turned
 * into table rows by RowOfFlag. Each lookup has a fallback for values outside its range, so
 * callers get NONE, 0 or -1 instead of a bad index.
 */
#include "core/ExtensionMethods.h"

#include <array>
#include <bit>

namespace Vesk {
inline namespace ExtensionMethods {
namespace {

// Holds for every hero only while both enumerations list the heroes in the same unbroken order.
constexpr int HeroOriginOffset = Index(CardOrigin::Zozuzo) - Index(PlayableCharacter::Zozuzo);

bool IsHeroNumber(int number) {
    return number >= Index(PlayableCharacter::Zozuzo) && number < CountOf<PlayableCharacter>;
}

// The first flag of a set is 2, so a flag's row is its bit less one.
std::optional<int> RowOfFlag(int flag, int rows) {
    const auto bits = static_cast<unsigned>(flag);
    const int row = std::countr_zero(bits) - 1;
    // Flag 4 has its bit at position 2 and gives row 1. Flag 1 would give row -1, and 0 and 6 are
    // not single bits, so all three give nullopt.
    return std::has_single_bit(bits) && row >= 0 && row < rows ? std::optional(row) : std::nullopt;
}

} // namespace

PlayableCharacter ToCharacter(CardOrigin origin) {
    const int number = Index(origin) - HeroOriginOffset;
    return IsHeroNumber(number) ? PlayableCharacter(number) : PlayableCharacter::NONE;
}

CardOrigin ToOrigin(PlayableCharacter character) {
    return IsHeroNumber(Index(character)) ? CardOrigin(Index(character) + HeroOriginOffset) : CardOrigin::NONE;
}

std::string GetDescription(PlayableCharacter character) { return Translate(Format("Characters/{0}_Name", character)); }

int GetLevel(AreaType area) {
    // Indexed by GetIndex: flag 16 is row 3, which has level 1.
    constexpr std::array<int, AreaCount> Levels{1, 2, 3, 1, 2, 4};
    const int index = GetIndex(area);
    return index >= 0 ? Levels[index] : 0;
}

int GetIndex(AreaType area) { return RowOfFlag(Index(area), AreaCount).value_or(-1); }

int GetIndex(IdolType idol) { return RowOfFlag(Index(idol), IdolCount).value_or(0); }

int GetToolWeight(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return 10;
        case Rarity::Rare: return 5;
        case Rarity::Epic: return 3;
        default: return 0;
    }
}

bool IsNullOrWhitespace(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

bool ContainsFast(std::string_view text, std::string_view stringToSearch) {
    return !stringToSearch.empty() && text.find(stringToSearch) != std::string_view::npos;
}

std::vector<std::string> GetLines(std::string_view text, bool removeEmptyLines) {
    std::vector<std::string> lines;
    while (true) {
        const size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!line.empty() || !removeEmptyLines) lines.emplace_back(line);
        if (end == std::string_view::npos) return lines;
        // Skips "\r\n" as one break, so it yields no extra empty line. Text that ends in a break
        // still gives a last empty line unless empty lines are removed.
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
}

} // namespace ExtensionMethods
} // namespace Vesk
