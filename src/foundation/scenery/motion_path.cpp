/*
 * Keeps an editable route and turns it into movement or into a spline. Each waypoint has a stored
 * position and may have a marker object, whose position wins wherever GetWaypoint is used.
 * BuildSpline works from those positions and adds a control point at either end, while
 * StartEndlessLoop hands the stored positions to a tween. PathLoopTween starts such loops one
 * after another with growing delays.
 */
#include "foundation/scenery/motion_path.h"

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/tween/tween.h"

namespace {

constexpr int kLeastWaypoints = 2;
constexpr int kSamplesPerPoint = 16;
constexpr float kSamePlace = 0.001F;
const Vec3 kBeyondTheEnd{0.5F, 0.5F, 0};

constexpr float kLoopSeconds = 40;
constexpr float kLoopStagger = 0.4F;

struct LoopStarts {
    float nextDelay = 1;
};

}  // namespace

void MotionPath::Declare(Settings& settings) {
    settings.Add("waypoints", waypoints);
    settings.Add("waypointTransforms", waypointTransforms);
    settings.Add("pathType", pathType);
    settings.Add("closed", closed);
    settings.Add("relative", relative);
}

void MotionPath::Validate(const Node& where) {
    if (waypoints.size() < kLeastWaypoints) where.Fail("a path needs at least two waypoints");
}

void MotionPath::StartEndlessLoop(float seconds, float delay) {
    TweenPath path = CreatePathPlugin();
    path.orientToPath = true;
    Tween::Along(Object(), std::move(path), seconds).With(Ease::Linear).Loops(Tween::kEndless).Delay(delay);
}

Ref<GameObject> MotionPath::GetMarker(int index) const {
    return index >= 0 && index < std::ssize(waypointTransforms) ? waypointTransforms[index] : nullptr;
}

Vec3 MotionPath::GetWaypoint(int index) const {
    // A missing or empty slot falls back on the stored position. An index outside the waypoints
    // throws, since at checks it.
    return GetMarker(index) ? GetMarker(index)->Position() : waypoints.at(index);
}

std::vector<Vec3> MotionPath::GetWaypointPositions() const {
    std::vector<Vec3> positions;
    for (int i = 0; i < std::ssize(waypoints); ++i) positions.push_back(GetWaypoint(i));
    return positions;
}

void MotionPath::SetWaypoint(int index, Vec3 position) {
    // Both places are written, because CreatePathPlugin reads the stored position and GetWaypoint
    // prefers the marker.
    waypoints.at(index) = position;
    if (GetMarker(index)) GetMarker(index)->SetPosition(position);
}

void MotionPath::InsertWaypoint(int index) {
    // Marker positions are stored first, so that the new point is placed between the points as
    // they stand now.
    waypoints = GetWaypointPositions();
    const int count = static_cast<int>(waypoints.size());
    index = std::clamp(index, 0, count);
    // For waypoints (0, 0, 0) and (2, 4, 0), index 1 gives (1, 2, 0), index 0 gives (-0.5, -0.5,
    // 0) and index 2 gives (2.5, 4.5, 0).
    const Vec3 position = index == 0       ? waypoints.front() - kBeyondTheEnd
                          : index == count ? waypoints.back() + kBeyondTheEnd
                                           : Lerp(waypoints[index - 1], waypoints[index], 0.5F);
    // The slots may be fewer than the waypoints. Evening them out first keeps the insert position
    // within the array and each marker beside its own waypoint.
    waypointTransforms.resize(count);
    waypointTransforms.insert(waypointTransforms.begin() + index, nullptr);
    waypoints.insert(waypoints.begin() + index, position);
}

void MotionPath::RemoveWaypoint(int index) {
    if (index < 0 || index >= std::ssize(waypoints)) return Log::Error("{}: no waypoint {}", Describe(), index);
    if (waypoints.size() <= kLeastWaypoints) return Log::Error("{}: a path needs at least two waypoints", Describe());
    waypoints = GetWaypointPositions();
    // As in InsertWaypoint, the slots must match the waypoints before one index can be used for
    // both.
    waypointTransforms.resize(waypoints.size());
    waypointTransforms.erase(waypointTransforms.begin() + index);
    waypoints.erase(waypoints.begin() + index);
}

void MotionPath::SyncTransformArray() {
    if (waypointTransforms.size() != waypoints.size()) waypointTransforms.assign(waypoints.size(), nullptr);
}

void MotionPath::BuildSpline() {
    std::vector<Vec3> route = GetWaypointPositions();
    const Vec3 toFirst = route.at(0) - Object().Position();
    if (relative) {
        relativeOffset = toFirst;
        for (Vec3& point : route) point -= relativeOffset;
    } else if (std::max({std::abs(toFirst.x), std::abs(toFirst.y), std::abs(toFirst.z)}) >= kSamePlace) {
        // A route that is not relative and starts elsewhere gets a first stretch from the object
        // to its first waypoint.
        route.insert(route.begin(), Object().Position());
    }
    if (closed) route.push_back(route.front());

    const Vec3 beforeLast = route.at(route.size() - 2);
    // A curve needs a neighbour beyond each end. Closed, A B C becomes C A B C A B, so the join is
    // smooth. Open, 0 and 2 on a line become 0 0 2 4: the start is doubled and the last stretch is
    // continued.
    pathPoints = {closed ? beforeLast : route.front()};
    pathPoints.insert(pathPoints.end(), route.begin(), route.end());
    pathPoints.push_back(closed ? route[1] : route.back() + (route.back() - beforeLast));

    spline.emplace(pathType, pathPoints).StoreTimeToLenTables(static_cast<int>(pathPoints.size()) * kSamplesPerPoint);
    // The distance from start to end, by which SetIncremental moves the spline for each pass.
    if (!closed) loopOffset = route.back() - route.front();
}

void MotionPath::RefreshPreview() {
    // This makes a new spline, which matters because PreparePreview keeps any preview points it
    // already has.
    BuildSpline();
    spline->PreparePreview();
}

void MotionPath::SetIncremental(int passes) {
    // An open path that runs from 0 to 2 moves by 6 for three passes. The move adds to earlier
    // ones, and BuildSpline must have run before.
    if (!closed) spline.value().Translate(loopOffset * static_cast<float>(passes));
}

void PathLoopTween::StartLoop() {
    // A reference, so the addition below is kept for the next object: the delays run 1, 1.4, 1.8
    // and so on.
    float& delay = Service<LoopStarts>().nextDelay;
    Object().GetComponent<MotionPath>()->StartEndlessLoop(kLoopSeconds, delay);
    delay += kLoopStagger;
}
