/*
 * Keeps a clamped scroll offset and places the content by it. Wheel, drag and coasting all go
 * through SetOffset, which raises onScrolled only when the offset really changes.
 */
#include "platform/widgets/scroll_view.h"

#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/drawable.h"

namespace {

constexpr float kSpeedKeptPerFrame = 0.97F;
constexpr float kRestingSpeed = 1;

}  // namespace

void ScrollView::Declare(Settings& settings) {
    settings.Require("content", content);
    settings.Add("wheelStep", wheelStep);
}

void ScrollView::SetContentHeight(float height) {
    contentHeight = height;
    offset = std::min(offset, MaxOffset());
    // Placed even if the offset stays the same, because listeners must also hear that the range
    // has changed.
    PlaceContent();
}

float ScrollView::ViewHeight() const {
    return Object().GetComponent<ClipArea>()->area.height;
}

float ScrollView::MaxOffset() const {
    // Content 300 high in a view of 120 gives 180; shorter content gives 0, which keeps the bounds
    // of the clamp in order.
    return std::max(0.0F, contentHeight - ViewHeight());
}

void ScrollView::SetOffset(float distance) {
    const float wanted = std::clamp(distance, 0.0F, MaxOffset());
    if (std::exchange(offset, wanted) != wanted) PlaceContent();
}

void ScrollView::Update() {
    const float wheel = Input::MouseWheel();
    if (wheel != 0 && Object().GetComponent<ClipArea>()->WorldArea().Contains(Input::MousePosition())) {
        ScrollByHand(-wheel * wheelStep);
    }
    // From 100 units a second, coasting takes about 152 frames to fall below the resting speed.
    if (std::abs(velocity) < kRestingSpeed) return;
    SetOffset(offset + velocity * Time::kFrameSeconds);
    velocity *= kSpeedKeptPerFrame;
}

void ScrollView::OnPointerDrag(const Pointer& pointer) {
    ScrollByHand(pointer.delta.y);
}

void ScrollView::ScrollByHand(float distance) {
    // Moving by hand stops any coasting.
    velocity = 0;
    SetOffset(offset + distance);
}

void ScrollView::PlaceContent() {
    const Vec3 local = content->LocalPosition();
    const float top = Object().GetComponent<ClipArea>()->area.Max().y;
    // Only the placement is rounded; the offset keeps its fraction, so slow coasting still adds
    // up.
    content->SetLocalPosition({local.x, top + std::round(offset), local.z});
    onScrolled();
}
