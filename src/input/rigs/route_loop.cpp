/*
 * Measures a closed route through waypoints and finds the point at a given distance along it,
 * which a follower uses to keep a target ahead of its object. The measured points and distances
 * are cached, so CachePoints has to run before a position is asked for; Awake does this when there
 * are enough waypoints. In each update the follower first places its target, then moves its own
 * progress along the route.
 */
#include "input/rigs/route_loop.h"

#include "foundation/launch_options.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/render/draw_list.h"
#include "platform/space/space.h"

namespace {

constexpr Color kRouteColor{1, 1, 0, 0.5F};
constexpr Color kTargetColor{0, 1, 0};
constexpr Color kHeadingColor{1, 1, 0};

}  // namespace

void RouteLoop::Declare(Settings& settings) {
    settings.Add("waypoints", waypoints);
    settings.Add("smoothRoute", smoothRoute);
    settings.Add("drawingSubsteps", drawingSubsteps);
}

void RouteLoop::Awake() {
    if (waypoints.size() >= 2) CachePoints();
}

// Stores one entry more than there are waypoints, so that the closing stretch is looked up like
// the others. Four corners of a square with sides of 10 give the distances 0, 10, 20, 30 and 40.
void RouteLoop::CachePoints() {
    const std::size_t count = waypoints.size();
    points.assign(count + 1, {});
    distances.assign(count + 1, 0);
    float sum = 0;
    // The test for a count above zero keeps an empty list from reaching the remainder by zero
    // below.
    for (std::size_t k = 0; k <= count && count > 0; ++k) {
        const Ref<GameObject>& from = waypoints[k % count];
        const Ref<GameObject>& to = waypoints[(k + 1) % count];
        if (!from || !to) continue;
        points[k] = from->Position();
        distances[k] = sum;
        sum += glm::distance(from->Position(), to->Position());
    }
}

Vec3 RouteLoop::PositionAt(float distance) const {
    if (points.size() < 3) throw std::logic_error("a route needs at least two waypoints");
    const std::size_t count = points.size() - 1;
    length = Length();
    distance = length > 0 ? Wrap(distance, length) : 0;
    // Finds the first point at or beyond the distance. With points at 0, 10, 20, 30 and 40, a
    // distance of 25 gives next 3, last 2 and a share of one half.
    std::size_t next = 0;
    while (next < count && distances[next] < distance) ++next;
    // At distance 0 next is 0, and last wraps to the final waypoint. The share then comes out as
    // 1, which gives the first waypoint.
    const std::size_t last = (next + count - 1) % count;
    const float share = InverseLerp(distances[last], distances[next], distance);
    if (!smoothRoute) return Lerp(points[last], points[next], share);
    // The curve also needs the neighbours on both sides. The remainder by count passes over the
    // repeated first point: with four waypoints and next at 4, the point after it is 1.
    return CatmullRom(points[(last + count - 1) % count], points[last], points[next], points[(next + 1) % count],
                      share);
}

RouteSample RouteLoop::SampleAt(float distance) const {
    constexpr float kAhead = 0.1F;
    // The direction is that of the short chord to a point slightly farther on, scaled to unit
    // length.
    return {PositionAt(distance), Normalized(PositionAt(distance + kAhead) - PositionAt(distance))};
}

void RouteLoop::Draw(DrawList& list) const {
    if (!Service<LaunchOptions>().developer || points.size() < 3) return;
    list.UseWorldSpace();
    const int steps = smoothRoute ? drawingSubsteps : static_cast<int>(points.size()) - 1;
    const auto point = [&](int step) {
        return smoothRoute ? PositionAt(Length() * static_cast<float>(step) / static_cast<float>(steps)) : points[step];
    };
    for (int step = 0; step < steps; ++step) list.AddLine(point(step), point(step + 1), kRouteColor);
}

void RouteFollower::Declare(Settings& settings) {
    settings.Require("route", route);
    settings.Add("lookAheadForTarget", lookAheadForTarget);
    settings.Add("lookAheadForSpeed", lookAheadForSpeed);
    settings.Add("progressStyle", progressStyle);
    settings.Add("pointToPointThreshold", pointToPointThreshold);
    settings.Add("target", target);
}

void RouteFollower::Start() {
    if (!target) target = GameObject::Create(Object().Name() + "Target");
    ResetProgress();
}

void RouteFollower::ResetProgress() {
    progressDistance = 0;
    progressNumber = 0;
    if (progressStyle == RouteProgressStyle::PointToPoint) AimAtWaypoint();
}

void RouteFollower::AimAtWaypoint() {
    const Ref<GameObject>& waypoint = route->Waypoints().at(progressNumber);
    target->SetPosition(waypoint->Position());
    target->SetRotation(waypoint->Rotation());
}

void RouteFollower::Update() {
    const Vec3 here = Object().Position();
    const bool smooth = progressStyle == RouteProgressStyle::Smooth;
    if (smooth) {
        const float seconds = Time::DeltaTime();
        // Eases the speed towards the measured one, by a share equal to the frame time. A frame of
        // no length is left out, as it would divide by zero.
        if (seconds > 0) speed = Lerp(speed, glm::distance(lastPosition, here) / seconds, seconds);
        // With the pair 5 and 0.1, a speed of 20 looks 5 + 2 = 7 units beyond the progress.
        const auto ahead = [this](Vec2 by) { return route->SampleAt(progressDistance + by[0] + by[1] * speed); };
        target->SetPosition(ahead(lookAheadForTarget).position);
        target->SetRotation(LookRotation(ahead(lookAheadForSpeed).direction));
    } else {
        if (glm::distance(target->Position(), here) < pointToPointThreshold) {
            progressNumber = (progressNumber + 1) % route->Waypoints().size();
        }
        AimAtWaypoint();
    }
    progressSample = route->SampleAt(progressDistance);
    const Vec3 behind = progressSample.position - here;
    // A negative product means the object has passed its progress point, and only then does the
    // progress advance. An object 4 units past it adds 2 in the smooth style and 4 in the other.
    // Falling back never takes progress away.
    if (glm::dot(behind, progressSample.direction) < 0) progressDistance += glm::length(behind) * (smooth ? 0.5F : 1);
    lastPosition = here;
}

void RouteFollower::Draw(DrawList& list) const {
    if (!Service<LaunchOptions>().developer || !target) return;
    list.UseWorldSpace();
    list.AddLine(Object().Position(), target->Position(), kTargetColor);
    list.AddRect(Rect::Around(progressSample.position, Vec2(2)), kTargetColor);
    list.AddLine(target->Position(), target->Position() + ForwardOf(*target), kHeadingColor);
}
