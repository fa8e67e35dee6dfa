/*
 * Switches a text on or off each frame by two tests: its world bounds must lie inside the camera's
 * view, and its screen bounds must touch no pinned card. Only the text is disabled, so it can come
 * back.
 */
#include "input/touch/shown_whole_in_view.h"

#include <algorithm>

#include "input/touch/pinned_on_touch.h"
#include "platform/render/camera.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"

void ShownWholeInView::Start() {
    text = Object().GetComponent<Text>();
}

void ShownWholeInView::LateUpdate() {
    const Ref<Camera> camera = Camera::Of(Object());
    if (!text || !camera) return;
    const Rect view = camera->VisibleArea();
    const Rect line = text->WorldBounds();
    const Rect onScreen = Camera::OnScreen(*text);
    const std::vector<Rect> cards = PinnedOnTouch::CardsOnScreen();
    text->SetEnabled(view.Contains(line.Min()) && view.Contains(line.Max()) &&
                     std::ranges::none_of(cards, [&](const Rect& card) { return card.Overlaps(onScreen); }));
}
