#pragma once

#include <string_view>

/// Names one sound. A small value that only refers to its texts; the default one plays nothing.
struct SoundDefinition {
    constexpr SoundDefinition() = default;
    constexpr SoundDefinition(std::string_view lookupName, std::string_view clipPath)
        : SoundDefinition(lookupName, clipPath, lookupName) {}
    constexpr SoundDefinition(std::string_view lookupName, std::string_view clipPath, std::string_view carrierName)
        : lookupName(lookupName), clipPath(clipPath), carrierName(carrierName) {}

    bool operator==(const SoundDefinition&) const = default;

    /// What content calls it.
    std::string_view lookupName;
    /// The baked clip, without extension. Definitions with the same clip share one voice.
    std::string_view clipPath;
    /// The name of the scene object that carries the voice.
    std::string_view carrierName;
};
