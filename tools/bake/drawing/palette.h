#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/render/image.h"

/// Three tones of one material.
struct Ramp {
    Pixel shade, base, light;
};

/// The game's colours by their one-character keys, and its named ramps. Lookups throw on an unknown name.
class Palette {
public:
    static Palette Load(const std::filesystem::path& file);

    /// A copy in which the keys 1 2 3 are a ramp and 4 is an eye colour.
    Palette With(std::string_view ramp, std::string_view eye) const;

    bool Has(char key) const;
    /// A key's colour; '.' is clear.
    Pixel Key(char key) const;
    /// A key, or `#rrggbb`, with an optional `/PERCENT` of opacity.
    Pixel Colour(std::string_view text) const;
    /// A ramp's name, or three keys.
    Ramp FindRamp(std::string_view text) const;
    /// The colour of outlines and shadows.
    Pixel Dark() const { return Key('k'); }

private:
    std::array<std::optional<Pixel>, 256> colours;
    std::map<std::string, Ramp, std::less<>> ramps;
};
