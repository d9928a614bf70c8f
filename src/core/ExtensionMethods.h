// Small questions about the game's enumerations, texts and lists, asked from everywhere.
#pragma once

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "core/enums/CardEnums.h"
#include "core/enums/CombatantEnums.h"
#include "core/enums/WorldEnums.h"

namespace Vesk {
// Inline, so that `IsAllied(a, b)` and `ExtensionMethods::IsAllied(a, b)` are the same call.
inline namespace ExtensionMethods {

constexpr bool IsNPC(Faction faction) { return faction != Faction::Player; }

// Monsters are one side, and everyone else is the other.
constexpr bool IsAllied(Faction myFaction, Faction otherFaction) {
    return (myFaction == Faction::Monster) == (otherFaction == Faction::Monster);
}

// NONE for what is no hero.
PlayableCharacter ToCharacter(CardOrigin origin);
CardOrigin ToOrigin(PlayableCharacter character);
// The hero's name.
std::string GetDescription(PlayableCharacter character);

// The depth of a run that ends in the Vortex.
constexpr int DeepestDepth = 4;

// The area's difficulty from 1 to 4; 0 for anything but a single area.
int GetLevel(AreaType area);
// The area's row in per-area tables; -1 for anything but a single area.
int GetIndex(AreaType area);
// The idol's row in per-idol tables; 0, which is Whiteflame's, for anything but a single idol.
int GetIndex(IdolType idol);
// How likely a tool of that rarity is to be created.
int GetToolWeight(Rarity rarity);

bool IsNullOrWhitespace(std::string_view text);
// Nothing contains the empty text.
bool ContainsFast(std::string_view text, std::string_view stringToSearch);
std::vector<std::string> GetLines(std::string_view text, bool removeEmptyLines = false);

template <std::ranges::range List, class T>
bool Contains(const List& list, const T& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

template <class T>
void AddOnce(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (!Contains(list, value)) list.push_back(value);
}

// Draws once for each element but the first, from the back of the list to its front.
template <class List>
void Shuffle(List& list, SeededRandom& random) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[random.Next(n)], list[n - 1]);
}

template <class List>
void Shuffle(List& list) {
    Shuffle(list, Random::Stream());
}

// The earliest element with the smallest key. The list must not be empty.
template <class List, class Key, class Less = std::ranges::less>
auto MinBy(const List& list, Key key, Less less = {}) {
    if (std::ranges::empty(list)) throw std::invalid_argument("Sequence contains no elements");
    return *std::ranges::min_element(list, less, key);
}

// The earliest element with the largest key.
template <class List, class Key>
auto MaxBy(const List& list, Key key) {
    return MinBy(list, key, std::ranges::greater{});
}

} // namespace ExtensionMethods
} // namespace Vesk
