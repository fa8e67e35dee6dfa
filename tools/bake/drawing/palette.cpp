/*
 * Reads a file of one-character colours and named ramps, then turns short texts into pixels. Load
 * fills the colour table before the ramps, because ramps are looked up through it. Colour and
 * FindRamp both end in Key, which throws on an unknown key.
 */
#include "bake/drawing/palette.h"

#include <fmt/format.h>

#include <charconv>

#include "bake/drawing/canvas.h"
#include "bake/drawing/command.h"
#include "platform/assets/node.h"

Palette Palette::Load(const std::filesystem::path& file) {
    const Node root = Node::ParseFile(file);
    root.AllowKeys({"palette", "ramps"});
    Palette palette;
    // Errors thrown while an entry is read are reported against that entry's key.
    const auto readEach = [&](std::string_view section, const auto& read) {
        for (const auto& [key, value] : root[section].Entries()) {
            const std::string &name = key.Text(), &text = value.Text();
            try {
                read(name, text);
            } catch (const std::exception& error) {
                key.Fail(error.what());
            }
        }
    };
    // Colours are resolved against the half-filled table, so an entry may name a key read before
    // it, but not a later one.
    readEach("palette", [&](const std::string& key, const std::string& colour) {
        if (key.size() != 1) throw std::runtime_error("a key is one character");
        palette.colours[static_cast<unsigned char>(key[0])] = palette.Colour(colour);
    });
    readEach("ramps",
             [&](const std::string& name, const std::string& keys) { palette.ramps[name] = palette.FindRamp(keys); });
    return palette;
}

Palette Palette::With(std::string_view rampName, std::string_view eye) const {
    // The ramp comes from this palette, before the keys 1 to 3 are replaced. The eye is looked up
    // in the copy, so an eye of "2" takes the ramp's base.
    const Ramp ramp = FindRamp(rampName);
    Palette copy = *this;
    copy.colours['1'] = ramp.shade;
    copy.colours['2'] = ramp.base;
    copy.colours['3'] = ramp.light;
    copy.colours['4'] = copy.Colour(eye);
    return copy;
}

bool Palette::Has(char key) const {
    // The cast keeps characters above 127 from becoming negative indices.
    return key == '.' || colours[static_cast<unsigned char>(key)];
}

Pixel Palette::Key(char key) const {
    if (!Has(key)) throw std::runtime_error(fmt::format("'{}' is not in the palette", key));
    return colours[static_cast<unsigned char>(key)].value_or(Pixel{});
}

Pixel Palette::Colour(std::string_view text) const {
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        const Pixel solid = Colour(text.substr(0, slash));
        // "k/40" is the colour of k at a share of 0.4.
        Pixel colour = WithOpacity(solid, ToNumber(text.substr(slash + 1)) / 100);
        // No opacity at all would erase.
        if (solid.a != 0 && colour.a == 0) colour.a = 1;
        return colour;
    }
    if (text.size() == 1) return Key(text[0]);
    unsigned rgb = 0;
    // The parse must reach the end of the text, so "#12zz34" is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end())
        throw std::runtime_error(fmt::format("'{}' is not a colour", text));
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

Ramp Palette::FindRamp(std::string_view text) const {
    // Names go first, so a ramp with a three-character name hides those three keys.
    if (const auto named = ramps.find(text); named != ramps.end()) return named->second;
    if (text.size() != 3) throw std::runtime_error(fmt::format("'{}' is not a ramp", text));
    return {Key(text[0]), Key(text[1]), Key(text[2])};
}
