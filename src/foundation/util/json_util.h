#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

/// A JSON value is a std::any that holds nothing (null), a bool, an int64_t, a double, a string or one of these two.
using JsonArray = std::vector<std::any>;
/// In the order written.
using JsonObject = std::vector<std::pair<std::string, std::any>>;

class JsonUtil {
public:
    /// Lenient: what cannot be read becomes no value, and whatever follows the first value is ignored. Throws only on
    /// a broken \u escape, and on nesting too deep to be meant.
    static std::any Deserialize(std::string_view text);
    /// Compact, and plain ASCII. Also takes the other number types and single characters.
    static std::string Serialize(const std::any& value);
};
