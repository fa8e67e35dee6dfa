/*
 * Reads JSON text into nested std::any values and writes such values back as text. JsonParser
 * walks once through the text by recursive descent, and its methods share one cursor, the unread
 * remainder, so each relies on where the one before stopped. Unreadable input mostly turns into an
 * empty std::any instead of an error. JsonWriter goes the other way, testing which type a value
 * holds and appending to one string. Both use the same two escape lists and the same surrogate
 * arithmetic.
 */
#include "foundation/util/json_util.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>

#include "platform/core/type_name.h"
#include "platform/core/unicode.h"

namespace {

constexpr std::string_view kWhitespace = " \t\n\r";
// A number or literal ends at one of these, so 12 in "[12]" stops before the bracket.
constexpr std::string_view kWordBreaks = " \t\n\r{}[],:\"";
/// Each letter of the first list stands, after a backslash, for the character below it.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt/";
// Paired with kEscapeLetters by index, for reading and writing alike. A change to one list needs
// the same change at the same place in the other.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t/";
// Each level of nesting adds several calls to the stack, so the limit turns a possible stack
// overflow into an exception.
constexpr int kDeepestNesting = 200;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateSpan = 0x400;
constexpr char32_t kFirstAstral = 0x10000;
constexpr char32_t kReplacement = 0xFFFD;

class JsonParser {
public:
    explicit JsonParser(std::string_view text) : rest(text) {}

    std::any ParseValue() { return ParseByToken(NextToken()); }

private:
    enum class Token {
        None,
        ObjectOpen,
        ObjectClose,
        ArrayOpen,
        ArrayClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    // Needs a non-empty remainder; callers check first or have just seen the character.
    char Read() {
        const char next = rest.front();
        rest.remove_prefix(1);
        return next;
    }

    // When nothing but white space is left, the search gives npos, and the minimum turns that into
    // the whole remaining length.
    void SkipWhitespace() { rest.remove_prefix(std::min(rest.find_first_not_of(kWhitespace), rest.size())); }

    std::string_view NextWord() {
        const std::string_view word = rest.substr(0, rest.find_first_of(kWordBreaks));
        rest.remove_prefix(word.size());
        return word;
    }

    // Closing brackets, commas and words are consumed here. Opening brackets, colons, quotes and
    // numbers stay unread, because the method that handles them starts by reading them. An unknown
    // word is consumed too and counts as None.
    Token NextToken() {
        SkipWhitespace();
        if (rest.empty()) return Token::None;
        switch (rest.front()) {
            case '{': return Token::ObjectOpen;
            case '[': return Token::ArrayOpen;
            case ':': return Token::Colon;
            case '"': return Token::String;
            case '}': Read(); return Token::ObjectClose;
            case ']': Read(); return Token::ArrayClose;
            case ',': Read(); return Token::Comma;
            default: break;
        }
        if (rest.front() == '-' || (rest.front() >= '0' && rest.front() <= '9')) return Token::Number;
        const std::string_view word = NextWord();
        if (word == "true") return Token::True;
        if (word == "false") return Token::False;
        return word == "null" ? Token::Null : Token::None;
    }

    std::any ParseByToken(Token token) {
        switch (token) {
            case Token::ObjectOpen:
            case Token::ArrayOpen: {
                // The depth is not restored after the throw; the parser is dropped with it, since
                // Deserialize makes a new one for each text.
                if (++depth > kDeepestNesting) throw std::runtime_error("the JSON text is nested too deeply");
                std::any container = Read() == '{' ? ParseObject() : ParseArray();
                --depth;
                return container;
            }
            case Token::String: return ParseString();
            case Token::Number: return ParseNumber();
            case Token::True: return true;
            case Token::False: return false;
            // Null and whatever cannot start a value both end up as an empty std::any, so a caller
            // cannot tell them apart.
            default: return {};
        }
    }

