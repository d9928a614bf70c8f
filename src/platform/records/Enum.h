// Enumerations that know their members' names. One declaration gives both the stored numbers and the names that
// content files, localisation keys and the log use:
//
//     NAMED_ENUM(Suit, NONE = 0, Hearts = 1, Spades = 2, COUNT = 3);
//     NAMED_FLAGS(Sides, None = 0, Left = 2, Right = 4);
//
// Numbers are decimal literals; a member without one follows the member before it.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define DESCRIBE_ENUM_(Type, members, isBitSet)                             \
    [[maybe_unused]] inline const ::Platform::EnumTable& TableOf(Type) {    \
        static const ::Platform::EnumTable table(#Type, members, isBitSet); \
        return table;                                                       \
    }

#define NAMED_ENUM(Type, ...)                 \
    enum class Type : int { __VA_ARGS__ };    \
    DESCRIBE_ENUM_(Type, #__VA_ARGS__, false) \
    static_assert(true)

// A bit set: a value is any combination of the members.
#define NAMED_FLAGS(Type, ...)                                                 \
    enum class Type : int { __VA_ARGS__ };                                     \
    DESCRIBE_ENUM_(Type, #__VA_ARGS__, true)                                   \
    constexpr Type operator|(Type a, Type b) { return Type(int(a) | int(b)); } \
    constexpr Type operator&(Type a, Type b) { return Type(int(a) & int(b)); } \
    constexpr Type operator^(Type a, Type b) { return Type(int(a) ^ int(b)); } \
    constexpr Type operator~(Type a) { return Type(~int(a)); }                 \
    constexpr Type& operator|=(Type& a, Type b) { return a = a | b; }          \
    constexpr Type& operator&=(Type& a, Type b) { return a = a & b; }          \
    constexpr Type& operator^=(Type& a, Type b) { return a = a ^ b; }          \
    static_assert(true)

namespace Platform {

// The members of one enumeration, in the order of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view Name;
        int Number;
    };

    EnumTable(std::string_view typeName, std::string_view declaration, bool isBitSet);

    std::string NameOf(int number) const;
    std::optional<int> NumberOf(std::string_view name) const;

    std::string_view TypeName;
    bool IsBitSet;
    std::vector<Member> Members; // without COUNT, which is a size and no member
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { TableOf(value); };

template <class E>
concept BitSet = NamedEnum<E> && requires(E value) { value | value; };

// The member's name. A combination of flags reads "A, B"; a number that no member has reads as that number.
template <NamedEnum E>
std::string NameOf(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto number = TableOf(E{}).NumberOf(name);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

// Every member but COUNT, in the order of the declaration.
template <NamedEnum E>
std::vector<E> MembersOf() {
    std::vector<E> members;
    for (const auto& member : TableOf(E{}).Members) members.push_back(static_cast<E>(member.Number));
    return members;
}

// The member's number: its row in the tables that the enumeration indexes.
template <class E>
    requires std::is_enum_v<E>
constexpr int Index(E value) {
    return static_cast<int>(value);
}

// How many rows a table indexed by the enumeration has.
template <class E>
constexpr int CountOf = Index(E::COUNT);

// True when every bit of `flags` is in the set, and so always for the empty member.
template <BitSet E>
constexpr bool HasFlag(E set, E flags) {
    return (set & flags) == flags;
}

template <BitSet E>
constexpr bool HasAnyFlag(E set, E flags) {
    return (set & flags) != E{};
}

// True when the value equals one of the others: `IsAnyOf(type, CardType::Spell, CardType::Strike)`.
template <class E, std::same_as<E>... Others>
constexpr bool IsAnyOf(E value, Others... others) {
    return ((value == others) || ...);
}

} // namespace Platform

template <Platform::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string> {
    auto format(E value, auto& context) const {
        return fmt::formatter<std::string>::format(Platform::NameOf(value), context);
    }
};
