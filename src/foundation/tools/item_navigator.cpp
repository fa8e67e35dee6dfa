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

struct Direction {
    PadControl cross;
    PadControl stick;
    Ref<NavigationItem> NavigationItem::*neighbour;
};

constexpr Direction kDirections[] = {
    {PadControl::DPadUp, PadControl::LeftStickUp, &NavigationItem::up},
    {PadControl::DPadDown, PadControl::LeftStickDown, &NavigationItem::down},
    {PadControl::DPadLeft, PadControl::LeftStickLeft, &NavigationItem::left},
    {PadControl::DPadRight, PadControl::LeftStickRight, &NavigationItem::right},
};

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
    look->SetAlpha(std::clamp(target, alpha - step, alpha + step));
}

void ItemNavigator::Declare(Settings& settings) {
    settings.Add("current", current);
}

void ItemNavigator::Select(const Ref<NavigationItem>& item) {
    if (item) current = item;
}

void ItemNavigator::Update() {
    if (!current) return;
    const Gamepad& pad = Input::ActivePad();
    if (pad.IsPressed(PadControl::DPadLeft) || pad.IsPressed(PadControl::LeftStickLeft)) Log::Info("Left is held");
    for (const Direction& direction : kDirections) {
        if (pad.WasPressed(direction.cross) || pad.WasPressed(direction.stick)) Select((*current).*direction.neighbour);
    }
}

void TransformFollower::Update() {
    const Ref<NavigationItem> item = CurrentSiblingOf(Object());
    if (!item) return;
    Object().SetPosition(
        MoveTowards(Object().Position(), item->Object().Position(), Time::DeltaTime() * kFollowerSpeed));
}
