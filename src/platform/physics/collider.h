#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// A collider as it lies in the world: an axis-aligned box, the circle inside one, or an outline.
struct ColliderShape {
    /// Negative inside.
    float DistanceTo(Vec2 point) const;
    /// The way out of, or away from, the shape.
    Vec2 NormalAt(Vec2 point) const;
    /// How far along the unit `direction` the shape is entered; negative for a miss and for a start inside it.
    float RayDistance(Vec2 origin, Vec2 direction) const;

    Rect bounds;
    bool round = false;
    /// Pairs of points, owned by the collider.
    const std::vector<Vec2>* edges = nullptr;
};

/// A flat shape that queries find on its object's layer while it is enabled and the object is active.
class Collider : public Component {
public:
    /// Right even while the collider is disabled or its object has never been active.
    Rect Bounds() const { return Shape().bounds; }
    bool Contains(Vec2 point) const { return Shape().DistanceTo(point) <= 0; }
    virtual ColliderShape Shape() const = 0;

    /// In the object's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 offset);
    /// A trigger is found by queries and stops nobody.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on) { trigger = on; }

    void Declare(Settings& settings) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class ColliderGrid;

    /// Where the grid has filed this collider.
    struct Filing {
        ColliderShape shape;
        int layer = -1;
        int order = 0;
        int left = 0, right = -1, bottom = 0, top = -1;
        bool outlier = false;
        bool queued = false;
        std::uint64_t lastQuery = 0;
    };

    Vec3 center;
    bool trigger = false;
    Filing filing;
};

/// A turned box counts as the upright box around it.
class BoxCollider final : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 extent);

    ColliderShape Shape() const override;
    /// `size` and `center`.
    void Declare(Settings& settings) override;

private:
    Vec2 size{1};
};

class CircleCollider : public Collider {
public:
    ColliderShape Shape() const override;
    /// `radius` and `center`.
    void Declare(Settings& settings) override;

private:
    float radius = 4;
};
