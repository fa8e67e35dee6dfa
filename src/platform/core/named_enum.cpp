/*
 * Parses the text of an enum's declaration into names and values, then looks them up in either
 * direction by linear search. Where values repeat, the first one declared gives the name.
 */
#include "platform/core/named_enum.h"

#include <algorithm>

EnumTable::EnumTable(std::string_view declaration) {
    std::string text(declaration);
    std::erase(text, ' ');
    int next = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The last entry has no comma; without the limit, `end + 1` would wrap to 0 and the loop
        // would never end.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        if (equals != std::string::npos) next = std::stoi(entry.substr(equals + 1));
        // Numbering continues from the last explicit value: "Left=1,Right" gives 1 and 2.
        entries.push_back({entry.substr(0, equals), next++});
        start = end + 1;
    }
}

const std::string& EnumTable::NameOf(int value) const {
    static const std::string none;
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? none : found->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? std::nullopt : std::optional(found->value);
}
