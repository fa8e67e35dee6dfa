/*
 * Sums a rate per frame and, once half a second of game time has run out, writes the mean to a
 * Text and starts afresh. FpsCounter drives the meter each frame and disables itself at the start
 * when its object has no Text.
 */
#include "foundation/debug/frame_rate_meter.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/display.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

void FrameRateMeter::Update(const Ref<Text>& label, Color middling) {
    constexpr float kPoor = 10;
    constexpr float kGood = 30;
    timeLeft -= Time::DeltaTime();
    // The time scale over the scaled length of the frame: the rate of this one picture in real time.
    accumulated += Display::GetInstance().LatestFrameRate();
    ++frames;
    // Without a label the sums are kept, so the first text shown covers the whole wait.
    if (timeLeft > 0 || !label) return;
    const float rate = accumulated / static_cast<float>(frames);
    label->SetText(fmt::format("{:.2f} FPS", rate));
    label->SetColor(rate < kPoor ? Color{1, 0, 0} : rate < kGood ? middling : Color{0, 1, 0});
    *this = {};
}

void FpsCounter::Start() {
    if (Object().GetComponent<Text>()) return;
    Log::Info("{} needs a Text", Describe());
    SetEnabled(false);
}

void FpsCounter::Update() {
    meter.Update(Object().GetComponent<Text>(), {1, 0.92F, 0.016F});
}
