/*
 * Parses XML text tables and turns keys into the strings the player reads. Loading fills one
 * document for the current language and then flattens its keyed entries into a lower-case table.
 * Get reads the table, while GetOrDefault and FindInDocument search the document, so the two must
 * be replaced together. A separate English table decides which keys are known, and Format swaps in
 * a substitute format, when there is one, before filling it.
 */
#include "foundation/localized_text.h"

#include <fmt/args.h>
#include <fmt/core.h>

#include <pugixml.hpp>

#include "foundation/scene_names.h"
#include "platform/assets/node.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/unicode.h"
#include "platform/scene/game_object.h"

namespace {

constexpr const char* kSectionsPath = "/texts/section";
constexpr const char* kKeyAttribute = "key";
constexpr const char* kPairsPath = "pairs";
// Two characters, a backslash and an n, as they stand in the XML; Get turns them into a real line
// feed.
constexpr std::string_view kLineFeedEscape = "\\n";
constexpr int kMaxDaysShownWithHours = 2;

struct Substitutions {
    LocalizedTextStore::Table formats;
};

/// Visits the node and everything inside it in the order written. It keeps no stack, so no nesting is too deep.
template <class Visit>
void ForEachInTree(pugi::xml_node top, const Visit& visit) {
    for (pugi::xml_node node = top; node;) {
        visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != top && !node.next_sibling()) node = node.parent();
        // Climbing stops at the top node, so its own siblings are not visited; the null node ends
        // the loop. With children b and c under a, the order is a, b, c, and then the climb back
        // to a finishes.
        node = node == top ? pugi::xml_node() : node.next_sibling();
    }
}

std::string InnerText(pugi::xml_node node) {
    std::string text;
    // An element's value is empty, so only the character data inside it adds up: "Press " followed
    // by a nested element holding "A" gives "Press A".
    ForEachInTree(node, [&text](pugi::xml_node inner) { text += inner.value(); });
    return text;
}

void AddEntries(pugi::xml_node section, LocalizedTextStore::Table& table) {
    ForEachInTree(section, [&table](pugi::xml_node node) {
        if (const pugi::xml_attribute key = node.attribute(kKeyAttribute)) {
            // The first entry wins when two keys differ only in case, because emplace keeps what
            // is there. A keyed entry inside another gets its own row, and its text is also part
            // of the outer one.
            table.emplace(unicode::ToLower(key.value()), InnerText(node));
        }
    });
}

LocalizedTextStore::Table ReadTable(const pugi::xml_document& document) {
    LocalizedTextStore::Table table;
    for (const pugi::xpath_node& section : document.select_nodes(kSectionsPath)) AddEntries(section.node(), table);
    return table;
}

/// Leaves the document empty when it fails.
bool ReadDocument(std::string_view path, pugi::xml_document& document) {
    document.reset();
    const std::optional<std::string> text = Resources::GetInstance().LoadText(path);
    if (!text) {
        Log::Warning("There is no text table {}", path);
        return false;
    }
    const pugi::xml_parse_result result = document.load_buffer(text->data(), text->size());
    if (result) return true;
    const std::string_view before = std::string_view(*text).substr(0, result.offset);
    Log::Warning("{}:{}: {}", path, 1 + std::count(before.begin(), before.end(), '\n'), result.description());
    // pugixml can keep the part it parsed before the error, so that is dropped here.
    document.reset();
    return false;
}

/// A table that holds no text at all counts as damaged too.
bool ReadDocument(Language language, pugi::xml_document& document) {
    const auto index = static_cast<std::size_t>(language);
    // A value outside the enum gets a name of its own instead of an index past the end of the
    // array.
    const std::string_view code = index < kLanguageCodes.size() ? kLanguageCodes[index] : "unknown";
    const std::string path = fmt::format("text/{}.xml", code);
    if (!ReadDocument(path, document)) return false;
    const std::string anyEntry = fmt::format("{}/descendant-or-self::*[@{}]", kSectionsPath, kKeyAttribute);
    if (document.select_node(anyEntry.c_str())) return true;
    Log::Warning("{} holds no texts", path);
    document.reset();
    return false;
}

// Kept apart from the store so that checking a key gives the same answer whichever language is
// current.
struct EnglishTable {
    EnglishTable() {
        pugi::xml_document document;
        readable = ReadDocument(Language::English, document);
        texts = ReadTable(document);
    }
    LocalizedTextStore::Table texts;
    bool readable = false;
};

}  // namespace

LocalizedTextRef LocalizedTextRef::ForKey(std::string_view key) {
    return {fmt::format("{}//*[@{}='{}']", kSectionsPath, kKeyAttribute, key), std::string(key)};
}

void ReadSetting(const Node& node, LocalizedTextRef& value) {
    if (node.IsScalar()) {
        value = LocalizedTextRef::ForKey(Service<ContentNames>().Check(NameKind::Text, node));
        return;
    }
    node.AllowKeys({"path", "default"});
    value = {node.Has("path") ? node["path"].Text() : "", node.Has("default") ? node["default"].Text() : ""};
    try {
        // Compiles the expression and throws the result away, so that a malformed path is reported
        // against its setting now rather than when the text is first wanted. An empty path is
        // allowed and means the default text.
        if (!value.path.empty()) pugi::xpath_query(value.path.c_str());
    } catch (const pugi::xpath_exception& failure) {
        node["path"].Fail(failure.what());
    }
}

LocalizedTextStore::LocalizedTextStore() : document(std::make_unique<pugi::xml_document>()) {}

// Defined here, where pugi::xml_document is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
LocalizedTextStore::~LocalizedTextStore() = default;

LocalizedTextStore& LocalizedTextStore::GetInstance() {
    return Service<LocalizedTextStore>();
}

