#pragma once

#include <string>
#include <string_view>

/// Single values of options.ini in the data folder. Section and key names ignore case.
class IniFile {
public:
    static constexpr std::string_view kPath = "options.ini";
    static constexpr std::size_t kMaxValueLength = 254;

    /// Leaves every other line as it is. A failure is logged.
    static void Write(std::string_view section, std::string_view key, std::string_view value);
    /// Empty when there is no such key.
    static std::string Read(std::string_view section, std::string_view key);
};
