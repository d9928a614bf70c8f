/*
 * Reads UTF-8 one character at a time, and compares texts through normal forms made by utf8proc.
 * Mapping case decodes the text, changes each character and encodes it again, while folding and
 * comparing normalize the text as a whole. No state is kept between calls.
 */
#include "engine/text/Unicode.h"

#include <utf8proc.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Engine::Unicode {
namespace {

constexpr char32_t Replacement = 0xFFFD;

const utf8proc_uint8_t* Bytes(std::string_view text) { return reinterpret_cast<const utf8proc_uint8_t*>(text.data()); }

std::string MapCharacters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    auto characters = Decode(text);
    for (char32_t& character : characters) character = map(utf8proc_int32_t(character));
    return Encode(characters);
}

bool IsAscii(unsigned char byte) { return byte < 0x80; }

std::string LowerAscii(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

// Every normal form that is used here folds case, and plain ASCII has nothing else to change.
std::string Normalize(std::string_view text, int options) {
    if (std::ranges::all_of(text, IsAscii)) return LowerAscii(std::string(text));
    utf8proc_uint8_t* result = nullptr;
    const auto length = utf8proc_map(Bytes(text), std::ssize(text), &result, utf8proc_option_t(options));
    // The library allocates the result with malloc, so it has to go back through free. After a
    // failure it is null, which free accepts.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(result, std::free);
    // Broken bytes make the library refuse the whole text. Lowering it by characters still gives
    // something to compare, but keeps the accents whatever the options ask.
    if (length < 0) return ToLower(text);
    return {reinterpret_cast<const char*>(result), std::size_t(length)};
}

} // namespace

char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = utf8proc_iterate(Bytes(text), std::ssize(text), &character);
    // At least one byte goes even on failure, or Decode would never end. A lone 0xFF gives one
    // U+FFFD, and the byte after it is tried afresh.
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? char32_t(character) : Replacement;
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        utf8proc_uint8_t bytes[4];
        text.append(bytes, bytes + utf8proc_encode_char(utf8proc_int32_t(character), bytes));
    }
    return text;
}

int Length(std::string_view text) { return int(Decode(text).size()); }

std::string ToLower(std::string_view text) { return MapCharacters(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapCharacters(text, utf8proc_toupper); }

// Folding may lengthen a text: Straße and STRASSE both become strasse.
std::string FoldCase(std::string_view text) { return Normalize(text, UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD); }

// An empty part is found in any text.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return FoldCase(text).find(FoldCase(part)) != std::string::npos;
}

int Compare(std::string_view a, std::string_view b) {
    constexpr int Accents = UTF8PROC_DECOMPOSE | UTF8PROC_CASEFOLD;
    // The first level strips accents and the second weighs them, so résumé comes after resume but
    // before resumes.
    for (const int level : {Accents | UTF8PROC_STRIPMARK, Accents}) {
        if (const int order = Normalize(a, level).compare(Normalize(b, level))) return order;
    }
    // Only case is left to differ, and small letters have the higher codes.
    return b.compare(a);
}

} // namespace Engine::Unicode