    // Members keep their written order in the vector, while the map remembers where each name
    // sits. A repeated name keeps its first place and takes the last value: {"a":1,"b":2,"a":3}
    // gives a = 3, then b = 2.
    std::any ParseObject() {
        JsonObject members;
        std::map<std::string, std::size_t> places;
        for (Token token = NextToken(); token != Token::ObjectClose; token = NextToken()) {
            if (token == Token::None) return {};
            if (token == Token::Comma) continue;
            std::string name = ParseString();
            if (NextToken() != Token::Colon) return {};
            // NextToken saw the colon but left it unread.
            Read();
            // The map takes its own copy of the name, so moving the name into the vector
            // afterwards is allowed.
            const auto [place, added] = places.try_emplace(name, members.size());
            if (added) members.emplace_back(std::move(name), std::any());
            members[place->second].second = ParseValue();
        }
        return members;
    }

    // Commas are skipped rather than counted, so "[1,,2,]" gives two items. A failed inner list
    // leaves the cursor where it stopped, and the outer one goes on from there: in "[[1 x],2]" the
    // inner bracket closes the outer list, which then holds one empty item.
    std::any ParseArray() {
        JsonArray items;
        for (Token token = NextToken(); token != Token::ArrayClose; token = NextToken()) {
            if (token == Token::None || token == Token::Colon) return {};
            if (token != Token::Comma) items.push_back(ParseByToken(token));
        }
        return items;
    }

    // Drops the opening quote, then reads to the closing one. If the text ends first, what was
    // gathered so far is the result.
    std::string ParseString() {
        std::string text;
        if (!rest.empty()) Read();
        while (!rest.empty()) {
            const char next = Read();
            if (next == '"') break;
            if (next != '\\') {
                text += next;
            } else if (rest.starts_with('u')) {
                text += unicode::Encode(std::u32string(1, ParseEscapedCharacter()));
            } else if (!rest.empty()) {
                // An unknown escape disappears along with its backslash, so a\qb becomes ab.
                if (const std::size_t known = kEscapeLetters.find(Read()); known != std::string_view::npos) {
                    text += kEscaped[known];
                }
            }
        }
        return text;
    }

    /// One escape, or the two that make up a character beyond 16 bits.
    char32_t ParseEscapedCharacter() {
        const char32_t first = ParseCodeUnit();
        // Outside the surrogate range one escape is a whole character.
        if (first < kHighSurrogates || first >= kLowSurrogates + kSurrogateSpan) return first;
        // A low half that comes first, or a high half with no escape after it, has no partner and
        // cannot be encoded.
        if (first >= kLowSurrogates || !rest.starts_with("\\u")) return kReplacement;
        const std::string_view beforeSecond = rest;
        Read();
        if (const char32_t low = ParseCodeUnit() - kLowSurrogates; low < kSurrogateSpan) {
            return kFirstAstral + (first - kHighSurrogates) * kSurrogateSpan + low;
        }
        // The second escape was no low half, so it is put back and read again as a character of
        // its own.
        rest = beforeSecond;
        return kReplacement;
    }

    // Expects the cursor on the u. The end pointer has to reach the fourth digit, because
    // from_chars stops quietly at the first character that is not hexadecimal.
    char32_t ParseCodeUnit() {
        Read();
        const std::string_view digits = rest.substr(0, 4);
        unsigned code = 0;
        if (digits.size() < 4 || std::from_chars(digits.data(), digits.data() + 4, code, 16).ptr != digits.data() + 4) {
            throw std::runtime_error("the JSON text has a broken \\u escape");
        }
        rest.remove_prefix(4);
        return code;
    }

    // The word must be used up entirely, so 12abc gives 0. A number too large for the type also
    // gives 0, as from_chars then leaves the value untouched.
    template <class Number>
    static Number NumberOrZero(std::string_view word) {
        Number value{};
        return std::from_chars(word.data(), word.data() + word.size(), value).ptr == word.data() + word.size() ? value
                                                                                                               : 0;
    }

