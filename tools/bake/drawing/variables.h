#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

using Variables = std::map<std::string, std::string, std::less<>>;

/// The variable that tells `$[a,b,c]` which of its values to take.
inline constexpr const char* kFrameIndexVariable = "index";

/// Replaces `$name`, `${name}` and `$[a,b,c]`. Throws on a variable that is not set.
std::string Substitute(std::string_view text, const Variables& variables);

/// The value of a sum with + - * / % and brackets, or nothing when the text is not one.
/// Dividing whole numbers rounds down.
std::optional<double> Evaluate(std::string_view sum);
