#pragma once

#include "platform/scene/component.h"

/// Fades its sprite in to half opacity and turns its hue for ever.
class HueCycleSprite final : public Component {
private:
    void Awake() override;
    void Update() override;
};

/// Rolls Panel/Content upwards like credits, then leaves for the level choice.
class ScrollRoll final : public Component {
public:
    void Play();

private:
    void Start() override { Play(); }
    void Finish();
};

/// Pauses a running level while the window does not have the focus.
class FocusLossPause final : public Component {
private:
    void OnApplicationFocus(bool focused) override { hasFocus = focused; }
    void Update() override;

    bool hasFocus = true;
};
