/*
 * Wraps scene-graph calls in null checks, so that callers can chain them without testing each
 * result. Init creates the scene's spawn root and sets the shared flag that Instantiate,
 * InstantiateAt and Destroy look at; InstantiatePrefab runs Init itself when the flag is unset.
 * Positions are written through SetPosition, with SetX, SetY and SetZ replacing one coordinate,
 * and the depth functions turn a height into a z.
 */
#include "foundation/game_object_util.h"

#include <limits>

#include "foundation/scene_names.h"
#include "platform/assets/resources.h"
#include "platform/core/service.h"
#include "session/level_scene.h"

namespace {

constexpr float kFixedDepthSpan = 900;

Vec3 PositionIn(const GameObject& object, Space space) {
    return space == Space::Local ? object.LocalPosition() : object.Position();
}

// Reads and writes in the same space, so the other two coordinates keep their values.
void SetCoordinate(const Ref<GameObject>& object, Space space, int axis, float value) {
    if (!object) return;
    Vec3 position = PositionIn(*object, space);
    position[axis] = value;
    GameObjectUtil::SetPosition(object, space, position);
}

}  // namespace

GameObjectUtil& GameObjectUtil::GetInstance() {
    return Service<GameObjectUtil>();
}

void GameObjectUtil::Init() {
    GameObjectUtil& util = GetInstance();
    util.parentObject = GameObject::Find(util.parentName);
    util.spawnRoot = GameObject::Create(util.spawnRootName);
    // Without a scene root this does nothing, and the spawn root stays at the top of the scene.
    SetParent(util.parentObject, util.spawnRoot, Reparent::ResetToOrigin);
    if (!util.spawnRoot) return;
    util.rootComponent = util.spawnRoot->AddComponent<GameObjectUtilRoot>();
    util.initialized = true;
}

void GameObjectUtil::SetParent(const Object& parent, const Object& child, Reparent mode) {
    if (!parent || !child) return;
    child->SetParent(parent, GameObject::Keep::World);
    // Only the position is reset; rotation and scale stay as the change of parent left them.
    if (mode == Reparent::ResetToOrigin) child->SetLocalPosition({});
}

Ref<GameObject> GameObjectUtil::LoadPrefab(std::string_view path) {
    return Resources::GetInstance().LoadPrefab(path);
}

Ref<GameObject> GameObjectUtil::Instantiate(const Object& source) {
    return GetInstance().initialized ? GameObjectUtilRoot::InstantiateAtOrigin(source) : nullptr;
}

Ref<GameObject> GameObjectUtil::InstantiatePrefab(std::string_view path, const Object& parent) {
    if (!GetInstance().initialized) Init();
    Object copy = Instantiate(LoadPrefab(path));
    SetParent(parent, copy, Reparent::ResetToOrigin);
    return copy;
}

Ref<GameObject> GameObjectUtil::InstantiateAt(const GameObject& source, Space space) {
    if (!GetInstance().initialized) return nullptr;
    Object copy = GameObject::Instantiate(source);
    if (copy) copy->SetLocalRotation({});
    // The copy has no parent, so a local position becomes its world position: a source at local x
    // 5, under a parent at x 100 that is neither turned nor scaled, gives 5 for Local and 105 for
    // World.
    SetPosition(copy, space, PositionIn(source, space));
    return copy;
}

void GameObjectUtil::Destroy(const Object& object) {
    if (GetInstance().initialized) GameObjectUtilRoot::DestroyObject(object);
}

void GameObjectUtil::UnloadAsset(const Object& prefab) {
    if (prefab) Resources::GetInstance().UnloadPrefab(*prefab);
}

Ref<GameObject> GameObjectUtil::FindChild(const Object& object, std::string_view name) {
    return object ? object->FindChild(name) : nullptr;
}

std::vector<Ref<GameObject>> GameObjectUtil::GetChildren(const Object& object) {
    return object ? object->Children() : std::vector<Object>();
}

Ref<GameObject> GameObjectUtil::GetChildAt(const Object& object, int position) {
    // A missing object counts 0 children, so the range test covers it too.
    return position >= 0 && position < GetChildCount(object) ? object->Child(position) : nullptr;
}

