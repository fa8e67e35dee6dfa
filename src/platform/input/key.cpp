/*
 * Translates between names, keys and the text that keys type. Names are compared in a simplified
 * form, first with a short list of aliases and then with the enumerators themselves. A key name of
 * one character skips that search, because the character's code is the key's value.
 */
#include "platform/input/key.h"

#include <cctype>
#include <span>

namespace {

template <class E>
struct Alias {
    std::string_view name;
    E value;
};

// Only names that simplifying cannot match need an entry: "Left Shift" already meets LeftShift,
// but "Keypad +" keeps its sign and would miss KeypadPlus.
constexpr Alias<Key> kKeyAliases[] = {
    {"Keypad .", Key::KeypadPeriod}, {"Keypad /", Key::KeypadDivide}, {"Keypad *", Key::KeypadMultiply},
    {"Keypad -", Key::KeypadMinus},  {"Keypad +", Key::KeypadPlus},   {"Application", Key::Menu},
};

constexpr Alias<PadControl> kPadAliases[] = {
    {"a", PadControl::Action1},
    {"b", PadControl::Action2},
    {"x", PadControl::Action3},
    {"y", PadControl::Action4},
    {"leftshoulder", PadControl::LeftBumper},
    {"rightshoulder", PadControl::RightBumper},
    {"leftstick", PadControl::LeftStickButton},
    {"rightstick", PadControl::RightStickButton},
    {"dpup", PadControl::DPadUp},
    {"dpdown", PadControl::DPadDown},
    {"dpleft", PadControl::DPadLeft},
    {"dpright", PadControl::DPadRight},
};

std::string Simplified(std::string_view name) {
    std::string simple;
    // Unsigned, because std::tolower is undefined for negative values.
    for (const unsigned char character : name)
        if (character != ' ' && character != '_') simple += static_cast<char>(std::tolower(character));
    return simple;
}

template <class E>
std::optional<E> FromName(std::string_view name, std::span<const Alias<E>> aliases) {
    const std::string wanted = Simplified(name);
    for (const Alias<E>& alias : aliases)
        if (Simplified(alias.name) == wanted) return alias.value;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries())
        if (Simplified(entry.name) == wanted) return static_cast<E>(entry.value);
    return std::nullopt;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    if (name.size() != 1) return FromName<Key>(name, kKeyAliases);
    // "A" becomes 97, which is Key::A, and "7" becomes 55, Digit7. A lone space gives Space here,
    // while Simplified would strip it to nothing.
    const auto key = static_cast<Key>(std::tolower(static_cast<unsigned char>(name[0])));
    // A character without an enumerator has no name and gives no key.
    return NameOf(key).empty() ? std::nullopt : std::optional(key);
}

std::optional<PadControl> PadControlFromName(std::string_view name) {
    return FromName<PadControl>(name, kPadAliases);
}

std::string_view TextOf(Key key) {
    if (key == Key::Backspace) return "\b";
    if (key == Key::Return || key == Key::KeypadEnter) return "\n";
    return {};
}
