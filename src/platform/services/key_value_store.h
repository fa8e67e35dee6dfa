#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/ref.h"

/// Small named integers and texts that last from run to run, in the data folder's settings.txt. A change reaches the
/// disk with Save, at the end of its frame, or at shutdown. A line that cannot be read is reported and left out.
class KeyValueStore : public Tracked {
public:
    KeyValueStore();
    static KeyValueStore& GetInstance();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    /// Nothing when the key is missing or holds the other type.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const { return FindInt(key).value_or(fallback); }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);

    /// Writes the file if anything has changed. A failure is logged, and the old file stays.
    void Save();

private:
    using Value = std::variant<int, std::string>;

    void Set(std::string_view key, Value value);
    void Load();
    bool ReadLine(const std::string& line);
    void SaveNewChanges();

    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
    bool changedThisFrame = false;
};
