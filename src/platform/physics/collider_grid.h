#pragma once

#include <array>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"

/// The spatial index behind Physics: for each layer, the live colliders by the cells that they touch. A collider that
/// moves is filed anew only when a query needs its layer.
class ColliderGrid {
public:
    ColliderGrid();

    void Refile(Collider& collider);
    void Remove(Collider& collider);

    /// The colliders whose bounds meet `area`, in order of creation. The list is reused by the next query.
    std::vector<Collider*>& Near(const Rect& area, LayerMask mask);
    RayHit Cast(Vec2 origin, Vec2 direction, LayerMask mask, float maxDistance);
    /// The shape of a collider that the latest query returned.
    static const ColliderShape& ShapeOf(const Collider& collider) { return collider.filing.shape; }

    /// What stops a mover on each layer.
    std::array<LayerMask, GameObject::kLayerCount> solidFor{};

private:
    struct Layer {
        std::vector<std::vector<Collider*>> cells;
        /// Those that reach beyond the cells.
        std::vector<Collider*> outliers;
        std::vector<Collider*> moved;
    };
    struct Ray {
        Vec2 origin;
        Vec2 direction;
        float distance;
        Collider* hit = nullptr;
    };

    /// Brings the layers of `mask` up to date, and returns those of them that hold anything.
    LayerMask Settle(LayerMask mask);
    void File(Collider& collider);
    void Unfile(Collider& collider);
    void Test(Ray& ray, const std::vector<Collider*>& colliders) const;
    /// Puts `found` in order of creation.
    void SortByCreation();

    std::array<Layer, GameObject::kLayerCount> layers;
    LayerMask usedLayers = 0;
    std::vector<Collider*> found;
    /// Each one's order and place in `found`, for sorting it.
    std::vector<std::uint64_t> keyed;
    /// The latest sort: what it was given and what it made of it.
    std::vector<std::uint64_t> lastKeyed;
    std::vector<Collider*> lastFound;
    std::vector<Collider*> lastSorted;
    std::uint64_t query = 0;
};