void LocalizedTextStore::Load() {
    LocalizedTextStore& self = GetInstance();
    // The fallback changes only the document: GetLanguage still returns the language that was
    // chosen. When English itself fails there is no second try.
    if (!ReadDocument(self.language, *self.document) && self.language != Language::English) {
        ReadDocument(Language::English, *self.document);
    }
    // Has to follow both reads. If neither succeeded the document is empty, so the table is too,
    // and Get gives back the keys.
    self.table = ReadTable(*self.document);
}

void LocalizedTextStore::SetLanguage(Language language) {
    GetInstance().language = language;
    Load();
}

std::string LocalizedTextStore::Get(std::string_view key) {
    const auto entry = GetTable().find(unicode::ToLower(key));
    // A missing key comes back in the caller's own spelling, not in lower case.
    std::string text(entry == GetTable().end() ? key : entry->second);
    for (std::size_t at = 0; (at = text.find(kLineFeedEscape, at)) != std::string::npos;) {
        text.replace(at, kLineFeedEscape.size(), "\n");
    }
    return text;
}

std::string LocalizedTextStore::GetOrDefault(const LocalizedTextRef& reference) {
    if (reference.path.empty()) return reference.defaultText;
    const pugi::xpath_node found = GetInstance().document->select_node(reference.path.c_str());
    // The path may select an attribute instead of an element, and then its value is the text.
    if (found.attribute()) return found.attribute().value();
    // Only the first child counts, unlike InnerText. A path that finds nothing yields a null node
    // here, which has no child and so leads to the default.
    const pugi::xml_node content = found.node().first_child();
    return content ? content.value() : reference.defaultText;
}

std::optional<std::string> LocalizedTextStore::FindInDocument(std::string_view key) {
    const std::string entry = fmt::format("{}/descendant-or-self::*[@{}]", kSectionsPath, kKeyAttribute);
    for (const pugi::xpath_node& node : GetInstance().document->select_nodes(entry.c_str())) {
        // Both sides are lowered because the document keeps keys as written. An entry that exists
        // but is empty gives an empty string, not nullopt.
        if (unicode::ToLower(node.node().attribute(kKeyAttribute).value()) == unicode::ToLower(key)) {
            return InnerText(node.node());
        }
    }
    return std::nullopt;
}

bool LocalizedTextStore::IsKnownKey(std::string_view key) {
    // Without the table that has been reported already, and the game goes on with the keys for texts.
    const EnglishTable& english = Service<EnglishTable>();
    return !english.readable || english.texts.contains(unicode::ToLower(key));
}

std::string LocalizedText::GetUpper(std::string_view key) {
    return unicode::ToUpper(Get(key));
}

std::string LocalizedText::Format(std::string_view format, const std::vector<std::string>& arguments) {
    const LocalizedTextStore::Table& formats = Service<Substitutions>().formats;
    // The lookup needs the exact format string, case included. From here `format` may view text
    // owned by the substitutions, which must stay unchanged until it is filled.
    if (const auto substitute = formats.find(format); substitute != formats.end()) format = substitute->second;
    fmt::dynamic_format_arg_store<fmt::format_context> values;
    // All arguments are strings, so a placeholder such as {0:d}, or an index beyond the last
    // argument, makes fmt throw.
    for (const std::string& argument : arguments) values.push_back(argument);
    return fmt::vformat(format, values);
}

void LocalizedText::SetSubstitutions(LocalizedTextStore::Table substitutions) {
    Service<Substitutions>().formats = std::move(substitutions);
}

SubstitutionLoader::SubstitutionLoader() : document(std::make_unique<pugi::xml_document>()) {}

SubstitutionLoader::~SubstitutionLoader() = default;

void SubstitutionLoader::Load() {
    marker = GameObject::Create(kMarkerName, GameObject::Find(names::kSceneRoot));
    // On failure the marker already exists and the substitutions set earlier stay as they were.
    if (!ReadDocument(kPath, *document)) return;
    LocalizedTextStore::Table formats;
    for (const pugi::xml_node pair : document->document_element().select_node(kPairsPath).node()) {
        // The two children are told apart by position, not by name: the first is the format to
        // replace, the second its substitute. Pairs of another size are skipped.
        if (std::distance(pair.begin(), pair.end()) != 2) continue;
        formats.emplace(InnerText(pair.first_child()), InnerText(pair.last_child()));
    }
    LocalizedText::SetSubstitutions(std::move(formats));
}

void SubstitutionLoader::Unload() {
    // The marker is null before the first Load and after an Unload, so unloading twice does no
    // harm.
    if (marker) marker->Destroy();
    marker = nullptr;
    document->reset();
}

std::string LocalizedText::FormatUnit(int value, char unit) {
    switch (unit) {
        case 'D': return fmt::format("{} days", value);
        case 'S': return fmt::format("{} sec", value);
        case 'd':
        case 'h':
        case 'm':
        case 's': return fmt::format("{}{}", value, unit);
        default: return {};
    }
}

std::string LocalizedText::FormatDuration(int days, int hours, int minutes, int seconds) {
    // 3 days 5 hours reads "3 days", while 2 days 5 hours reads "2d 5h". Nothing is carried
    // between units, so callers pass parts that are already split; all zeros give "0 sec".
    if (days > kMaxDaysShownWithHours) return FormatUnit(days, 'D');
    if (days > 0) return FormatUnit(days, 'd') + " " + FormatUnit(hours, 'h');
    if (hours > 0) return FormatUnit(hours, 'h') + " " + FormatUnit(minutes, 'm');
    if (minutes > 0) return FormatUnit(minutes, 'm') + " " + FormatUnit(seconds, 's');
    return FormatUnit(seconds, 'S');
}
