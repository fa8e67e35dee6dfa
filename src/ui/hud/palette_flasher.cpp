/*
 * Drives two separate loops from one shared timer list, which Update ticks. In one, two timers
 * that set each other switch Blink on and off. In the other, Cycle picks a colour, waits with the
 * group hidden, fades it in and out and comes round to Cycle again, each stage started by the
 * callback of the one before. Start finds the children and sets both loops going.
 */
#include "ui/hud/palette_flasher.h"

#include "foundation/countdown_trigger.h"
#include "foundation/fade_group.h"
#include "foundation/game_object_util.h"
#include "platform/core/random.h"
#include "platform/core/service.h"
#include "platform/render/sprite.h"

namespace {

constexpr std::array kPalette{Color::FromBytes(218, 137, 248), Color::FromBytes(104, 249, 205),
                              Color::FromBytes(8, 217, 242)};
constexpr double kFlashAlpha = 0.75;
constexpr int kBlinkTicks = 30;
constexpr int kShortestWait = 250;
constexpr int kLongestWait = 499;
constexpr int kFadeInSteps = 5;
constexpr int kShortestFadeOut = 30;
constexpr int kLongestFadeOut = 74;

struct FlasherTimers {
    TriggerList list;
};

void Fade(const Ref<GameObject>& object, double from, double to, int steps, int delay, Callback then) {
    // Without an object `then` is not called either, so a chain of fades ends here.
    if (!object) return;
    const FadeGroupPtr fade = FadeGroup::Create(object);
    // The alpha is set before the object is shown, so that it does not appear for a moment at its
    // old alpha.
    fade->SetAlpha(from);
    object->SetActive(true);
    // The callback is stored in the fade group itself, so it holds a bare pointer, and it releases
    // the group only once `then` has returned.
    fade->onFadeDone = {fade.get(), [group = fade.get(), then = std::move(then)] {
                            then();
                            group->Release();
                        }};
    fade->FadeTo(steps, delay, to);
}

}  // namespace

void PaletteFlasher::Start() {
    group = Object().FindChild("Group");
    sprites = {group->FindChild("Left")->GetComponent<Sprite>(), group->FindChild("Right")->GetComponent<Sprite>()};
    blink = Object().FindChild("Blink");
    group->SetActive(false);
    // Drops timers left by an earlier flasher. It has to come before the two calls below, or it
    // would drop theirs too.
    Service<FlasherTimers>().list.Clear();
    ScheduleBlinkOn();
    Cycle();
}

void PaletteFlasher::Update() {
    Service<FlasherTimers>().list.Tick();
}

void PaletteFlasher::Schedule(int ticks, Callback action) {
    // Zero ticks run the action at once, inside this call; otherwise it waits for Update to tick
    // the list.
    if (ticks == 0) return action();
    Service<FlasherTimers>().list.Add(ticks, std::move(action));
}

void PaletteFlasher::ScheduleBlinkOn() {
    Schedule(kBlinkTicks, {this, &PaletteFlasher::BlinkOn});
}
void PaletteFlasher::ScheduleBlinkOff() {
    Schedule(kBlinkTicks, {this, &PaletteFlasher::BlinkOff});
}

void PaletteFlasher::BlinkOn() {
    GameObjectUtil::SetActive(blink, true);
    ScheduleBlinkOff();
}

void PaletteFlasher::BlinkOff() {
    GameObjectUtil::SetActive(blink, false);
    ScheduleBlinkOn();
}

void PaletteFlasher::Cycle() {
    // The group is hidden at this point, so the change of colour is not seen.
    PickColor();
    ScheduleFlash();
}

void PaletteFlasher::PickColor() {
    const Color color = Random::Pick(kPalette);
    for (const Ref<Sprite>& sprite : sprites) {
        if (sprite) sprite->SetColor(color);
    }
}

void PaletteFlasher::ScheduleFlash() {
    const int wait = Random::Range(kShortestWait, kLongestWait + 1);
    if (!group) return;
    group->SetActive(false);
    Schedule(wait, {this, [this] { FadeIn(group, kFadeInSteps, 0, {this, &PaletteFlasher::FadeOutGroup}); }});
}

void PaletteFlasher::FadeOutGroup() {
    FadeOut(group, Random::Range(kShortestFadeOut, kLongestFadeOut + 1), 0, {this, &PaletteFlasher::Cycle});
}

void PaletteFlasher::FadeIn(const Ref<GameObject>& object, int steps, int delay, Callback then) {
    Fade(object, 0, kFlashAlpha, steps, delay, std::move(then));
}

void PaletteFlasher::FadeOut(const Ref<GameObject>& object, int steps, int delay, Callback then) {
    Fade(object, kFlashAlpha, 0, steps, delay, [object, then = std::move(then)] {
        GameObjectUtil::SetActive(object, false);
        then();
    });
}
