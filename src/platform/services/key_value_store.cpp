/*
 * Keeps the settings in a map and mirrors them to a text file. Construction loads the file, then
 * registers SaveNewChanges for the end of each frame and Save for quitting. Set and DeleteKey only
 * raise two flags: `changedThisFrame` asks for a write at the end of the frame, while `unsaved`
 * stays up until a write has succeeded. Save and ReadLine are each other's inverse, through Escape
 * and Unescape, so a change to the format has to be made on both sides.
 */
#include "platform/services/key_value_store.h"

#include <charconv>
#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/services/files.h"

namespace {

// One entry a line: `music.volume=80` or `language="French"`.
constexpr std::string_view kFileName = "settings.txt";
constexpr std::string_view kDamagedFilePrefix = "settings.damaged.";
// These characters would break a line apart: `=` ends the key, quotes enclose a text, line ends
// separate entries, and `%` starts an escape.
constexpr std::string_view kReserved = "%=\"\n\r";
constexpr int kHexadecimal = 16;

std::optional<int> ParseInt(std::string_view text, int base = 10) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up, so "80x", an empty text and a number too large for an int
    // all give nothing.
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const bool reserved = kReserved.find(character) != std::string_view::npos;
        // The text a=b becomes a%3Db. Reserved characters are all ASCII, so the conversion to int
        // cannot turn negative and spoil the two digits.
        escaped += reserved ? fmt::format("%{:02X}", static_cast<int>(character)) : std::string(1, character);
    }
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            plain += text[i];
            continue;
        }
        // At the very end of the text the substring is empty, which fails to parse and makes the
        // whole text unreadable.
        const std::optional<int> code = ParseInt(text.substr(i + 1, 2), kHexadecimal);
        if (!code) return std::nullopt;
        plain += static_cast<char>(*code);
        i += 2;
    }
    return plain;
}

}  // namespace

KeyValueStore::KeyValueStore() {
    try {
        Load();
    } catch (const FileError& failure) {
        // An unreadable file does not stop the game: the store goes on with the entries it has,
        // and callers get their fallbacks.
        Log::Warning("Trouble with the settings file: {}", failure.what());
    }
    Engine::Current().EveryFrame(Phase::EndOfFrame, {this, &KeyValueStore::SaveNewChanges});
    Engine::Current().quitting.Add({this, &KeyValueStore::Save});
}

KeyValueStore& KeyValueStore::GetInstance() {
    return Service<KeyValueStore>();
}

std::optional<int> KeyValueStore::FindInt(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<int>(found->second)) return std::nullopt;
    return std::get<int>(found->second);
}

std::optional<std::string> KeyValueStore::FindString(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<std::string>(found->second)) return std::nullopt;
    return std::get<std::string>(found->second);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    return FindString(key).value_or(std::string(fallback));
}

void KeyValueStore::Set(std::string_view key, Value value) {
    // Setting an equal value causes no write. The comparison covers the type too, so the text "5"
    // does replace the number 5.
    if (const auto found = values.find(key); found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    unsaved = changedThisFrame = true;
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) unsaved = changedThisFrame = true;
}

void KeyValueStore::Save() {
    // Lowered even if the write below fails, so a failing disk is not tried again every frame.
    // `unsaved` stays up, and the next change or quitting tries again.
    changedThisFrame = false;
    if (!unsaved) return;
    std::string text;
    for (const auto& [key, value] : values) {
        const int* number = std::get_if<int>(&value);
        // The quotes carry the type: the text 80 is written as "80" and so does not come back as a
        // number.
        text += number ? fmt::format("{}={}\n", Escape(key), *number)
                       : fmt::format("{}=\"{}\"\n", Escape(key), Escape(std::get<std::string>(value)));
    }
    try {
        Service<Files>().Replace(kFileName, text);
        unsaved = false;
    } catch (const FileError& failure) {
        Log::Warning("The settings were not saved: {}", failure.what());
    }
}

void KeyValueStore::SaveNewChanges() {
    if (changedThisFrame) Save();
}

void KeyValueStore::Load() {
    // A missing file reads as empty text, which has no lines and so no damage.
    std::istringstream file(Service<Files>().Read(kFileName).value_or(""));
    int damagedLines = 0;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && !ReadLine(line)) ++damagedLines;
    }
    if (damagedLines == 0) return;
    // Once the damaged file has been moved away there is no settings file, so the entries that
    // were readable must be written again at the end of the frame.
    unsaved = changedThisFrame = true;
    const std::string kept = Service<Files>().SetAside(kFileName, kDamagedFilePrefix);
    Log::Warning("{} is damaged: {} line(s) give way to defaults. The old file is now {}", kFileName, damagedLines,
                 kept);
}

bool KeyValueStore::ReadLine(const std::string& line) {
    const std::size_t equals = line.find('=');
    // The first `=` is the separator, since Escape leaves none in a key.
    if (equals == std::string::npos) return false;
    const std::optional<std::string> key = Unescape(line.substr(0, equals));
    const std::string_view value = std::string_view(line).substr(equals + 1);
    if (!key) return false;
    if (const std::optional<int> number = ParseInt(value)) {
        // When a key appears twice, the later line wins.
        values[*key] = *number;
        return true;
    }
    // The size check comes first because a lone quote would pass as both front and back, and size
    // minus 2 would wrap around.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return false;
    const std::optional<std::string> text = Unescape(value.substr(1, value.size() - 2));
    if (text) values[*key] = *text;
    return text.has_value();
}
