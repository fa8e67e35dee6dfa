/*
 * Builds a frame's draw list from the live drawables. Each call empties the list, sorts the
 * drawables, then sets view, clipping, space and tint for each before it draws itself.
 */
#include "platform/render/scene_composer.h"

#include <tuple>

#include "platform/core/service.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/scene/game_object.h"

const DrawList& SceneComposer::Compose() {
    const Ref<Camera> main = Camera::Main();
    list.background = main ? main->background : Camera::kNight;
    list.quads.clear();
    list.clipAreas.clear();
    list.owners.clear();
    Sort();
    for (const Entry& entry : entries) {
        const GameObject& object = entry.drawable->Object();
        const GameObject::Placement& placement = object.WorldPlacement();
        // The view must be set first, since the clip area and the space are both worked out
        // through it.
        list.view = entry.camera ? entry.camera->GetView() : View{};
        list.clipArea = AddClipArea(object);
        list.SetSpace(placement.origin, placement.axes[0], placement.axes[1]);
        list.tint = entry.drawable->material ? entry.drawable->material->Tint() : Color{};
        list.drawing = entry.drawable;
        entry.drawable->Draw(list);
    }
    list.drawing = nullptr;
    return list;
}

void SceneComposer::Sort() {
    entries.clear();
    for (const Drawable* drawable : Service<LiveScenery>().drawables) {
        if (drawable->GetColor().a <= 0) continue;
        const GameObject& object = drawable->Object();
        const Camera* camera = Camera::Of(object).Get();
        entries.push_back({drawable, camera, camera ? camera->Order() : 0, drawable->SortingOrder(),
                           object.Position().z, object.InstanceId(), drawable->firstShown});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // z is swapped between the sides, so 5 is drawn before 1 while the other keys rise. The
        // last key differs for each drawable, so the shuffling of the live list never shows.
        return std::tie(a.cameraOrder, a.sortingOrder, b.z, a.age, a.firstShown) <
               std::tie(b.cameraOrder, b.sortingOrder, a.z, b.age, b.firstShown);
    });
}

int SceneComposer::AddClipArea(const GameObject& object) {
    // Starts from the whole screen and keeps what all the areas share: 0 to 100 and 50 to 200
    // leave 50 to 100.
    Vec2 low(0), high(kViewWidth, kViewHeight);
    bool clipped = false;
    for (const Ref<ClipArea>& clip : Service<LiveScenery>().clipAreas) {
        if (!object.IsInside(clip->Object())) continue;
        const Rect area = clip->WorldArea();
        low = glm::max(low, list.view.ToScreen(area.Min()));
        high = glm::min(high, list.view.ToScreen(area.Max()));
        clipped = true;
    }
    if (!clipped) return -1;
    // Areas that do not meet would put high below low; raising it gives an empty box, which hides
    // everything.
    const Rect area = Rect::Between(low, glm::max(low, high));
    // Neighbours in drawing order with the same clipping share an entry; an equal one further back
    // is not looked for.
    if (list.clipAreas.empty() || list.clipAreas.back() != area) list.clipAreas.push_back(area);
    return static_cast<int>(list.clipAreas.size()) - 1;
}
