/*
 * Finds texts by term and language in two layers: overrides set while running, which win, and the
 * TOML files of the content folder, read once at first use. Localization::Find tries both layers
 * in the wanted language, then in the default one; Translate builds on it, and FormatList fills in
 * the values. A reset of the world clears the language, the overrides and the event, but keeps the
 * texts from the files.
 */
#include "engine/localization/Localization.h"

#include <toml++/toml.h>

#include <charconv>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/AssetFolders.h"
#include "engine/base/Log.h"
#include "engine/base/Reset.h"

namespace Engine {
namespace {

// Together with std::equal_to<>, this lets a string_view be looked up without building a string.
struct TermHash : std::hash<std::string_view> {
    using is_transparent = void;
};

using Terms = std::unordered_map<std::string, std::string, TermHash, std::equal_to<>>;
using TermsByLanguage = std::map<std::string, Terms, std::less<>>;

struct State {
    std::string Language{Localization::DefaultLanguage};
    TermsByLanguage Overrides;
    Event<> LanguageChanged;
} state;

const ResetWithWorld resetLanguage([] { state = {}; });

// Sorting makes the reading order the same on every machine, which decides the winner when two
// files hold the same term. A folder that cannot be opened gives an empty set.
std::set<std::filesystem::path> SortedEntries(const std::filesystem::path& folder) {
    std::error_code absent;
    const std::filesystem::directory_iterator entries(folder, absent);
    return {begin(entries), end(entries)};
}

// The file is parsed whole before the loop, so a syntax error leaves out all its terms, while the
// other files are still read.
void ReadTerms(const std::filesystem::path& file, Terms& terms) {
    try {
        for (const auto& [term, value] : toml::parse_file(file.string())) {
            const auto text = value.value_exact<std::string>();
            if (!text) {
                Log::Error("{}:{}: the term {} is not a text", file.string(), value.source().begin.line, term.str());
            } else if (!terms.emplace(term.str(), *text).second) {
                // The text read first stays, and it may come from an earlier file of the same
                // language.
                Log::Warning("{}:{}: the term {} is written twice", file.string(), value.source().begin.line,
                             term.str());
            }
        }
    } catch (const toml::parse_error& error) {
        Log::Error("{}:{}: {}", file.string(), error.source().begin.line, error.description());
    }
}

const TermsByLanguage& AuthoredTerms() {
    static const TermsByLanguage authored = [] {
        TermsByLanguage languages;
        for (const auto& folder : SortedEntries(AssetFolders::Content() / "text")) {
            for (const auto& file : SortedEntries(folder)) {
                // A language comes into being with its first .toml file, so an empty folder does
                // not add one.
                if (file.extension() == ".toml") ReadTerms(file, languages[folder.filename().string()]);
            }
        }
        return languages;
    }();
    return authored;
}

const std::string* FindIn(const TermsByLanguage& languages, std::string_view language, std::string_view term) {
    const auto terms = languages.find(language);
    if (terms == languages.end()) return nullptr;
    const auto text = terms->second.find(term);
    return text == terms->second.end() ? nullptr : &text->second;
}

} // namespace

namespace Localization {

std::vector<std::string> Languages() {
    // The default language is listed even when it has no texts at all. The set sorts the names and
    // drops those found in both layers.
    std::set<std::string> names{std::string(DefaultLanguage)};
    for (const auto& [name, terms] : AuthoredTerms()) names.insert(name);
    for (const auto& [name, terms] : state.Overrides) names.insert(name);
    return {names.begin(), names.end()};
}

const std::string& CurrentLanguage() { return state.Language; }

void SetLanguage(std::string_view language) {
    if (language == state.Language || std::ranges::count(Languages(), language) == 0) return;
    // Set before the event, so that listeners already get texts in the new language.
    state.Language = language;
    state.LanguageChanged.Invoke();
}

Event<>& LanguageChangedEvent() { return state.LanguageChanged; }

const std::string* Find(std::string_view term, std::string_view language) {
    if (language.empty()) language = state.Language;
    if (const auto* text = FindIn(state.Overrides, language, term)) return text;
    if (const auto* text = FindIn(AuthoredTerms(), language, term)) return text;
    // Goes one level deep at most, since the second call asks for the default language itself.
    return language == DefaultLanguage ? nullptr : Find(term, DefaultLanguage);
}

void SetTerm(std::string term, std::string text, std::string_view language) {
    // A new language name is created here, and SetLanguage accepts it from then on.
    // LanguageChanged is not raised, so texts already on show stay as they are.
    state.Overrides[std::string(language)][std::move(term)] = std::move(text);
}

} // namespace Localization

std::string FormatList(std::string_view text, std::span<const std::string> values) {
    std::string result;
    result.reserve(text.size());
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next != end; ++next) {
        if (*next == '{') {
            std::size_t index = 0;
            const auto [after, failure] = std::from_chars(next + 1, end, index);
            // Only digits closed at once by a brace make a placeholder; "{x}" or a lone "{" is
            // copied as it stands.
            if (failure == std::errc() && after != end && *after == '}') {
                if (index < values.size()) {
                    result += values[index];
                    // This is the closing brace, which the loop's own step then passes. "{1}, {0}"
                    // with "a" and "b" gives "b, a", and braces inside a value are not filled in
                    // again.
                    next = after;
                    continue;
                }
                // After the error the brace is copied like other text, so the placeholder stays
                // visible in the result.
                Log::Error("No value for {{{}}} in \"{}\"", index, text);
            }
        }
        result += *next;
    }
    return result;
}

std::string Translate(std::string_view term) {
    if (const auto* text = Localization::Find(term)) return *text;
    Log::Error("There is no term \"{}\"", term);
    return std::string(term);
}

} // namespace Engine
