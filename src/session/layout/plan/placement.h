#pragma once

#include <vector>

#include "session/layout/plan/level_plan.h"

/// Where an entry of a level puts its things: `at` one or more points, `count` of them `from` one point `to` another
/// or round a `ring`, or `count` scattered over a `room` or an `area`.
class Placement {
public:
    explicit Placement(const Node& entry);

    bool IsScatter() const { return entry["room"] || entry["area"]; }
    int Count() const;
    /// A scatter finds bare floor for `margin` round each point, as far from `others` and from each other as it can.
    std::vector<Vec2> Points(const LevelPlan& plan, Vec2 margin, std::vector<Vec2> others = {}) const;
    std::vector<Vec2> Scatter(const LevelPlan& plan, int count, Vec2 margin, std::vector<Vec2> others) const;

    /// The entry without the keys that place it.
    Node Rest() const;

private:
    std::vector<Vec2> Row() const;
    std::vector<Vec2> Ring() const;

    Node entry;
};
