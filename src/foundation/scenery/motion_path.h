#pragma once

#include <optional>
#include <vector>

#include "foundation/scenery/path_spline.h"
#include "platform/scene/component.h"

/// The route of its object, as waypoints that can be edited. It always has at least two.
class MotionPath final : public Component {
public:
    void Declare(Settings& settings) override;
    void Validate(const Node& where) override;

    /// For Tween::Along; made from the stored positions only.
    TweenPath CreatePathPlugin() const { return {waypoints, pathType, relative, closed}; }
    /// Sends the object along the route for ever, with its +z leading. A child turned by -90 degrees about y shows a
    /// picture that faces right the way it is going.
    void StartEndlessLoop(float seconds, float delay);

    Vec3 GetWaypoint(int index) const;
    std::vector<Vec3> GetWaypointPositions() const;
    void SetWaypoint(int index, Vec3 position);
    /// Halfway between its neighbours, or just beyond the end.
    void InsertWaypoint(int index);
    void RemoveWaypoint(int index);
    /// Empties the slots unless there is exactly one for each waypoint.
    void SyncTransformArray();

    /// Later changes to the waypoints do not reach the spline until it is built again.
    void BuildSpline();
    void RefreshPreview();
    /// Moves an open path's spline on by that many whole passes.
    void SetIncremental(int passes);
    const PathSpline& GetSpline() const { return spline.value(); }
    const std::vector<Vec3>& GetPathPoints() const { return pathPoints; }
    Vec3 GetRelativeOffset() const { return relativeOffset; }

    /// In world space.
    std::vector<Vec3> waypoints{Vec3(), Vec3()};
    /// An object in a slot stands in for that waypoint.
    std::vector<Ref<GameObject>> waypointTransforms;
    PathType pathType = PathType::Curved;
    bool closed = false;
    /// The route is shifted so that it starts at the object.
    bool relative = false;

private:
    void Start() override { RefreshPreview(); }
    Ref<GameObject> GetMarker(int index) const;

    std::optional<PathSpline> spline;
    std::vector<Vec3> pathPoints;
    Vec3 loopOffset{};
    Vec3 relativeOffset;
};

/// Loops its object along its MotionPath from the start, a little later than the last one that did so.
class PathLoopTween final : public Component {
public:
    void StartLoop();

private:
    void Start() override { StartLoop(); }
};
