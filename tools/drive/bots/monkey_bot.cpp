/*
 * Pushes random input at the game. On each frame Act sends the releases that have come due and
 * then, if no event is pending, starts a new gesture about one time in six. DoSomething deals with
 * the quit dialogs first and otherwise draws a gesture by weight. Those with two halves go through
 * Hold, which pushes the first at once and files the second under a later frame. LetGo sends all
 * outstanding releases early, so that nothing stays held.
 */
#include "drive/bots/monkey_bot.h"

#include "menus/dialogs/message_dialog.h"
#include "menus/dialogs/quit_level_dialog.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "ui/framework/menu_input_focus.h"

namespace {

constexpr int kMeanFramesBetweenActs = 6;
constexpr int kLongestHold = 120;
constexpr int kFingers = 3;

// The keys that do something come up more often than the rest.
constexpr std::array kUsefulKeys{
    Key::W, Key::A, Key::S, Key::D,     Key::Up,    Key::Down,   Key::Left,      Key::Right,    Key::E,     Key::E,
    Key::R, Key::Q, Key::F, Key::Space, Key::Space, Key::Return, Key::LeftShift, Key::LeftCtrl, Key::Return};

enum class Gesture { UsefulKey, AnyKey, Escape, Pad, UnplugPad, Hover, Click, Wheel, Touch, Type };
// The weights are relative and add up to 207, so a useful key comes up in about 58 draws of 100.
constexpr std::array<std::pair<Gesture, int>, 10> kOdds{{{Gesture::UsefulKey, 120},
                                                         {Gesture::AnyKey, 8},
                                                         {Gesture::Escape, 3},
                                                         {Gesture::Pad, 14},
                                                         {Gesture::UnplugPad, 4},
                                                         {Gesture::Hover, 6},
                                                         {Gesture::Click, 24},
                                                         {Gesture::Wheel, 2},
                                                         {Gesture::Touch, 24},
                                                         {Gesture::Type, 2}}};

Gesture Choose(RandomGenerator& random) {
    int total = 0;
    for (const auto& [act, weight] : kOdds) total += weight;
    int draw = random.Range(0, total);
    // Takes each weight off the draw until it falls below zero: 125 leaves 5 after UsefulKey and
    // -3 after AnyKey, which is chosen. The draw stays below the total, so something is always
    // found.
    return std::ranges::find_if(kOdds, [&draw](const auto& odds) { return (draw -= odds.second) < 0; })->first;
}

}  // namespace

// The frame count makes a bot created later in the same run start from another seed.
MonkeyBot::MonkeyBot() : random(Engine::Current().Config().seed + Time::FrameCount() + 1) {}

void MonkeyBot::Act() {
    while (!releases.empty() && releases.begin()->first <= Time::FrameCount()) {
        Input::Push(releases.extract(releases.begin()).mapped());
    }
    // While events are pending no number is drawn, so such frames do not advance the random
    // sequence.
    if (!Input::HasPendingEvents() && random.Range(0, kMeanFramesBetweenActs) == 0) DoSomething();
}

void MonkeyBot::LetGo() {
    for (const auto& [frame, release] : std::exchange(releases, {})) Input::Push(release);
}

void MonkeyBot::Hold(InputEvent press, InputEvent release) {
    // Half of the holds are taps of 1 to 3 frames, the rest last anything from 1 to 119. It is
    // never 0, so a release is always due on a later frame than its press.
    const int frames = random.Range(0, 2) == 0 ? random.Range(1, 4) : random.Range(1, kLongestHold);
    Input::Push(std::move(press));
    releases.emplace(Time::FrameCount() + frames, std::move(release));
}

Vec2 MonkeyBot::Anywhere() {
    const int x = random.Range(0, kViewWidth);
    return {x, random.Range(0, kViewHeight)};
}

void MonkeyBot::DoSomething() {
    const Ref<MenuPage> page = MenuInputFocus::Instance().GetTarget();
    // Escape is the only new input while this page has the focus, as a random key or click might
    // confirm it and end the run.
    if (page.As<QuitGameConfirmPage>()) return Input::PushKeyPress(Key::Escape);
    // Answering yes to this one only leaves the level, but the answer beyond yes quits.
    if (page.As<QuitConfirmPage>()) {
        if (random.Range(0, 2) == 0) return Input::PushKeyPress(Key::Escape);
        return Input::PushClick(Vec2(page->GetDefaultItem()->GetRoot()->Position()));
    }

    const auto holdKey = [this](Key key) { Hold(KeyEvent{key, true}, KeyEvent{key, false}); };
    switch (Choose(random)) {
        case Gesture::UsefulKey: return holdKey(Pick(kUsefulKeys));
        case Gesture::AnyKey: return holdKey(Pick(EnumValues<Key>()));
        case Gesture::Escape: return Input::PushKeyPress(Key::Escape);
        case Gesture::Pad: {
            const PadControl control = Pick(EnumValues<PadControl>());
            return Hold(PadEvent{control, 1}, PadEvent{control, 0});
        }
        case Gesture::UnplugPad: return Input::Push(PadPlugEvent{false});
        case Gesture::Hover: return Input::Push(MouseMoveEvent{Anywhere()});
        case Gesture::Click: return Input::PushClick(Anywhere());
        case Gesture::Wheel: return Input::Push(MouseWheelEvent{random.Range(-3.0F, 3.0F)});
        case Gesture::Touch: {
            // The ids go round 0, 1, 2, so a touch can begin while earlier ones are still held.
            const int finger = nextFinger++ % kFingers;
            const Vec2 from = Anywhere();
            // One touch in three is a drag to another place; the others stay where they began.
            const Vec2 to = random.Range(0, 3) == 0 ? Anywhere() : from;
            Input::Push(TouchEvent{finger, TouchPhase::Began, from});
            return Hold(TouchEvent{finger, TouchPhase::Moved, to}, TouchEvent{finger, TouchPhase::Ended, to});
        }
        case Gesture::Type: return Input::Push(TextEvent{Pick(std::array{"x", "#1", "\b", "\n", "ж", " "})});
    }
}
