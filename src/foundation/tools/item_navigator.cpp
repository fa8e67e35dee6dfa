/*
 * Moves a menu's selection along the links between items, and lets the items and a follower react
 * to it frame by frame. The navigator alone holds the current item. The others look it up through
 * their parent, so they must sit directly below an object that has an ItemNavigator.
 */
#include "foundation/tools/item_navigator.h"

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/drawable.h"

namespace {

constexpr float kDimmedAlpha = 0.5F;
constexpr float kAlphaPerSecond = 3;
constexpr float kFollowerSpeed = 10;

/// How far a direction must go to count as pressed.
constexpr float kThreshold = 0.5F;
constexpr Vec2 kLeft{-1, 0};

// Pairs a direction with the field that holds the neighbour there, so that one loop serves all
// four.
struct Direction {
    Vec2 way;
    Ref<NavigationItem> NavigationItem::*neighbour;
};

constexpr Direction kDirections[] = {
    {{0, 1}, &NavigationItem::up},
    {{0, -1}, &NavigationItem::down},
    {kLeft, &NavigationItem::left},
    {{1, 0}, &NavigationItem::right},
};

bool Holds(Vec2 value, Vec2 way) {
    return glm::dot(value, way) >= kThreshold;
}

Ref<NavigationItem> CurrentSiblingOf(const GameObject& object) {
    return object.Parent()->GetComponent<ItemNavigator>()->GetCurrent();
}

}  // namespace

void NavigationItem::Declare(Settings& settings) {
    settings.Add("up", up);
    settings.Add("down", down);
    settings.Add("left", left);
    settings.Add("right", right);
}

void NavigationItem::Update() {
    const Ref<Drawable> look = Object().GetComponent<Drawable>();
    const float alpha = look->GetColor().a;
    const float step = Time::DeltaTime() * kAlphaPerSecond;
    const float target = CurrentSiblingOf(Object()).Get() == this ? 1 : kDimmedAlpha;
    // Clamping the target to one step around the present alpha moves towards it without
    // overshooting: from 1 towards 0.5 with a step of 0.05 gives 0.95.
    look->SetAlpha(std::clamp(target, alpha - step, alpha + step));
}

void ItemNavigator::Declare(Settings& settings) {
    settings.Add("current", current);
}

void ItemNavigator::Select(const Ref<NavigationItem>& item) {
    if (item) current = item;
}

void ItemNavigator::Update() {
    const Gamepad& pad = Input::ActivePad();
    // The cross is tested first and wins when both change in one frame. When neither changes, the
    // same one goes on steering.
    if (pad.DPad() != lastCross) {
        stickSteers = false;
    } else if (pad.LeftStick() != lastStick) {
        stickSteers = true;
    }
    lastCross = pad.DPad();
    lastStick = pad.LeftStick();
    // The previous direction is kept, so that a held direction moves the selection once and not in
    // every frame.
    const Vec2 before = std::exchange(direction, stickSteers ? lastStick : lastCross);

    if (Holds(direction, kLeft)) Log::Info("Left is held");
    for (const auto& [way, neighbour] : kDirections) {
        // `current` is read anew for each way: a diagonal press of up and right goes up first, and
        // then right from the item reached.
        if (current && Holds(direction, way) && !Holds(before, way)) Select((*current).*neighbour);
    }
}

void TransformFollower::Update() {
    const Ref<NavigationItem> item = CurrentSiblingOf(Object());
    if (!item) return;
    Object().SetPosition(
        MoveTowards(Object().Position(), item->Object().Position(), Time::DeltaTime() * kFollowerSpeed));
}
