#pragma once

#include <string>
#include <string_view>

// Each record mirrors one entry of the key-value store. Load writes the default when the entry is missing, and also,
// with a warning, when it is unreadable.

struct IntSetting {
    void Load(int fallback);
    void Save() const;
    /// Throws when the text is no whole number.
    void Parse(std::string_view text);

    std::string_view key;
    int value = 0;
};

struct StringSetting {
    void Load(std::string_view fallback);
    void Save() const;

    std::string_view key;
    std::string value = {};
};

struct BoolSetting {
    static constexpr std::string_view kTrueText = "on";
    static constexpr std::string_view kFalseText = "off";

    void Load(bool fallback);
    void Save() const;
    void Set(bool on) { value = on; }
    /// Refuses any text but the two, and then changes nothing.
    bool Parse(std::string_view text);
    std::string_view GetText() const { return value ? kTrueText : kFalseText; }

    std::string_view key;
    bool value = false;
};

/// A text that stays out of the store, in a file of its own that only the player can read. It is never logged.
struct SecretSetting {
    void Load();
    void Save();

    std::string_view fileName;
    std::string value = {};
    std::string saved = {};
};

/// A yes or no that is stored as 1 or 0 and saved at once. The first read writes the default.
struct StoredFlag {
    bool Get() const;
    void Set(bool on) const;

    std::string_view key;
    bool fallback = false;
};
