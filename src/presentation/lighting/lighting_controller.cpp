/*
 * Plays light animations by queueing their steps up front. Play marks the animation as running,
 * lets the given function add colour and wait steps, and ends with Reset and StopAnimation.
 * Because running is cleared only by that last step, CanPlay refuses other requests until then.
 * Init must have succeeded first.
 */
#include "presentation/lighting/lighting_controller.h"

#include "platform/core/service.h"

namespace {

constexpr int kBlinks = 4;
constexpr int kCycles = 3;
constexpr int kShortFrames = 4;
constexpr int kPauseFrames = 6;
constexpr int kLongFrames = 8;
constexpr int kCycleFrames = 12;

}  // namespace

LightingController& LightingController::Instance() {
    return Service<LightingController>();
}

void LightingController::Init() {
    available = device->Initialize() == ILightFxDevice::kSuccess;
}

void LightingController::PlayAnimation1() {
    Play(1, [](LightingController& lights) { lights.QueueBlinks(Red, 2, kLongFrames, kShortFrames); });
}

void LightingController::PlayAnimation2() {
    Play(2, [](LightingController& lights) {
        for (int cycle = 0; cycle < kCycles; ++cycle) {
            // Three cycles of four hues at 12 frames each make 144 frames of waiting.
            for (const Hue hue : {Salmon, PaleYellow, Pink, Cyan}) lights.QueueColor(hue, kCycleFrames);
        }
    });
}

void LightingController::PlayAnimation3() {
    Play(3, [](LightingController& lights) {
        for (const Hue hue : {SirenBlue, SirenRed, SirenBlue, SirenRed})
            lights.QueueBlinks(hue, kBlinks, kShortFrames, kShortFrames);
    });
}

void LightingController::PlayAnimation4() {
    Play(4, [](LightingController& lights) {
        for (int round = 0; round < 2; ++round) {
            // FirstGreen is 7 and LastGreen is 12, so this walks six palette entries in which two
            // greens alternate. One round waits 6 * 8 + 6 + 4 * (4 + 4) = 86 frames. Inserting a
            // hue before FirstGreen shifts it but not LastGreen, which has a fixed value.
            for (int hue = FirstGreen; hue <= LastGreen; ++hue) lights.QueueColor(hue, kLongFrames);
            lights.QueueOff(kPauseFrames);
            lights.QueueBlinks(SkyBlue, kBlinks, kShortFrames, kShortFrames);
        }
    });
}

void LightingController::PlayAnimation5() {
    Play(5, [](LightingController& lights) { lights.QueueBlinks(DullRed, kBlinks, kLongFrames, kLongFrames); });
}

void LightingController::Play(int number, void (*queueSteps)(LightingController&)) {
    if (!CanPlay()) return;
    running = number;
    queueSteps(*this);
    queue.Enqueue({this, &LightingController::Reset});
    // CanPlay stays false through the reset and this one-frame wait, since running is cleared by
    // the step after it.
    queue.EnqueueWait(1);
    queue.Enqueue({this, &LightingController::StopAnimation});
}

void LightingController::QueueColor(int hue, int frames) {
    // The colour is looked up when the step runs, and at() throws for a hue outside the palette.
    queue.Enqueue({this, [this, hue] { SetAll(LightingPalette.at(hue)); }});
    queue.EnqueueWait(frames);
}

void LightingController::QueueOff(int frames) {
    queue.Enqueue({this, &LightingController::AllOff});
    queue.EnqueueWait(frames);
}

void LightingController::QueueBlinks(Hue hue, int count, int onFrames, int offFrames) {
    for (int blink = 0; blink < count; ++blink) {
        QueueColor(hue, onFrames);
        QueueOff(offFrames);
    }
}

void LightingController::SetAll(std::uint32_t color) {
    device->Light(ILightFxDevice::kAllLights, color);
    device->Update();
}

void LightingController::Reset() {
    device->Reset();
    device->Update();
}
