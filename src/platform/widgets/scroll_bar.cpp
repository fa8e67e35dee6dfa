/*
 * Converts between the view's offset and the thumb's height on the track. A drag only sets the
 * view's offset; the thumb follows through onScrolled, as it does when the view moves by other
 * means.
 */
#include "platform/widgets/scroll_bar.h"

#include "platform/assets/settings.h"
#include "platform/render/sprite.h"
#include "platform/widgets/scroll_view.h"

void ScrollBar::Declare(Settings& settings) {
    settings.Require("view", view);
    settings.Require("thumb", thumb);
    settings.Add("length", length);
}

void ScrollBar::Awake() {
    view->onScrolled.Add({this, &ScrollBar::PlaceThumb});
    PlaceThumb();
}

bool ScrollBar::CanScroll() const {
    return view->MaxOffset() > 0;
}

float ScrollBar::Value() const {
    return CanScroll() ? view->Offset() / view->MaxOffset() : 0;
}

void ScrollBar::SetValue(float value) {
    view->SetOffset(value * view->MaxOffset());
}

float ScrollBar::Travel() const {
    return length - thumb->Size().y;
}

void ScrollBar::OnPointerDrag(const Pointer& pointer) {
    // With a length of 100 and a thumb of 20 the travel is 80, so y = 40 gives 0 and y = -40 gives
    // 1. Beyond the ends, the view clamps the result.
    SetValue(0.5F - Object().InverseTransformPoint({pointer.position, 0}).y / Travel());
}

void ScrollBar::PlaceThumb() {
    GameObject& object = thumb->Object();
    object.SetActive(CanScroll());
    object.SetLocalPosition({0, std::round((0.5F - Value()) * Travel()), object.LocalPosition().z});
}
