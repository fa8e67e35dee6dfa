#pragma once

#include "platform/scene/component.h"

/// Shows the one of three objects that suits how the player steers: by keys or pad, by the stick, or by taps.
class SchemeSwitch final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Update() override;

    Ref<GameObject> buttons;
    Ref<GameObject> stick;
    Ref<GameObject> tap;
};
