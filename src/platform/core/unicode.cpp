/*
 * Walks UTF-8 one code point at a time through utf8proc. Next takes a character off the front of a
 * view and Append encodes one onto a string; the public functions are loops around these two. Next
 * consumes at least one byte per call, so the loops end on malformed input too.
 */
#include "platform/core/unicode.h"

#include <utf8proc.h>

namespace unicode {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a text that is not empty.
char32_t Next(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                                   static_cast<utf8proc_ssize_t>(text.size()), &character);
    // A malformed sequence gives a negative size. Dropping a single byte then lets reading resume
    // at the next one.
    text.remove_prefix(size > 0 ? size : 1);
    return size > 0 ? static_cast<char32_t>(character) : kReplacement;
}

void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t size = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
    // The size is 0 for a value beyond U+10FFFF, which therefore adds nothing.
    text.append(reinterpret_cast<const char*>(bytes), size);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += Next(text);
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

std::string ToUpper(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const char32_t character = Next(text);
        // Few fonts have the capital sharp s, and German readers expect the double letter.
        if (character == U'ß') {
            result += "SS";
        } else {
            Append(result, utf8proc_toupper(static_cast<utf8proc_int32_t>(character)));
        }
    }
    return result;
}

std::string ToLower(std::string_view text) {
    std::string result;
    while (!text.empty()) Append(result, utf8proc_tolower(static_cast<utf8proc_int32_t>(Next(text))));
    return result;
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); ++length) Next(text);
    return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Next(rest);
    // What Next has consumed is the prefix, so two characters of "aéb" give 3 bytes. The result
    // points into the caller's text.
    return text.substr(0, text.size() - rest.size());
}

}  // namespace unicode
