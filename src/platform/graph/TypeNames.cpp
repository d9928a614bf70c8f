#include "platform/graph/TypeNames.h"

#include <fmt/format.h>

#include "platform/graph/Format.h"

namespace Platform::TypeNames {
namespace {

constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view SetPrefix = "System.Collections.Generic.HashSet`1[[";
constexpr std::string_view ComparerPrefix = "System.Collections.Generic.GenericEqualityComparer`1[[";
constexpr std::string_view ArgumentStart = "[[";
constexpr std::string_view ArgumentEnd = "]]";
constexpr std::string_view ArraySuffix = "[]";

std::string Joined(std::string_view prefix, std::string_view item, std::string_view suffix) {
    return std::string(prefix).append(item).append(suffix);
}

std::optional<std::string_view> Between(std::string_view prefix, std::string_view type, std::string_view suffix) {
    if (!type.starts_with(prefix)) return std::nullopt;
    type.remove_prefix(prefix.size());
    if (!type.ends_with(suffix)) return std::nullopt;
    type.remove_suffix(suffix.size());
    return type;
}

} // namespace

std::string ArrayOf(std::string_view item) { return Joined("", item, ArraySuffix); }
std::string ListOf(std::string_view item) { return Joined(ListPrefix, item, ArgumentEnd); }
std::string SetOf(std::string_view item) { return Joined(SetPrefix, item, ArgumentEnd); }
std::string ComparerOf(std::string_view item) { return Joined(ComparerPrefix, item, ArgumentEnd); }

std::optional<std::string_view> ItemOfArray(std::string_view type) { return Between("", type, ArraySuffix); }
std::optional<std::string_view> ItemOfList(std::string_view type) { return Between(ListPrefix, type, ArgumentEnd); }
std::optional<std::string_view> ItemOfSet(std::string_view type) { return Between(SetPrefix, type, ArgumentEnd); }

bool IsSystem(std::string_view type) { return type.starts_with("System."); }

std::string WithoutLibraries(std::string_view recordedName) {
    std::string name;
    bool inLibrary = false;
    for (const char letter : recordedName) {
        if (letter == ',' || letter == ']') inLibrary = letter == ',';
        if (!inLibrary) name += letter;
    }
    return name;
}

std::string WithLibraries(std::string_view type, std::string_view ownLibrary) {
    const size_t end = type.find(ArgumentEnd);
    if (end == std::string_view::npos) return std::string(type);
    const bool isSystemArgument = IsSystem(type.substr(type.find(ArgumentStart) + ArgumentStart.size()));
    return fmt::format("{}, {}{}", type.substr(0, end), isSystemArgument ? Nrbf::SystemLibrary : ownLibrary,
                       type.substr(end));
}

} // namespace Platform::TypeNames
