#pragma once

#include <string_view>
#include <vector>

#include "platform/render/material.h"
#include "platform/scene/component.h"

/// The touch edition's screen-effect option. It sits on the mobile configuration object, and switches its materials
/// between two shaders.
class SettingsStore final : public Component {
public:
    /// Holds 0 while the effect is on.
    static constexpr std::string_view kOptionKey = "effect.disabled";

    void Declare(Settings& settings) override;

    bool IsEnabled() const { return optionValue == 0; }
    /// Stores, saves and applies the option. This is not the component's own switch, which Component has.
    void SetEnabled(bool on);
    void SetDefault() { SetEnabled(true); }
    /// Back to "on", in this component only.
    void ResetValue() { optionValue = 0; }
    void Apply();
    static bool IsAvailable() { return true; }

    /// Makes the next instance that wakes apply the stored option.
    static void ClearRunMark();

private:
    void Awake() override;

    int optionValue = 0;
    std::vector<Material*> materials;
    const Shader* shaderOn = Shader::Find("Tint/Plain");
    const Shader* shaderOff = Shader::Find("Tint/Invisible");
};
