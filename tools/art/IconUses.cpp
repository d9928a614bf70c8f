/*
 * Collects pairs of icon and palette together with the file and line that ask for them. Code is
 * searched as text, while TOML is parsed and walked from the root.
 */
#include "art/IconUses.h"

#include <regex>

#include "art/Toml.h"

namespace Art {
namespace {

bool IsInComment(std::string_view code, size_t offset) {
    // On the first line `rfind` gives `npos`, and adding 1 wraps it to 0, the start of the text.
    const size_t lineStart = code.rfind('\n', offset) + 1;
    return code.substr(lineStart, offset - lineStart).find("//") != code.npos;
}

// Elements of an array keep the array's key, while a table's children go by their own. A table
// that yields a pair is still searched further down.
void Collect(const toml::node& node, std::string_view key, const fs::path& file, std::vector<IconUse>& uses) {
    if (const auto* array = node.as_array()) {
        for (const auto& element : *array) Collect(element, key, file, uses);
    } else if (const auto* table = node.as_table()) {
        const auto* icon = table->get_as<std::string>("icon");
        const auto* palette = table->get_as<std::string>("palette");
        if (icon && palette) uses.push_back({**icon, **palette, {file, icon->source().begin.line}, std::string(key)});
        for (const auto& [childKey, child] : *table) Collect(child, childKey.str(), file, uses);
    }
}

} // namespace

std::vector<IconUse> IconUsesInCode(const fs::path& file) {
    static const std::regex call(R"re(\bIcon\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\))re");
    const std::string code = ReadFile(file);
    std::vector<IconUse> uses;
    // The pattern is slow, so it is only tried where a plain search says that it may match.
    for (size_t at = code.find("Icon(", 1); at != code.npos; at = code.find("Icon(", at + 1)) {
        // The match must start exactly here, and `\b` may look at the character before, which is
        // why the search begins at 1.
        constexpr auto RightHere = std::regex_constants::match_continuous | std::regex_constants::match_prev_avail;
        std::cmatch match;
        if (std::regex_search(code.c_str() + at, code.c_str() + code.size(), match, call, RightHere) &&
            !IsInComment(code, at)) {
            uses.push_back({match[1], match[2], {file, LineAt(code, at)}});
        }
    }
    return uses;
}

std::vector<IconUse> IconUsesInToml(const fs::path& file) {
    std::vector<IconUse> uses;
    // Files that never mention a palette are spared the parsing.
    if (ReadFile(file).find("palette") != std::string::npos) Collect(ReadToml(file), "", file, uses);
    return uses;
}

} // namespace Art
