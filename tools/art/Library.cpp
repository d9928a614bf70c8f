/*
 * Loads the icon set and the palettes once and then answers lookups by name. The outlines are kept
 * as views into the loaded text, so that text must be in place before it is indexed and must not
 * change afterwards. A lookup that fails throws with names to choose from.
 */
#include "art/Library.h"

#include <fmt/format.h>

#include <ranges>

#include "art/Toml.h"

namespace Art {
namespace {

constexpr size_t MostSuggestions = 8;

// Finds the last quoted text before the offset: for `"cog": { "body"` and the offset of "body"
// that is `cog`.
std::string_view QuotedBefore(std::string_view text, size_t offset) {
    const size_t close = text.rfind('"', offset - 1);
    const size_t open = text.rfind('"', close - 1);
    return text.substr(open + 1, close - open - 1);
}

} // namespace

Library::Library(const fs::path& project)
    : _IconSet(ReadFile(project / "node_modules/@iconify-json/game-icons/icons.json")) {
    IndexIcons();
    ReadPalettes(project / "content/art/palettes.toml");
}

// Every entry reads "name": { "body": "<path ... d=\"outline\"/>" }. Skimming for that takes a few milliseconds,
// where parsing all six megabytes would be felt on every build.
void Library::IndexIcons() {
    constexpr std::string_view Body = R"("body")";
    constexpr std::string_view Outline = R"( d=\")";
    const std::string_view text = _IconSet;
    for (size_t at = text.find(Body); at != text.npos;) {
        const size_t start = text.find(Outline, at) + Outline.size();
        // The backslash belongs to the escaped quote that closes the outline, so the outline
        // itself ends just before it.
        const size_t end = text.find('\\', start);
        _Outlines[QuotedBefore(text, at)] = text.substr(start, end - start);
        at = text.find(Body, end);
    }
}

void Library::ReadPalettes(const fs::path& file) {
    for (const auto& [name, entry] : ReadToml(file)) {
        // Throws at the palette's own line in the file if a colour is missing or is no string.
        const auto color = [&](std::string_view key) {
            if (auto value = entry.at_path(key).value<std::string>()) return *value;
            throw SourceError({file, entry.source().begin.line}, fmt::format("the palette has no '{}' colour", key));
        };
        _Palettes[std::string(name.str())] = {color("light"), color("dark"), color("glow"), color("ground")};
    }
}

std::string_view Library::OutlineOf(std::string_view icon) const {
    if (const auto found = _Outlines.find(icon); found != _Outlines.end()) return found->second;

    std::vector<std::string> similar;
    // Each part of the name is looked up by itself: "fire-sword" suggests up to eight names with
    // "fire", then up to eight with "sword".
    for (const auto word : icon | std::views::split('-')) {
        const auto matches = IconsContaining({word.begin(), word.end()});
        similar.insert(similar.end(), matches.begin(), matches.begin() + std::min(matches.size(), MostSuggestions));
    }
    throw std::runtime_error(fmt::format("unknown icon '{}' (similar: {})", icon, fmt::join(similar, " ")));
}

const Palette& Library::PaletteNamed(std::string_view name) const {
    // The map's `std::less<>` allows a search by view without building a string.
    if (const auto found = _Palettes.find(name); found != _Palettes.end()) return found->second;
    throw std::runtime_error(
        fmt::format("unknown palette '{}' (there are: {})", name, fmt::join(_Palettes | std::views::keys, " ")));
}

std::vector<std::string> Library::IconsContaining(std::string_view word) const {
    std::vector<std::string> names;
    for (const auto name : _Outlines | std::views::keys) {
        if (name.find(word) != name.npos) names.emplace_back(name);
    }
    return names;
}

} // namespace Art
