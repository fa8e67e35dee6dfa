#pragma once

#include <string_view>

#include "platform/scene/component.h"

/// The newest lines that were logged to it, in its object's Text. Without an enabled one, logging does nothing.
class DebugLog final : public Component {
public:
    static void Enable();
    static void Disable();
    static void Log(std::string_view line);
    static void Clear();

private:
    void Bind();
    void Awake() override { Bind(); }
    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }
};
