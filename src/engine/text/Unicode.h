// UTF-8 text as characters: decoding, case, and the order of a dictionary. Broken bytes read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
int Length(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// Texts that differ only in case fold to the same text.
std::string FoldCase(std::string_view text);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
// Below, at or above 0. Letters decide first, then accents, then case, lower before upper.
int Compare(std::string_view a, std::string_view b);

} // namespace Engine::Unicode
