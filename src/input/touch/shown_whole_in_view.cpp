#include "input/touch/shown_whole_in_view.h"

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
    text->SetEnabled(view.Contains(line.Min()) && view.Contains(line.Max()));
}
