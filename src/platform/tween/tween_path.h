#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/named_enum.h"

NAMED_ENUM(PathType, Linear = 0, Curved = 1);

/// A route for Tween::Along. It begins where the object is when the tween starts.
struct TweenPath {
    std::vector<Vec3> waypoints;
    PathType type = PathType::Curved;
    /// The route is shifted so that its first waypoint lies on the object.
    bool relative = false;
    bool closed = false;
    /// Turns the object so that its +z points along the route.
    bool orientToPath = false;
};

/// A TweenPath laid out from a starting point, to be travelled at constant speed.
class MeasuredPath {
public:
    MeasuredPath(const TweenPath& path, Vec3 start);

    /// `share` of the length, from 0 to 1.
    Vec3 At(float share) const;

private:
    std::vector<Vec3> samples;
    std::vector<float> distances;
};
