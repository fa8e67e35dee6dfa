/*
 * Finds points along a route whose first and last entries are control points and not part of the
 * route itself. Curved routes are worked out directly from the points, while straight ones need
 * StoreTimeToLenTables first to turn a share of the length into a place. Translate moves the
 * points and drops the preview, which PreparePreview can then fill again.
 */
#include "foundation/scenery/path_spline.h"

#include <utility>

namespace {

constexpr int kPreviewSamplesPerPoint = 10;

}  // namespace

Vec3 PathSpline::GetPoint(float t, int& index) const {
    if (pathType == PathType::Curved) {
        // Each section takes four points and runs between the middle two. Six points make three
        // sections, and t = 0.5 gives along = 1.5: index 1, halfway from points[2] to points[3].
        const int sections = static_cast<int>(points.size()) - 3;
        const float along = static_cast<float>(sections) * t;
        // The upper limit keeps t = 1 at the end of the last section, where a further one would
        // read past the points.
        index = std::clamp(FloorToInt(along), 0, sections - 1);
        const Vec3* p = &points[index];
        return CatmullRom(p[0], p[1], p[2], p[3], along - static_cast<float>(index));
    }
    index = 1;
    if (t <= 0 || pathLength == 0) return points[1];
    for (; index < std::ssize(timesTable); ++index) {
        if (t > timesTable[index]) continue;
        // For points 0 0 3 4 5 the length is 4 and the times are 0, 0, 0.75, 1 and 1.25. Then t =
        // 0.5 stops at index 2 and goes 0.5 * 4 = 2 on from points[1].
        return MoveTowards(points[index - 1], points[index], (t - timesTable[index - 1]) * pathLength);
    }
    index = 0;
    return points[0];
}

Vec3 PathSpline::GetPoint(float t) const {
    int index = 0;
    return GetPoint(t, index);
}

void PathSpline::StoreTimeToLenTables(int subdivisions) {
    pathLength = 0;
    timesTable.clear();
    lengthsTable.clear();
    if (pathType == PathType::Curved) {
        Vec3 previous = GetPoint(0);
        for (int i = 1; i <= subdivisions; ++i) {
            timesTable.push_back(static_cast<float>(i) / static_cast<float>(subdivisions));
            const Vec3 point = GetPoint(timesTable.back());
            // The length is a sum of straight chords, so more subdivisions bring it closer to that
            // of the curve.
            pathLength += glm::distance(std::exchange(previous, point), point);
            lengthsTable.push_back(pathLength);
        }
        return;
    }
    timesTable.resize(points.size());
    // Starts at 2 because the stretch from the leading control point to points[1] is not part of
    // the route.
    for (std::size_t i = 2; i < points.size(); ++i) {
        timesTable[i] = timesTable[i - 1] + glm::distance(points[i - 1], points[i]);
    }
    // The last entry belongs to the trailing control point, so the route ends one before it.
    pathLength = timesTable[points.size() - 2];
    for (float& time : timesTable) time = pathLength > 0 ? time / pathLength : 0;
}

void PathSpline::PreparePreview() {
    if (pathType != PathType::Curved || !previewPoints.empty()) return;
    const int samples = static_cast<int>(points.size()) * kPreviewSamplesPerPoint;
    // Both ends are included: four points give 40 steps and 41 preview points.
    for (int i = 0; i <= samples; ++i) {
        previewPoints.push_back(GetPoint(static_cast<float>(i) / static_cast<float>(samples)));
    }
}

void PathSpline::Translate(Vec3 offset) {
    // The tables stay valid, as moving all points alike changes no length.
    for (Vec3& point : points) point += offset;
    previewPoints.clear();
}
