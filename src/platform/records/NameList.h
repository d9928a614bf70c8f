// Takes apart the comma-separated text that the preprocessor makes of a macro's arguments.
#pragma once

#include <algorithm>
#include <string_view>

namespace Platform {

constexpr std::string_view TrimSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Removes the first entry from the list and returns it.
constexpr std::string_view TakeEntry(std::string_view& list, char separator = ',') {
    const std::string_view entry = list.substr(0, list.find(separator));
    list.remove_prefix(std::min(entry.size() + 1, list.size()));
    return TrimSpaces(entry);
}

} // namespace Platform
