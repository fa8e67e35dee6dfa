/*
 * Puts frame timing and heap use into text labels and holds a few small scene components.
 * DebugOverlay's Start must come before its Update, since it finds the labels and sizes the sample
 * buffer. Update then shows either one smoothed value or statistics over that buffer, never both
 * in a frame.
 */
#include "integrations/developer/overlays.h"

#include <malloc.h>

#include <numeric>

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/display.h"
#include "platform/render/text.h"

namespace {

constexpr float kSmoothing = 0.1F;
constexpr float kShownPerSecond = 1000 * 1.8F;
constexpr float kHighestMinimum = 100;

Ref<Text> FindLabel(std::string_view name) {
    return GameObject::Find(name)->GetComponent<Text>();
}

void ShowValue(const Ref<Text>& label, float value) {
    label->SetText(fmt::format("{:.1f}", value));
}

void ShowMegabytes(const Ref<Text>& label, std::size_t bytes) {
    label->SetText(fmt::format("{:.1f} MB", static_cast<double>(bytes) / 1024 / 1024));
}

}  // namespace

void DebugOverlay::Declare(Settings& settings) {
    settings.Add("showMemory", showMemory);
    settings.Add("showMinMax", showMinMax);
    settings.Add("smoothed", smoothed);
}

void DebugOverlay::Start() {
    minimum = FindLabel("RateMinimum");
    main = FindLabel("RateMain");
    maximum = FindLabel("RateMaximum");
    const Ref<Text> heading = FindLabel("MemoryHeading");
    reserved = FindLabel("MemoryReserved");
    allocated = FindLabel("MemoryAllocated");
    unused = FindLabel("MemoryUnused");
    // The buffer starts full of zeros, so until it has been filled once the minimum shows 0 and
    // the average comes out low.
    samples.assign(Time::kFramesPerSecond, 0);
    for (const Ref<Text>& label : {heading, reserved, allocated, unused}) label->Object().SetActive(showMemory);
    for (const Ref<Text>& label : {minimum, maximum}) label->Object().SetActive(showMinMax);
    // With the minimum hidden, the main value takes over its place.
    if (!showMinMax) main->Object().SetLocalPosition(minimum->Object().LocalPosition());
}

void DebugOverlay::Update() {
    if (!smoothed) return ShowStatistics();
    // Moves a tenth of the way to the newest value each frame: from 0 towards 0.02 it goes to
    // 0.002, then 0.0038.
    smoothedFrameTime +=
        (Time::TimeScale() / Display::GetInstance().LatestFrameRate() - smoothedFrameTime) * kSmoothing;
    ShowValue(main, smoothedFrameTime * kShownPerSecond);
}

void DebugOverlay::ShowStatistics() {
    samples.at(writePosition) = Display::GetInstance().LatestFrameRate();
    // Wraps to 0 after the last slot, so each new sample replaces the oldest.
    writePosition = (writePosition + 1) % samples.size();
    if (showMemory) {
        const struct mallinfo2 heap = mallinfo2();
        // glibc counts blocks obtained through mmap apart from the arenas. Adding hblkhd both here
        // and to the allocated bytes keeps reserved equal to allocated plus unused.
        ShowMegabytes(reserved, heap.arena + heap.hblkhd);
        ShowMegabytes(allocated, heap.uordblks + heap.hblkhd);
        ShowMegabytes(unused, heap.fordblks);
    }
    if (showMinMax) {
        // The minimum is capped at 100, so a lowest rate of 144 reads 100.0; the maximum has no
        // cap.
        ShowValue(minimum, std::min(std::ranges::min(samples), kHighestMinimum));
        ShowValue(maximum, std::ranges::max(samples));
    }
    ShowValue(main, std::accumulate(samples.begin(), samples.end(), 0.0F) / static_cast<float>(samples.size()));
}

void FrameRateOverlay::Start() {
    Object().GetComponent<Text>()->SetText("");
    Object().SetPosition({0, kViewHeight, Object().Position().z});
}

void FrameRateOverlay::Update() {
    meter.Update(Object().GetComponent<Text>(), {1, 1, 0});
}

Ref<PersistentObject> PersistentObject::Create() {
    return GameObject::Create("Persistent")->AddComponent<PersistentObject>();
}

void PersistentObject::Awake() {
    Object().KeepAcrossScenes();
}

void AppEventLogger::OnApplicationFocus(bool focused) {
    Log::Info("The game {}", focused ? "came to the front" : "went to the background");
}