int GameObjectUtil::GetChildCount(const Object& object) {
    return object ? object->ChildCount() : 0;
}

// Appends each object before those below it. `self` decides about the top object only; everything
// beneath is included.
void GameObjectUtil::CollectDescendants(std::vector<Object>& list, GameObject& object, Self self) {
    if (self == Self::Include) list.emplace_back(object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectDescendants(list, *object.Child(i), Self::Include);
}

void GameObjectUtil::DestroyChildren(const Object& object) {
    // GetChildren returns a list of its own, so destroying a child cannot disturb the loop.
    for (const Object& child : GetChildren(object)) Destroy(child);
}

void GameObjectUtil::DeactivateChildren(const Object& object) {
    for (const Object& child : GetChildren(object)) SetActive(child, false);
}

void GameObjectUtil::ActivateChildren(const Object& object) {
    for (const Object& child : GetChildren(object)) SetActive(child, true);
}

void GameObjectUtil::SetActive(const Object& object, bool active) {
    if (object) object->SetActive(active);
}

// The suffix follows each name, not just the last: B under A with the suffix "x" gives "A/xB/x".
std::string GameObjectUtil::GetPathName(const GameObject& object, std::string_view suffix) {
    const std::string above = object.Parent() ? GetPathName(*object.Parent(), suffix) : "";
    return above + object.Name() + "/" + std::string(suffix);
}

void GameObjectUtil::SetLocalScale(const Object& object, Vec3 scale) {
    if (object) object->SetLocalScale(scale);
}

void GameObjectUtil::SetPosition(const Object& object, Space space, Vec3 position) {
    if (!object) return;
    if (space == Space::Local) {
        object->SetLocalPosition(position);
    } else {
        object->SetPosition(position);
    }
}

void GameObjectUtil::SetX(const Object& object, Space space, float x) {
    SetCoordinate(object, space, 0, x);
}

void GameObjectUtil::SetY(const Object& object, Space space, float y) {
    SetCoordinate(object, space, 1, y);
}

void GameObjectUtil::SetZ(const Object& object, Space space, float z) {
    // Only positive infinity is replaced; negative infinity passes through.
    SetCoordinate(object, space, 2, z == std::numeric_limits<float>::infinity() ? 0 : z);
}

Vec3 GameObjectUtil::GetAbsDelta(const Object& a, const Object& b) {
    return a && b ? glm::abs(a->Position() - b->Position()) : Vec3();
}

Quat GameObjectUtil::RotationTowards(Vec2 from, Vec2 to, int offsetDegrees) {
    // `offsetDegrees` is the direction in which the picture points when unrotated: for one that
    // points up, pass 90, and a target straight above gives 90 - 90 = 0.
    const float degrees = glm::degrees(std::atan2(to.y - from.y, to.x - from.x)) - static_cast<float>(offsetDegrees);
    return FromEuler({0, 0, degrees});
}

float GameObjectUtil::GetDepthForY(float y) {
    // Halfway up the layout gives 90.5. With a layout size of 0 a positive y gives infinity, which
    // SetZ writes as 0.
    return y / static_cast<float>(LevelScene::GetLayoutSize()) + kBaseDepth;
}

float GameObjectUtil::GetFixedDepthFor(const GameObject& object) {
    // The span is both shift and divisor: y = -901 gives 90, y = -1 gives 91 and y = 449 gives
    // 91.5.
    return (object.Position().y + 1 + kFixedDepthSpan) / kFixedDepthSpan + kBaseDepth;
}

Ref<GameObject> GameObjectUtilRoot::InstantiateAtOrigin(const Ref<GameObject>& source) {
    if (!source) return nullptr;
    Ref<GameObject> copy = GameObject::Instantiate(*source);
    if (!copy) return nullptr;
    copy->SetLocalPosition({});
    copy->SetLocalRotation({});
    return copy;
}

void GameObjectUtilRoot::DestroyObject(const Ref<GameObject>& object) {
    if (object) object->Destroy();
}
