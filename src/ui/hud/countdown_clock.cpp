/*
 * Runs the level's countdown through one registered instance. Awake registers the clock and hides
 * it, StartSeconds sets the time and the callback and shows it, and Update then counts down and
 * redraws the digits. Awake must have run before a start, which uses the instance without a check.
 */
#include "ui/hud/countdown_clock.h"

#include <fmt/format.h>

#include "platform/assets/content_name.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "ui/hud/hud_names.h"
#include "ui/widgets/label_pair.h"

namespace {

const TextKey kCaption{"hud.time"};
constexpr std::string_view kDigits = "Digits";
constexpr std::string_view kMinutes = "Minutes";
constexpr std::string_view kColon = "Colon";
constexpr std::string_view kSeconds = "Seconds";
constexpr int kSecondsPerMinute = 60;

struct SceneClock {
    Ref<CountdownClock> instance;
};

void ShowNumber(const Ref<GameObject>& pair, int number) {
    // Pads to two digits: 5 becomes 05.
    LabelPair(pair).SetText(fmt::format("{:02}", number));
}

}  // namespace

Ref<CountdownClock> CountdownClock::GetInstance() {
    return Service<SceneClock>().instance;
}

void CountdownClock::Start(int minutes, int seconds, Callback onZero) {
    StartSeconds(minutes * kSecondsPerMinute + seconds, std::move(onZero));
}

void CountdownClock::StartSeconds(int seconds, Callback onZero) {
    CountdownClock& clock = *GetInstance();
    // Starting again replaces both time and callback, so the earlier callback is dropped without
    // being called.
    clock.onZero = std::move(onZero);
    clock.secondsLeft = static_cast<float>(seconds);
    // Not in Awake, which comes before the scene's starter has loaded the player's language.
    LabelPair(clock.Object().FindChild(hud_names::kTitle)).SetText(Caption(kCaption) + ":");
    clock.Object().SetActive(true);
}

void CountdownClock::ShowTime(float seconds) {
    // Rounds down: 89.4 seconds become 89 and are shown as 01:29.
    const int whole = FloorToInt(seconds);
    SetTime(whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

void CountdownClock::SetTime(int minutes, int seconds) {
    SetMinutes(minutes);
    SetSeconds(seconds);
}

void CountdownClock::SetMinutes(int minutes) {
    ShowNumber(digits->FindChild(kMinutes), minutes);
}

void CountdownClock::SetSeconds(int seconds) {
    ShowNumber(digits->FindChild(kSeconds), seconds);
}

void CountdownClock::SetColonVisible(bool visible) {
    digits->FindChild(kColon)->SetActive(visible);
}

void CountdownClock::ToggleColon() {
    SetColonVisible(!digits->FindChild(kColon)->ActiveSelf());
}

void CountdownClock::Awake() {
    Service<SceneClock>().instance = this;
    digits = Object().FindChild(kDigits);
    Object().SetActive(false);
}

void CountdownClock::Update() {
    // Less than one second counts as finished, as the display would read 00:00. This also keeps
    // onZero from being called again on later frames.
    if (secondsLeft < 1) return;
    secondsLeft -= Time::DeltaTime();
    ShowTime(secondsLeft);
    // Comes last, after the final time has been drawn, so a callback that starts the clock again
    // does not have its new time changed in this update.
    if (secondsLeft < 1) onZero();
}
