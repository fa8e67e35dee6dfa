#pragma once

#include <span>
#include <vector>

#include "platform/navigation/nav_grid.h"

/// Asks the active NavGrid for one path at a time. The answer is polled, and comes a frame later.
class PathSeeker final : public Component {
public:
    /// For the requests that follow.
    void SetPathEnd(PathEnd mode) { end = mode; }
    void StartPath(Vec2 start, Vec2 target);
    /// Empty until the latest request is answered. Without a grid the path is the straight line.
    std::span<const Vec2> CurrentPath();
    /// Forgets the path and any request.
    void Release();

private:
    PathEnd end = PathEnd::NearestWalkable;
    Vec2 from;
    Vec2 to;
    bool requested = false;
    int requestFrame = 0;
    std::vector<Vec2> points;
};
