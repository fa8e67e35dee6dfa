#pragma once

#include <vector>

#include "platform/core/named_enum.h"
#include "platform/render/drawable.h"

struct RouteSample {
    Vec3 position;
    Vec3 direction;
};

/// A closed route through at least two waypoints, straight or curved. It shows only to a developer.
class RouteLoop final : public Drawable {
public:
    /// Call it after moving a waypoint.
    void CachePoints();
    Vec3 PositionAt(float distance) const;
    RouteSample SampleAt(float distance) const;
    /// Where distances wrap: the way round, unless it has been set. The first query fixes it; SetLength(0) has it
    /// measured again.
    float Length() const { return length != 0 || distances.empty() ? length : distances.back(); }
    void SetLength(float distance) { length = distance; }
    const std::vector<Ref<GameObject>>& Waypoints() const { return waypoints; }

    Rect LocalBounds() const override { return {}; }
    void Draw(DrawList& list) const override;
    void Declare(Settings& settings) override;

private:
    void Awake() override;

    std::vector<Ref<GameObject>> waypoints;
    bool smoothRoute = true;
    int drawingSubsteps = 100;

    /// Both end with the first waypoint again.
    std::vector<Vec3> points;
    std::vector<float> distances;
    mutable float length = 0;
};

NAMED_ENUM(RouteProgressStyle, Smooth = 0, PointToPoint = 1);

/// Keeps a target ahead of its own object on a route, for something else to steer towards.
class RouteFollower final : public Drawable {
public:
    void ResetProgress();
    const RouteSample& ProgressSample() const { return progressSample; }
    const Ref<GameObject>& Target() const { return target; }

    Rect LocalBounds() const override { return {}; }
    void Draw(DrawList& list) const override;
    void Declare(Settings& settings) override;

private:
    void Start() override;
    void Update() override;
    void AimAtWaypoint();

    Ref<RouteLoop> route;
    // Each is a distance, and a further distance for each unit of speed.
    Vec2 lookAheadForTarget{5, 0.1F};
    Vec2 lookAheadForSpeed{10, 0.2F};
    RouteProgressStyle progressStyle = RouteProgressStyle::Smooth;
    float pointToPointThreshold = 4;
    Ref<GameObject> target;

    float progressDistance = 0;
    std::size_t progressNumber = 0;
    Vec3 lastPosition;
    float speed = 0;
    RouteSample progressSample;
};
