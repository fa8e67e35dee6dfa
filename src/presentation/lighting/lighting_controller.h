#pragma once

#include <array>
#include <memory>

#include "foundation/action_queue.h"
#include "presentation/lighting/light_fx_device.h"

/// Plays short colour animations on all desk lights, one at a time. One that is asked for meanwhile is dropped.
class LightingController final : public Tracked {
public:
    static constexpr std::array<std::uint32_t, 15> LightingPalette{
        0xFFED1F18, 0xFFFE8777, 0xFFFFEF83, 0xFFD681C3, 0xFF00F8FF, 0xFF0065FF, 0xFFED1F18, 0xFF00EFA3,
        0xFF008A55, 0xFF00EFA3, 0xFF008A55, 0xFF00EFA3, 0xFF008A55, 0xFF00D8FF, 0xFFC04F4B};

    static LightingController& Instance();

    /// Looks for the lights. Until they are found no animation plays.
    void Init();
    bool CanPlay() const { return running == 0 && available; }

    /// Two red blinks.
    void PlayAnimation1();
    /// A cycle of four colours.
    void PlayAnimation2();
    /// Blue and red flashes.
    void PlayAnimation3();
    /// Greens, then sky blue flashes.
    void PlayAnimation4();
    /// Four slow, dull red blinks.
    void PlayAnimation5();
    /// Lets the next animation be asked for; what is left of this one still plays.
    void StopAnimation() { running = 0; }

    void SetAll(std::uint32_t color);
    void AllOff() { SetAll(0); }
    void Reset();

private:
    enum Hue { Red, Salmon, PaleYellow, Pink, Cyan, SirenBlue, SirenRed, FirstGreen, LastGreen = 12, SkyBlue, DullRed };

    void Play(int number, void (*queueSteps)(LightingController&));
    void QueueColor(int hue, int frames);
    void QueueOff(int frames);
    void QueueBlinks(Hue hue, int count, int onFrames, int offFrames);

    bool available = false;
    ActionQueue queue;
    std::unique_ptr<ILightFxDevice> device = std::make_unique<LightFxDevice>();
    /// The number of the animation in progress, 0 when none is.
    int running = 0;
};
