/*
 * Turns the placing keys of a level entry into points. The constructor lets through only entries
 * with exactly one of the five ways to place things, and Points relies on that when it picks a
 * branch. Rows, rings and listed points come from the entry alone, while a scatter also reads the
 * plan's rooms, doors and bare floor, so these must be in the plan first.
 */
#include "session/layout/plan/placement.h"

#include <fmt/core.h>

#include <numbers>

#include "platform/assets/settings.h"
#include "platform/core/random.h"
#include "session/layout/plan/node_edit.h"

namespace {

// Each scattered point is the best of up to 10 that fit, found in at most 600 tries.
constexpr int kCandidates = 10;
constexpr int kAttempts = 600;
constexpr float kDoorClearance = 10;

// A lone thing goes in the middle: a count of 1 gives 0.5, and 3 give 0, 0.5 and 1.
float Share(int index, int count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5F;
}

float NearestDistance(Vec2 point, const std::vector<Vec2>& others) {
    // With no others, every candidate scores this same value and the first one drawn wins.
    float nearest = kViewWidth;
    for (const Vec2& other : others) nearest = std::min(nearest, FlatDistance(point, other));
    return nearest;
}

}  // namespace

Placement::Placement(const Node& entry) : entry(entry) {
    if (Only(entry, {"at", "from", "ring", "room", "area"}).Entries().size() != 1)
        entry.Fail("this needs one of 'at', 'from', 'ring', 'room' and 'area'");
}

Node Placement::Rest() const {
    return Without(entry, {"at", "from", "to", "ring", "room", "area", "count", "seed"});
}

int Placement::Count() const {
    const int count = ReadAs(entry["count"], 1);
    if (count < 1) entry["count"].Fail("a count is at least 1");
    return count;
}

std::vector<Vec2> Placement::Points(const LevelPlan& plan, Vec2 margin, std::vector<Vec2> others) const {
    if (IsScatter()) return Scatter(plan, Count(), margin, std::move(others));
    if (entry["from"]) return Row();
    if (entry["ring"]) return Ring();
    std::vector<Vec2> points;
    for (const Node& point : OneOrMany(entry["at"])) points.push_back(ReadAs<Vec2>(point));
    return points;
}

std::vector<Vec2> Placement::Row() const {
    const auto from = ReadAs<Vec2>(entry["from"]), to = ReadAs<Vec2>(entry.Require("to"));
    std::vector<Vec2> points;
    if (entry.Require("count").IsList()) {
        const auto [columns, rows] = ReadAs<std::array<int, 2>>(entry["count"]);
        // Fills row by row: with a count of [3, 2] from (0, 0) to (20, 10), i = 4 is column 1 of
        // row 1 and lands on (10, 10).
        for (int i = 0; i < columns * rows; ++i)
            points.push_back(
                glm::round(from + (to - from) * Vec2(Share(i % columns, columns), Share(i / columns, rows))));
    } else {
        for (int i = 0; i < Count(); ++i) points.push_back(glm::round(Lerp(from, to, Share(i, Count()))));
    }
    return points;
}

std::vector<Vec2> Placement::Ring() const {
    const Rect ring = ReadEllipse(entry["ring"]);
    std::vector<Vec2> points;
    for (int i = 0; i < Count(); ++i) {
        // The angle runs from the top, and the half step keeps that spot free: 2 points land right
        // and left, a lone one at the bottom.
        const float angle =
            2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5F) / static_cast<float>(Count());
        points.push_back(glm::round(ring.Centre() + ring.Size() / 2.0F * Vec2(std::sin(angle), std::cos(angle))));
    }
    return points;
}

std::vector<Vec2> Placement::Scatter(const LevelPlan& plan, int count, Vec2 margin, std::vector<Vec2> others) const {
    const std::vector<PlanRoom>& rooms = plan.floor.Rooms();
    const Node& roomName = entry["room"];
    const auto room = roomName ? std::ranges::find(rooms, roomName.Text(), &PlanRoom::name) : rooms.end();
    if (roomName && room == rooms.end()) roomName.Fail(fmt::format("unknown room '{}'", roomName.Text()));
    const Rect area = roomName ? room->shape.bounds : ReadCorners(entry["area"]);

    const auto fits = [&](Vec2 point) {
        // The box reaches one margin to each side. Only the point itself has to be in the room,
        // but the whole box must be bare and away from doors.
        const Rect needed = Rect::Around(point, 2.0F * margin);
        const auto blocks = [&](const PlanDoor& door) { return door.box.Grown(kDoorClearance).Overlaps(needed); };
        return (!roomName || plan.floor.At(point).room == room - rooms.begin()) && plan.IsBare(needed) &&
               std::ranges::none_of(plan.floor.Doors(), blocks);
    };

    // The generator is the entry's own, so that editing one entry does not shuffle all the others.
    RandomGenerator random(RoundToInt(area.x * kViewHeight + area.y + margin.x) + ReadAs<int>(entry["seed"]));
    std::vector<Vec2> points;
    while (std::ssize(points) < count) {
        std::vector<Vec2> candidates;
        for (int attempt = 0; attempt < kAttempts && candidates.size() < kCandidates; ++attempt) {
            // Braces fix the order of the two draws, so a seed gives the same points whatever the
            // compiler.
            const Vec2 point = glm::round(area.Min() + area.Size() * Vec2{random.Value(), random.Value()});
            if (fits(point)) candidates.push_back(point);
        }
        if (candidates.empty()) entry.Fail("there is no bare floor to scatter this on");
        points.push_back(std::ranges::max(candidates, {}, [&](Vec2 point) { return NearestDistance(point, others); }));
        // Later picks keep away from this one too. The list is a copy, so the caller's own does
        // not grow.
        others.push_back(points.back());
    }
    return points;
}
