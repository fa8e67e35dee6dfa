/*
 * Parses, formats, trims, splits and joins text, and holds the build's version. Number parsing is
 * strict and throws, and GetMajorVersion builds on it but turns the failure into a warning and 0.
 * Words shown to the player come from LocalizedText. The version lives in the BuildVersion
 * service, which Register fills and the two getters read.
 */
#include "foundation/util/text_util.h"

#include <charconv>
#include <stdexcept>

#include "foundation/localized_text.h"
#include "platform/core/log.h"
#include "platform/core/math.h"
#include "platform/core/service.h"
#include "platform/core/unicode.h"

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;
constexpr int kDigitsPerGroup = 3;

const TextKey kYes{"common.yes"};
const TextKey kNo{"common.no"};

}  // namespace

int TextUtil::ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars is content with a leading number, so the end is checked as well: "12px" is
    // refused, and so are "" and " 12".
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument(fmt::format("'{}' is not a whole number", text));
    }
    return value;
}

std::string TextUtil::FormatThousands(int number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so an insertion does not shift the places still to come. The bound
    // keeps a comma from following the minus sign: -123 starts at 1 and stays as it is, -1234
    // starts at 2 and becomes -1,234.
    for (int at = static_cast<int>(text.size()) - kDigitsPerGroup; at > firstDigit; at -= kDigitsPerGroup) {
        text.insert(at, ",");
    }
    return text;
}

std::string TextUtil::FormatDuration(int seconds) {
    seconds = std::max(seconds, 0);
    // Each remainder drops the larger units first: 90061 seconds are 1 day, 1 hour, 1 minute and 1
    // second.
    return LocalizedText::FormatDuration(seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute,
                                         seconds % kMinute);
}

std::string TextUtil::FormatZeroPair() {
    return "00:00";
}

std::string TextUtil::ToIdentifier(std::string_view text) {
    std::string identifier;
    for (const char character : text) {
        // Each capital from A to Z starts a new word, so a run of them is split up: "MyHP" gives
        // "my_h_p".
        if (character >= 'A' && character <= 'Z') identifier += '_';
        identifier += character;
    }
    // Removes the underscore put before a leading capital, and equally one that the text itself
    // began with.
    if (identifier.starts_with('_')) identifier.erase(0, 1);
    return unicode::ToLower(identifier);
}

int TextUtil::DaysFromSeconds(int seconds) {
    return FloorToInt(static_cast<float>(seconds) / kDay);
}

std::string TextUtil::ChooseText(int number) {
    return LocalizedText::Get(number > 0 ? kYes : kNo);
}

std::string_view TextUtil::Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    // For blank text the first search gives npos and the minimum empties the view; the second
    // search then gives npos, and npos + 1 is 0. The result points into the caller's text and must
    // not outlive it.
    text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

int TextUtil::CountOccurrences(std::string_view text, std::string_view part) {
    if (part.empty()) return 0;
    int count = 0;
    // Moving on by one character instead of the part's length finds overlaps: "aa" occurs twice in
    // "aaa".
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

std::string TextListParser::Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += separator;
        text += items[i];
    }
    return text;
}

std::vector<std::string> TextListParser::Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    while (true) {
        // An empty separator would be found at 0 and remove nothing, looping without end, so the
        // whole text becomes one part.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        // Tested before the part is stored, so the terminator is left out with what follows it:
        // "a,<end>,b" split at commas gives just "a". Empty text gives one empty part.
        if (text.substr(0, end) == kTerminator) return parts;
        parts.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + separator.size());
    }
}

void BuildVersion::Register(std::string_view version) {
    Service<BuildVersion>().text = version;
}

const std::string& BuildVersion::GetVersionText() {
    return Service<BuildVersion>().text;
}

int BuildVersion::GetMajorVersion() {
    const std::string& version = GetVersionText();
    // An unregistered version is an expected state, so it gives 0 without the warning below.
    if (version == kUnknown) return 0;
    try {
        // "2.5.1" gives 2. Without a dot, find returns npos and the whole text is parsed.
        return TextUtil::ParseInt(version.substr(0, version.find('.')));
    } catch (const std::invalid_argument& failure) {
        Log::Warning("The build has no major version: {}", failure.what());
        return 0;
    }
}
