#pragma once

#include <string>

/// The language that the player's desktop is set to.
struct SystemLocale {
    SystemLocale();

    /// A lower-case code such as "de"; empty when nothing is set.
    std::string language;
};
