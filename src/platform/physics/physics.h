#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/physics/collider.h"

/// One bit for each layer.
using LayerMask = std::uint32_t;

struct RayHit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider> collider;
    Vec2 point;
    float distance = 0;
};

/// Queries over the live colliders, in the x-y plane. Their results come in the order the objects were created.
class Physics {
public:
    static constexpr LayerMask kAllLayers = ~LayerMask{0};
    /// The layers below this one are for menus and the HUD, and never stop a CharacterMover.
    static constexpr int kFirstSolidLayer = 8;

    static std::vector<Ref<Collider>> OverlapCircle(Vec2 centre, float radius, LayerMask mask = kAllLayers);
    /// The same into a list that the caller keeps, so that nothing is allocated.
    static void OverlapCircle(Vec2 centre, float radius, LayerMask mask, std::vector<Ref<Collider>>& hits);
    static bool AnyInCircle(Vec2 centre, float radius, LayerMask mask);

    /// The first collider that the ray enters. One that holds the origin is ignored; no direction hits nothing.
    static RayHit Raycast(Vec2 origin, Vec2 direction, LayerMask mask = kAllLayers,
                          float maxDistance = std::numeric_limits<float>::max());

    /// Of the colliders under a point, the one nearest to the viewer: the smallest z, then the latest made.
    static Ref<Collider> Pick(Vec2 point, LayerMask mask = kAllLayers);

    /// All solid layers collide until told otherwise.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
};
