// The scene-object operations that deal with what an object draws.

#include "foundation/game_object_util.h"
#include "foundation/util/rect_util.h"
#include "foundation/widget_util.h"
#include "platform/render/sprite.h"

namespace {

// No value means that nothing is drawn: the object is missing, is inactive in an ActiveOnly
// search, or has no drawables in its tree.
std::optional<Rect> DrawnArea(const GameObject* object, GameObject::Search search) {
    if (!object || (search == GameObject::Search::ActiveOnly && !object->ActiveInHierarchy())) return std::nullopt;
    std::optional<Rect> area;
    for (const Ref<Drawable>& drawable : object->GetComponentsInChildren<Drawable>(search)) {
        // Starts from the first drawable's bounds: growing an empty Rect would pull the world's
        // origin into the area.
        area = area ? Enclosing(*area, drawable->WorldBounds()) : drawable->WorldBounds();
    }
    return area;
}

// Corners that were found have z 0, so -1 tells "nothing drawn" from a corner at the origin.
const Vec3 kNoCorner{0, 0, -1};

}  // namespace

void GameObjectUtil::SetChildrenActiveWithComponent(const Object& object, bool active) {
    for (const Object& child : GetChildren(object)) {
        if (WidgetUtil::FindSprite(child)) child->SetActive(active);
    }
}

void GameObjectUtil::SetChildSpritesAlpha(const Object& object, double alpha) {
    WidgetUtil::SetSpriteAlpha(WidgetUtil::FindSprite(object), Clamp01(static_cast<float>(alpha)));
    // Reaches the whole tree; the value is passed on as given, because each call clamps its own.
    for (const Object& child : GetChildren(object)) SetChildSpritesAlpha(child, alpha);
}

Vec2 GameObjectUtil::GetRendererSize(const GameObject& object) {
    // The object must carry a Drawable itself; those below it do not count.
    return object.GetComponent<Drawable>()->WorldBounds().Size();
}

Rect GameObjectUtil::GetTreeBounds(const GameObject& object) {
    // The empty Rect brings in the origin: a tree drawn from (2, 3) to (5, 6) gives (0, 0) to (5,
    // 6).
    return Enclosing({}, DrawnArea(&object, GameObject::Search::IncludeInactive).value_or(Rect{}));
}

Vec3 GameObjectUtil::GetMeshMinCorner(const Object& object, GameObject::Search search) {
    const std::optional<Rect> area = DrawnArea(object.Get(), search);
    return area ? Vec3(area->Min(), 0) : kNoCorner;
}

Vec3 GameObjectUtil::GetMeshMaxCorner(const Object& object, GameObject::Search search) {
    const std::optional<Rect> area = DrawnArea(object.Get(), search);
    return area ? Vec3(area->Max(), 0) : kNoCorner;
}

Vec2 GameObjectUtil::GetMeshExtentSize(const Object& object, GameObject::Search search) {
    return DrawnArea(object.Get(), search).value_or(Rect{}).Size();
}

void GameObjectUtilRoot::KillTweens(const Component& component) {
    TweenUtil::KillTweens(component.Object());
}

void GameObjectUtilRoot::KillTweensInTree(GameObject& object) {
    TweenUtil::KillTree(object);
}
