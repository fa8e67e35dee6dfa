// Where a usable object stands, and which way it faces.

#include "characters/spawners/spawn_spec.h"
#include "foundation/game_object_util.h"
#include "foundation/scenery/depth_anchor.h"
#include "objects/base/object_names.h"
#include "objects/base/usable_object.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"

namespace {

// Sets objects with a higher spawn count back a little in depth: a count of 3 adds 0.03 to z.
constexpr float kDepthPerSpawnCount = 0.01F;
constexpr Vec3 kMirror{-1, 1, 1};

void MirrorPosition(GameObject& object) {
    object.SetLocalPosition(object.LocalPosition() * kMirror);
}

// Each level of the hierarchy is mirrored in its parent's space, so nested parts end up in the
// right place: a child at x 5 moves to x -5 and its sprite is flipped as well.
void MirrorLook(GameObject& look) {
    MirrorPosition(look);
    if (const Ref<Sprite> sprite = look.GetComponent<Sprite>()) sprite->SetFlipX(!sprite->FlipX());
    for (const Ref<GameObject>& child : look.Children()) MirrorLook(*child);
}

}  // namespace

Vec3 UsableObject::GetEmitPoint() const {
    // With the object at x 100 and a box centre at x 10, GetUsePoint gives 110 and the fallback
    // here 120. Without a box both give the object's position.
    if (emitPointChild) return emitPointChild->Position();
    // The offset counts twice, which puts the effect beyond the control that the player stands at.
    return GetUsePoint() + (boxCollider ? boxCollider->Center() : Vec3{});
}

Vec3 UsableObject::GetUsePoint() const {
    return GetPosition() + (boxCollider ? boxCollider->Center() : Vec3{});
}

Vec2 UsableObject::GetEffectPoint2D() const {
    return emitPointChild ? Vec2(emitPointChild->Position()) : Vec2{};
}

void UsableObject::SetParentLayer(ObjectLayer layer, const Ref<DepthAnchor>& anchor, float fixedDepth) {
    const UsableObjectFactory& factory = UsableObjectFactory::GetInstance();
    if (layer == ObjectLayer::HeightSorted) {
        levelObject->SetParent(factory.GetSortedRoot());
        KeepDepth();
    } else {
        levelObject->SetParent(factory.GetFixedDepthRoot());
        // Follows SetParent because the depth is local, that is, measured from the new parent.
        GameObjectUtil::SetZ(levelObject, Space::Local, fixedDepth);
    }

    if (anchor) {
        // Comes after the layer's depth so that it can override it. An anchored object gets no
        // set-back for its spawn count.
        anchor->ApplyTo(levelObject);
    } else {
        // The layer has just set z afresh, so calling this again does not pile up offsets.
        const float setBack = static_cast<float>(spawnCount) * kDepthPerSpawnCount;
        levelObject->SetLocalPosition(levelObject->LocalPosition() + Vec3(0, 0, setBack));
    }
}

void UsableObject::KeepDepth() {
    GameObjectUtil::SetZ(Object(), Space::World, GameObjectUtil::GetDepthFor(Object()));
}

void UsableObject::SetSpawnCount(int count, float fixedDepth) {
    spawnCount = count;
    if (spawnSpec) spawnSpec->spawnCount = count;
    // The count takes effect only through SetParentLayer. The call puts the object in the
    // height-sorted layer without an anchor, whatever it had before.
    SetParentLayer(ObjectLayer::HeightSorted, nullptr, fixedDepth);
}

// The steps are negations and flips, so a second call restores the first state. An object without
// a mainSprite is left as it is.
void UsableObject::MirrorHorizontally() {
    if (!mainSprite) return;
    if (!idleChild) mainSprite->SetFlipX(!mainSprite->FlipX());
    for (const Ref<GameObject>& look : {focusChild, activeChild, usedChild, idleChild}) {
        if (look) MirrorLook(*look);
    }
    if (hudAnchor && hudAnchor != levelObject) MirrorPosition(*hudAnchor);
    if (emitPointChild) MirrorPosition(*emitPointChild);

    // Includes the boxes of looks that are hidden now, which would otherwise be on the wrong side
    // once shown. GetUsePoint follows, as it reads a box centre.
    for (const auto& box : levelObject->GetComponentsInChildren<BoxCollider>(GameObject::Search::IncludeInactive)) {
        box->SetCenter(box->Center() * kMirror);
    }
    for (const Ref<GameObject>& child : levelObject->Children()) {
        if (child->Name() != object_names::kTrail) continue;
        MirrorPosition(*child);
        child->SetLocalEulerAngles(-child->LocalEulerAngles());
    }
}
