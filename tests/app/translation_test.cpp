/*
 * Holds each language's text table against the English one, and against the glyphs that the fonts
 * can draw. TableOf sets the language on the shared text store and then reads its table, so the
 * language asked for last stays selected. A failure names the language and the key or the
 * character.
 */
#include <algorithm>
#include <set>

#include "foundation/localized_text.h"
#include "platform/core/unicode.h"
#include "platform/sdl/font_coverage.h"
#include "support/game_test.h"

namespace {

using TranslationTest = GameTest;
using Table = LocalizedTextStore::Table;

Table TableOf(Language language) {
    LocalizedTextStore::SetLanguage(language);
    return LocalizedTextStore::GetTable();
}

/// Every {0} and \n, in any order: a translation may move them.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    // The search goes on one character after each find. "{0} of {1}" gives "{0}" and "{1}", and a
    // backslash brings just the one character after it.
    for (std::size_t at = 0; (at = text.find_first_of("{\\", at)) != std::string::npos; ++at) {
        found.insert(text.substr(at, text[at] == '{' ? text.find('}', at) - at + 1 : 2));
    }
    return found;
}

/// A word or two, such as "Museum" or "Full screen", may well be the same in another language.
bool IsSentence(const std::string& text) {
    // Two spaces mean three words or more, so "Full screen" with its one space may stay as it is.
    return std::ranges::count(text, ' ') >= 2;
}

TEST_F(TranslationTest, EveryLanguageHasItsOwnWordsForExactlyTheEnglishKeys) {
    const Table english = TableOf(Language::English);
    ASSERT_FALSE(english.empty());
    for (const Language language : EnumValues<Language>()) {
        if (language == Language::English) continue;
        SCOPED_TRACE(NameOf(language));
        const Table table = TableOf(language);
        ASSERT_TRUE(table != english) << "the table is missing or damaged";
        for (const auto& [key, text] : english) EXPECT_TRUE(table.contains(key)) << key << " is missing";
        for (const auto& [key, text] : table) {
            const auto original = english.find(key);
            ASSERT_TRUE(original != english.end()) << key << " is not an English key";
            EXPECT_FALSE(text.empty()) << key;
            // Order is free but number is not: a {0} that stands twice in English must stand twice
            // here.
            EXPECT_EQ(Placeholders(text), Placeholders(original->second)) << key;
            EXPECT_FALSE(IsSentence(text) && text == original->second) << key << " is still English";
        }
    }
}

TEST_F(TranslationTest, TheFontsCanDrawEveryTextAndItsCapitals) {
    for (const Language language : EnumValues<Language>()) {
        std::set<char32_t> used;
        for (const auto& [key, text] : TableOf(language)) {
            // Capitals can be characters that the text itself lacks, as É is for é.
            for (const char32_t character : unicode::Decode(text + unicode::ToUpper(text))) used.insert(character);
        }
        for (const char32_t character : used) {
            EXPECT_TRUE(FontsHaveGlyph(character)) << NameOf(language) << ": " << unicode::Encode({&character, 1});
        }
    }
}

}  // namespace
