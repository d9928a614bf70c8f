// A record lists its fields once, and that list serves the profile file, JSON and TOML:
//
//     struct Quest {
//         int MaxProgress = 1;
//         int Reward = 0;
//
//         RECORD_FIELDS(Quest, MaxProgress, Reward);
//     };
//
// Records are values, so the compiler's own copy is a deep one. The list stands in a public section; it may name
// private and inherited members, and what it leaves out is neither stored nor read.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/records/NameList.h"

#define RECORD_FIELDS(Type, ...)                                   \
    template <class Visitor>                                       \
    void VisitFields(Visitor&& visitor) {                          \
        ::Platform::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
    }                                                              \
    template <class Visitor>                                       \
    void VisitFields(Visitor&& visitor) const {                    \
        ::Platform::VisitEach(visitor, #__VA_ARGS__, __VA_ARGS__); \
    }                                                              \
    static constexpr std::string_view RecordName = #Type

namespace Platform {

// Calls `visitor(name, field)` for each field in turn.
template <class Visitor, class... Fields>
void VisitEach(Visitor& visitor, std::string_view names, Fields&... fields) {
    (visitor(TakeEntry(names), fields), ...);
}

template <class T>
concept Record = requires { T::RecordName; };

// A vector that the profile file stores as an array, where it stores a plain vector as a list.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

// An array that holds Size entries when fresh, such as one for each member of an enumeration. A file may hold more,
// and keeps them all; where it holds fewer, the fresh entries after them stay.
template <class T, size_t Size>
struct SizedArray : Array<T> {
    static constexpr size_t FreshSize = Size;

    SizedArray() : Array<T>(Size) {}
    // The entries given, then fresh ones up to Size.
    SizedArray(std::initializer_list<T> items) : Array<T>(items) {
        if (this->size() < Size) this->resize(Size);
    }
};

// The shapes that readers and writers of records tell apart.
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

template <class T>
concept Vector = std::is_base_of_v<std::vector<typename T::value_type>, T>;

template <class T>
concept Sized = Vector<T> && requires { T::FreshSize; };

template <class T>
concept FixedArray = std::is_same_v<T, std::array<typename T::value_type, sizeof(T) / sizeof(typename T::value_type)>>;

} // namespace Platform
