#pragma once

#include <string>
#include <string_view>
#include <vector>

class TextUtil {
public:
    /// Throws when the text is not a whole number that fits.
    static int ParseInt(std::string_view text);
    /// "-1,234,567"
    static std::string FormatThousands(int number);
    static std::string FormatDuration(int seconds);
    /// A clock that has not started.
    static std::string FormatZeroPair();
    /// "FloorMagnet" gives "floor_magnet".
    static std::string ToIdentifier(std::string_view text);
    static int DaysFromSeconds(int seconds);
    /// "Yes" for a positive number and "No" otherwise, in the player's language.
    static std::string ChooseText(int number);
    template <class T>
    static T PassThrough(T value) {
        return value;
    }
    /// Without the white space at either end.
    static std::string_view Trim(std::string_view text);
    /// Overlapping places count too; an empty part is found nowhere.
    static int CountOccurrences(std::string_view text, std::string_view part);
};

class TextListParser {
public:
    /// A part that ends a list early.
    static constexpr std::string_view kTerminator = "<end>";

    static std::string Join(const std::vector<std::string>& items, std::string_view separator);
    /// Empty parts are kept.
    static std::vector<std::string> Split(std::string_view text, std::string_view separator);
};

/// The version of this build.
class BuildVersion {
public:
    static constexpr std::string_view kUnknown = "unknown";

    /// The application hands it over at start-up.
    static void Register(std::string_view version);
    static const std::string& GetVersionText();
    /// 0 when there is none.
    static int GetMajorVersion();

private:
    std::string text{kUnknown};
};
