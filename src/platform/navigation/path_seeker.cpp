/*
 * Holds a single path request and answers it inside the first poll of a later frame, so asking
 * costs almost nothing and a newer request replaces one that is still waiting.
 */
#include "platform/navigation/path_seeker.h"

#include "platform/core/time.h"

void PathSeeker::StartPath(Vec2 start, Vec2 target) {
    points.clear();
    from = start;
    to = target;
    requested = true;
    requestFrame = Time::FrameCount();
}

std::span<const Vec2> PathSeeker::CurrentPath() {
    if (requested && Time::FrameCount() > requestFrame) {
        requested = false;
        if (const Ref<NavGrid> grid = NavGrid::Active()) {
            grid->FindPath(from, to, end, points);
        } else {
            points = {from, to};
        }
    }
    return points;
}

void PathSeeker::Release() {
    points.clear();
    requested = false;
}
