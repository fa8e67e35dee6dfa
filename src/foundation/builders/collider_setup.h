#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/physics/outline_collider.h"

/// Keeps its object's mesh collider enabled exactly when the main collider, on the object or its parent, is.
class ColliderToggle final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override { FindColliders(); }
    void Update() override { MirrorEnabled(); }
    void FindColliders();
    void MirrorEnabled();

    Ref<Collider> watchedCollider;
    Ref<MeshCollider> meshCollider;
};

/// The collider that one child is to get: the mesh when there is one, and otherwise the polygon.
struct ColliderSettings {
    void Declare(Settings& settings);

    std::string childPath;
    /// The main collider to follow is on the child's parent.
    bool useParent = false;
    bool isTrigger = false;
    bool convex = false;
    SurfaceMaterial material;
    std::optional<ColliderMesh> mesh;
    int pathCount = 1;
    std::vector<Vec2> points;
};

/// Gives children of its object their outline colliders.
class ColliderSetup final : public Component {
public:
    void ApplyOnce();
    void ResetApplied() { applied = false; }

    void Declare(Settings& declared) override;

private:
    void Start() override { ApplyOnce(); }
    void OnDisable() override { ResetApplied(); }
    void Apply();

    std::vector<ColliderSettings> settings;
    bool applied = false;
};

/// Enables, of a list of components, the one that belongs to the picture that its object's sprite shows.
class SpriteNameToggle final : public Component {
public:
    void Declare(Settings& settings) override;

    /// One for each of the names. Behaviours are used when there are any, and colliders otherwise.
    std::vector<Ref<Component>> behaviours;
    std::vector<Ref<Collider>> colliders;
    std::vector<std::string> spriteNames;

private:
    void Start() override;
    void Update() override;

    std::size_t index = 0;
    Ref<Component> current;
};
