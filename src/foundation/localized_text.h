#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/language.h"
#include "platform/assets/content_name.h"
#include "platform/core/ref.h"

class GameObject;

namespace pugi {
class xml_document;
}

/// A text that content refers to. In a file it is a text key, or `{path: XPATH, default: TEXT}`.
struct LocalizedTextRef {
    /// Selects the entry with that key, and shows the key when a language lacks it.
    static LocalizedTextRef ForKey(std::string_view key);

    /// An XPath expression into the current language's document.
    std::string path;
    std::string defaultText;
};

void ReadSetting(const Node& node, LocalizedTextRef& value);

/// The texts of the current language, from content/text. Keys ignore case.
class LocalizedTextStore {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    LocalizedTextStore();
    ~LocalizedTextStore();
    static LocalizedTextStore& GetInstance();

    /// A table that is missing or damaged is reported, and English takes its place.
    static void Load();
    static void SetLanguage(Language language);
    static Language GetLanguage() { return GetInstance().language; }
    static const Table& GetTable() { return GetInstance().table; }

    /// A key without a text gives itself.
    static std::string Get(std::string_view key);
    /// The text exactly as written: no escapes are replaced.
    static std::string GetOrDefault(const LocalizedTextRef& reference);

    /// The text of the entry with the key, searched in the document itself rather than the table.
    static std::optional<std::string> FindInDocument(std::string_view key);

    /// Whether the English table, which every other one follows, has the key. Any key will do when it is unreadable.
    static bool IsKnownKey(std::string_view key);

private:
    std::unique_ptr<pugi::xml_document> document;
    Table table;
    Language language = Language::English;
};

/// Reads the format substitutions of LocalizedText::Format from text/substitutions.xml, of the form
/// <substitutions><pairs><pair><from>..</from><to>..</to></pair>...</pairs></substitutions>.
/// While they are loaded an object under the scene root marks it.
class SubstitutionLoader {
public:
    static constexpr std::string_view kPath = "text/substitutions.xml";
    static constexpr std::string_view kMarkerName = "Substitutions";

    SubstitutionLoader();
    ~SubstitutionLoader();
    void Load();
    void Unload();

private:
    Ref<GameObject> marker;
    std::unique_ptr<pugi::xml_document> document;
};

/// How the game asks for the texts that the player reads.
class LocalizedText {
public:
    static std::string Get(std::string_view key) { return LocalizedTextStore::Get(key); }
    static std::string GetUpper(std::string_view key);

    /// Fills {0}, {1}, ... in the substitution for `format`, or else in `format` itself.
    static std::string Format(std::string_view format, const std::vector<std::string>& arguments);
    static void SetSubstitutions(LocalizedTextStore::Table substitutions);

    /// The units are d, h, m and s, with D and S for days and seconds that stand alone. Another letter gives nothing.
    static std::string FormatUnit(int value, char unit);
    /// The largest unit that is not zero and, unless that is more than two days, the next.
    static std::string FormatDuration(int days, int hours, int minutes, int seconds);
};
