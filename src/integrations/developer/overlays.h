#pragma once

#include <vector>

#include "foundation/debug/frame_rate_meter.h"
#include "platform/scene/component.h"

class Text;

/// Frame time, or frame-rate statistics over the last second, and memory, in seven labels found by name.
class DebugOverlay final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;
    void Update() override;
    void ShowStatistics();

    bool showMemory = false;
    bool showMinMax = false;
    bool smoothed = true;

    Ref<Text> minimum;
    Ref<Text> main;
    Ref<Text> maximum;
    Ref<Text> reserved;
    Ref<Text> allocated;
    Ref<Text> unused;
    std::vector<float> samples;
    std::size_t writePosition = 0;
    float smoothedFrameTime = 0;
};

/// The frame rate in its object's Text, at the top left corner of the screen.
class FrameRateOverlay final : public Component {
    void Start() override;
    void Update() override;

    FrameRateMeter meter;
};

/// Keeps its object across scene loads.
class PersistentObject final : public Component {
public:
    static Ref<PersistentObject> Create();

private:
    void Awake() override;
};

/// Logs when the window loses the focus and gets it back.
class AppEventLogger final : public Component {
    void OnApplicationFocus(bool focused) override;
};
