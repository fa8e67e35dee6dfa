#pragma once

#include "input/prompts/prompt_icon.h"
#include "platform/scene/component.h"

/// Shows a key or a pad button on its object's animator, whichever is in use; in the touch edition, a pad's button
/// while a pad is in use, else nothing.
class DeviceGlyph final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;
    void OnDestroy() override;
    void FollowDevice();

    PromptIcon keyboard{};
    PromptIcon gamepad{};
};
