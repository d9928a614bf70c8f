// The texts shown to the player, looked up by term. Each folder of content/text is a language.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"

namespace Engine {

namespace Localization {

inline constexpr std::string_view DefaultLanguage = "English";

std::vector<std::string> Languages();
const std::string& CurrentLanguage();
// A language that does not exist is ignored.
void SetLanguage(std::string_view language);
Event<>& LanguageChangedEvent();

// The term's text in the given language (by default the current one), else in English, else null.
const std::string* Find(std::string_view term, std::string_view language = {});
// Adds or replaces a term until the world is reset.
void SetTerm(std::string term, std::string text, std::string_view language = DefaultLanguage);

} // namespace Localization

// Fills "{0}", "{1}" and so on, in any order. Surplus values are fine; a placeholder without one logs an error.
std::string FormatList(std::string_view text, std::span<const std::string> values);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> values{fmt::to_string(args)...};
    return FormatList(text, values);
}

// A missing term logs an error and shows as itself; use Localization::Find where one may be missing.
std::string Translate(std::string_view term);

template <class... Args>
    requires(sizeof...(Args) > 0)
std::string Translate(std::string_view term, const Args&... args) {
    return Format(Translate(term), args...);
}

} // namespace Engine
