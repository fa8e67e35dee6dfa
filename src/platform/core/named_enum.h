#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose values know their names, so that content can spell them and assets can be named
/// after them. Use it at namespace scope, with plain decimal values: `NAMED_ENUM(Side, Left = 1, Right);`
#define NAMED_ENUM(Name, ...)                             \
    enum class Name { __VA_ARGS__ };                      \
    inline const EnumTable& EnumTableOf(Name /*value*/) { \
        static const EnumTable table(#__VA_ARGS__);       \
        return table;                                     \
    }                                                     \
    static_assert(true)

/// The names and values of one NAMED_ENUM, in the order of declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    /// Empty for a value without a name.
    const std::string& NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
const std::string& NameOf(E value) {
    return EnumTableOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}
