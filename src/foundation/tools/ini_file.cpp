/*
 * Reads and changes single entries of a text file of headings and key=value lines. Nothing is kept
 * between calls: each one reads all lines afresh and locates the entry, and Write then replaces
 * the whole file.
 */
#include "foundation/tools/ini_file.h"

#include <optional>
#include <sstream>

#include "foundation/util/text_util.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/unicode.h"
#include "platform/services/files.h"

namespace {

using Lines = std::vector<std::string>;

bool SameName(std::string_view a, std::string_view b) {
    return unicode::ToLower(TextUtil::Trim(a)) == unicode::ToLower(TextUtil::Trim(b));
}

Lines ReadLines() {
    // A missing file gives no lines, so Read finds nothing and Write starts a new file.
    std::istringstream text(Service<Files>().Read(IniFile::kPath).value_or(""));
    Lines lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

/// Line numbers.
struct Place {
    std::optional<std::size_t> heading;
    std::optional<std::size_t> entry;
};

Place Locate(const Lines& lines, std::string_view section, std::string_view key) {
    Place place;
    // Stops at the first match, so of duplicate keys the first one counts.
    for (std::size_t i = 0; i < lines.size() && !place.entry; ++i) {
        const std::string_view line = TextUtil::Trim(lines[i]);
        if (line.starts_with('[')) {
            // The next heading ends the section. A second section of the same name is therefore
            // not searched.
            if (place.heading) break;
            // For "[Audio]" the bracket is at 6, which leaves 5 characters from position 1.
            // Without a closing bracket the rest of the line is the name.
            if (SameName(line.substr(1, line.find(']') - 1), section)) place.heading = i;
        } else if (place.heading && line.find('=') != line.npos && SameName(line.substr(0, line.find('=')), key)) {
            place.entry = i;
        }
    }
    return place;
}

}  // namespace

void IniFile::Write(std::string_view section, std::string_view key, std::string_view value) {
    const std::string heading = fmt::format("[{}]", section);
    const std::string entry = fmt::format("{}={}", key, value);
    try {
        // A line break in a name or value would come back as two lines at the next read.
        if ((heading + entry).find('\n') != std::string::npos) throw std::runtime_error("an entry is a single line");
        Lines lines = ReadLines();
        const Place place = Locate(lines, section, key);
        if (place.entry) {
            lines[*place.entry] = entry;
        } else if (place.heading) {
            // Directly below the heading, where the entry surely belongs to this section.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.heading) + 1, entry);
        } else {
            lines.insert(lines.end(), {heading, entry});
        }
        // Reading dropped the line ends, so the last one is added back here; repeated writes don't
        // pile up empty lines.
        Service<Files>().Replace(kPath, TextListParser::Join(lines, "\n") + "\n");
    } catch (const std::runtime_error& failure) {
        Log::Warning("{} was not written: {}", kPath, failure.what());
    }
}

std::string IniFile::Read(std::string_view section, std::string_view key) {
    const Lines lines = ReadLines();
    const Place place = Locate(lines, section, key);
    if (!place.entry) return {};
    const std::string_view line = lines[*place.entry];
    // The value starts after the first equals sign, so "a=b=c" gives "b=c". It is trimmed before
    // it is cut, so outer blanks don't use up the length.
    return std::string(unicode::Prefix(TextUtil::Trim(line.substr(line.find('=') + 1)), kMaxValueLength));
}