    // The dot decides the type: 1 is held as int64_t and 1.0 as double. Readers must ask for the
    // matching one, since std::any_cast does not convert.
    std::any ParseNumber() {
        const std::string_view word = NextWord();
        if (word.find('.') != std::string_view::npos) return NumberOrZero<double>(word);
        return NumberOrZero<std::int64_t>(word);
    }

    // A view of the caller's text, which has to outlive the parser.
    std::string_view rest;
    int depth = 0;
};

class JsonWriter {
public:
    // std::any_cast matches exact types, hence a separate test for each kind of text. A char is
    // tested before the numbers so that it is written as a quoted character.
    void WriteValue(const std::any& value) {
        if (!value.has_value()) {
            out += "null";
        } else if (const auto* text = std::any_cast<std::string>(&value)) {
            WriteString(*text);
        } else if (const auto* view = std::any_cast<std::string_view>(&value)) {
            WriteString(*view);
        } else if (const auto* literal = std::any_cast<const char*>(&value)) {
            WriteString(*literal);
        } else if (const auto* items = std::any_cast<JsonArray>(&value)) {
            WriteArray(*items);
        } else if (const auto* members = std::any_cast<JsonObject>(&value)) {
            WriteObject(*members);
        } else if (const auto* character = std::any_cast<char>(&value)) {
            WriteString({character, 1});
        } else {
            WriteOther<bool, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
                       long long, unsigned long long, float, double, long double>(value);
        }
    }

    std::string out;

private:
    void WriteArray(const JsonArray& items) {
        out += '[';
        for (const std::any& item : items) {
            // The items lie in one block, so comparing addresses recognises the first one, which
            // takes no comma.
            if (&item != items.data()) out += ',';
            WriteValue(item);
        }
        out += ']';
    }

    void WriteObject(const JsonObject& members) {
        out += '{';
        for (const auto& member : members) {
            if (&member != members.data()) out += ',';
            WriteString(member.first);
            out += ':';
            WriteValue(member.second);
        }
        out += '}';
    }

    void WriteString(std::string_view text) {
        const auto writeCodeUnit = [this](char32_t code) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
        };
        out += '"';
        for (const char32_t code : unicode::Decode(text)) {
            // The range check must come before the cast: U+0122 cut down to a char would look like
            // a quote. The slash is left out because JSON lets it stand unescaped.
            const std::size_t known =
                code <= '~' && code != '/' ? kEscaped.find(static_cast<char>(code)) : kEscaped.npos;
            if (known != std::string_view::npos) {
                out.append({'\\', kEscapeLetters[known]});
            } else if (code >= ' ' && code <= '~') {
                out += static_cast<char>(code);
            } else if (code < kFirstAstral) {
                writeCodeUnit(code);
            } else {
                writeCodeUnit(kHighSurrogates + (code - kFirstAstral) / kSurrogateSpan);
                writeCodeUnit(kLowSurrogates + (code - kFirstAstral) % kSurrogateSpan);
            }
        }
        out += '"';
    }

    // Tries the listed types in turn and stops at the first match. A value of another type is
    // written as a string holding its type's name, so it does not fail but will not read back as
    // itself.
    template <class... Plain>
    void WriteOther(const std::any& value) {
        const auto write = [this](const auto* plain) {
            if (plain) out += fmt::format("{}", *plain);
            return plain != nullptr;
        };
        if (!(write(std::any_cast<Plain>(&value)) || ...)) WriteString(TypeName(value.type()));
    }
};

}  // namespace

std::any JsonUtil::Deserialize(std::string_view text) {
    return JsonParser(text).ParseValue();
}

std::string JsonUtil::Serialize(const std::any& value) {
    JsonWriter writer;
    writer.WriteValue(value);
    // A member is not moved on return by itself, so without std::move the whole text would be
    // copied.
    return std::move(writer.out);
}
