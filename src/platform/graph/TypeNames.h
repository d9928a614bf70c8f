// The names that an object graph gives to types. In a Value they carry no library names, so they compare equal
// whichever version wrote the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::TypeNames {

constexpr std::string_view Of(bool) { return "System.Boolean"; }
constexpr std::string_view Of(int32_t) { return "System.Int32"; }
constexpr std::string_view Of(int64_t) { return "System.Int64"; }
constexpr std::string_view Of(float) { return "System.Single"; }
constexpr std::string_view Of(double) { return "System.Double"; }

constexpr std::string_view String = "System.String";
constexpr std::string_view Of(const std::string&) { return String; }

constexpr std::string_view Object = "System.Object";

std::string ArrayOf(std::string_view item);
std::string ListOf(std::string_view item);
std::string SetOf(std::string_view item);
std::string ComparerOf(std::string_view item);

// The type of the items; nothing for a type of another form.
std::optional<std::string_view> ItemOfArray(std::string_view type);
std::optional<std::string_view> ItemOfList(std::string_view type);
std::optional<std::string_view> ItemOfSet(std::string_view type);

// Whether the type is one of the format's own.
bool IsSystem(std::string_view type);

// In a file, the argument of a generic type is followed by its library.
std::string WithoutLibraries(std::string_view recordedName);
std::string WithLibraries(std::string_view type, std::string_view ownLibrary);

} // namespace Platform::TypeNames
