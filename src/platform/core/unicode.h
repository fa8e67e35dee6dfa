#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Operations on UTF-8 text that count characters, not bytes. A malformed byte reads as one U+FFFD.
namespace unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::size_t Length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, std::size_t count);

}  // namespace unicode
