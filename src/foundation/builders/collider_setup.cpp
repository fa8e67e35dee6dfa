/*
 * Gives child objects mesh or polygon colliders from a list of settings, and switches components
 * to follow other state. ColliderSetup builds the colliders and adds a ColliderToggle where there
 * is a main collider to follow; the toggle then copies that collider's enabled state every frame.
 * SpriteNameToggle stands apart: it looks up the sprite's frame name in a list and enables the
 * component at the same place.
 */
#include "foundation/builders/collider_setup.h"

#include "platform/assets/settings.h"
#include "platform/render/sprite.h"

namespace {

/// A box before a circle, which a character's mover is too.
Ref<Collider> MainColliderOf(const Ref<GameObject>& object) {
    // FindColliders and Apply pass in a parent unchecked, so a null object has to give null here.
    if (!object) return nullptr;
    const Ref<Collider> box = object->GetComponent<BoxCollider>();
    return box ? box : Ref<Collider>(object->GetComponent<CircleCollider>());
}

}  // namespace

void ColliderToggle::Declare(Settings& settings) {
    settings.Add("watchedCollider", watchedCollider);
    settings.Add("meshCollider", meshCollider);
}

void ColliderToggle::FindColliders() {
    // A collider given in the settings wins. Otherwise the object itself is searched before its
    // parent, so a parent's box is passed over when the object has a circle.
    if (!watchedCollider) watchedCollider = MainColliderOf(Object());
    if (!watchedCollider) watchedCollider = MainColliderOf(Object().Parent());
    if (!meshCollider) meshCollider = Object().GetComponent<MeshCollider>();
}

void ColliderToggle::MirrorEnabled() {
    if (watchedCollider && meshCollider) meshCollider->SetEnabled(watchedCollider->Enabled());
}

void ColliderSettings::Declare(Settings& settings) {
    settings.Require("childPath", childPath);
    settings.Add("useParent", useParent);
    settings.Add("isTrigger", isTrigger);
    settings.Add("convex", convex);
    settings.Add("material", material);
    settings.Add("mesh", mesh);
    settings.Add("pathCount", pathCount);
    settings.Add("points", points);
}

void ColliderSetup::Declare(Settings& declared) {
    declared.Add("settings", settings);
}

// Start and a direct caller may both come here; the flag makes the second call do nothing until
// OnDisable clears it.
void ColliderSetup::ApplyOnce() {
    if (!applied) Apply();
    applied = true;
}

void ColliderSetup::Apply() {
    for (const ColliderSettings& entry : settings) {
        const Ref<GameObject> target = Object().FindPath(entry.childPath);
        Ref<OutlineCollider> collider;
        if (entry.mesh) {
            const Ref<MeshCollider> mesh = target->GetOrAddComponent<MeshCollider>();
            mesh->SetMesh(*entry.mesh);
            mesh->convex = entry.convex;
            collider = mesh;
        } else {
            const Ref<PolygonCollider> polygon = target->GetOrAddComponent<PolygonCollider>();
            polygon->pathCount = entry.pathCount;
            polygon->SetPoints(entry.points);
            collider = polygon;
        }
        collider->SetTrigger(entry.isTrigger);
        collider->material = entry.material;
        // useParent only steers this test; the toggle makes its own search when it starts.
        if (MainColliderOf(entry.useParent ? target->Parent() : target)) target->GetOrAddComponent<ColliderToggle>();
    }
}

void SpriteNameToggle::Declare(Settings& settings) {
    settings.Add("spriteNames", spriteNames);
    settings.Add("behaviours", behaviours);
    settings.Add("colliders", colliders);
}

void SpriteNameToggle::Start() {
    for (std::size_t i = 0; i < behaviours.size(); ++i) behaviours[i]->SetEnabled(i == index);
    for (std::size_t i = 0; i < colliders.size(); ++i) colliders[i]->SetEnabled(i == index);
}

void SpriteNameToggle::Update() {
    const Ref<Sprite> sprite = Object().GetComponent<Sprite>();
    const std::size_t count = behaviours.empty() ? colliders.size() : behaviours.size();
    const auto entry = [this](std::size_t i) {
        return behaviours.empty() ? Ref<Component>(colliders[i]) : behaviours[i];
    };
    // The search starts at the present index and wraps: with index 2 of 3 it tries 2, 0, 1. When
    // no name matches, nothing changes.
    for (std::size_t step = 0; sprite && step < count; ++step) {
        const std::size_t candidate = (index + step) % count;
        if (spriteNames.at(candidate) != sprite->FrameName()) continue;
        // Already switched to this entry, so a frame without a change ends after one comparison.
        if (current && step == 0) return;
        // The entry that Start enabled counts as the one before, or two would be on at once.
        entry(index)->SetEnabled(false);
        index = candidate;
        current = entry(index);
        current->SetEnabled(true);
        return;
    }
}
