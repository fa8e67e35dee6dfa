#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

class Text;

/// Averages the rates of the pictures of half a second of game time, and shows it: red when poor, green when good.
class FrameRateMeter {
public:
    /// Once a frame. Without a label the average runs on.
    void Update(const Ref<Text>& label, Color middling);

private:
    static constexpr float kUpdateInterval = 0.5F;

    float accumulated = 0;
    int frames = 0;
    float timeLeft = kUpdateInterval;
};

/// The frame rate in its object's Text.
class FpsCounter final : public Component {
    void Start() override;
    void Update() override;

    FrameRateMeter meter;
};
