#include "platform/tween/tween_path.h"

MeasuredPath::MeasuredPath(const TweenPath& path, Vec3 start) {
    constexpr float kSamePoint = 1e-3F;
    constexpr int kSamplesPerCurve = 24;

    std::vector<Vec3> points{start};
    for (Vec3 point : path.waypoints) {
        if (path.relative) point += start - path.waypoints.front();
        if (glm::distance(point, points.back()) > kSamePoint) points.push_back(point);
    }
    if (path.closed && points.size() > 1 && glm::distance(points.back(), start) <= kSamePoint) points.pop_back();

    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) { return points[path.closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const int steps = path.type == PathType::Curved ? kSamplesPerCurve : 1;
    samples.push_back(start);
    distances.push_back(0);
    for (int leg = 0; leg < (path.closed ? count : count - 1); ++leg) {
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec3 sample = CatmullRom(point(leg - 1), point(leg), point(leg + 1), point(leg + 2), t);
            distances.push_back(distances.back() + glm::distance(samples.back(), sample));
            samples.push_back(sample);
        }
    }
}

Vec3 MeasuredPath::At(float share) const {
    const float distance = Clamp01(share) * distances.back();
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(distances, distance) - distances.begin());
    if (next == samples.size()) return samples.back();
    return Lerp(samples[next - 1], samples[next], InverseLerp(distances[next - 1], distances[next], distance));
}
