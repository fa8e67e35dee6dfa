#pragma once

#include <string>
#include <string_view>

#include "input/touch/control_scheme.h"

/// Keeps the chosen control scheme from one launch to the next.
class ControlSchemePrefs {
public:
    static ControlScheme GetScheme();
    static const std::string& GetSchemeName();
    static const std::string& SchemeToName(ControlScheme scheme);
    /// An unknown name reads as the gamepad scheme.
    static ControlScheme ParseScheme(std::string_view name);

    /// Puts the scheme in force and saves it.
    static void SetSchemeByName(std::string_view name);
    static void Save();
    /// An attached pad overrides what is stored; without a pad or a stored choice, the virtual stick is used.
    static void Load();
};
