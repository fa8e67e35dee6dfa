/*
 * Answers questions about a plan from its own data: what an object's spawner settings say, and
 * whether floor is free. Both floor tests count just the obstacles that stop feet.
 */
#include "session/layout/plan/level_plan.h"

#include "platform/assets/settings.h"

std::string PlanObject::Prefab() const {
    // `at` throws when `nameIndex` lies outside the list, so a bad index never picks a stray name.
    return ReadAs<std::vector<std::string>>(settings["prefabNames"]).at(ReadAs<int>(settings["nameIndex"]));
}

bool PlanObject::IsFlipped() const {
    return ReadAs<bool>(settings["mirrored"]);
}

bool LevelPlan::HasRoomFor(Vec2 centre, float radius) const {
    return std::ranges::none_of(obstacles, [&](const PlanObstacle& obstacle) {
        return StopsFeet(obstacle.blocks) && FlatDistance(centre, obstacle.box.Nearest(centre)) < radius;
    });
}

bool LevelPlan::IsBare(const Rect& area) const {
    const auto inTheWay = [&](const PlanObstacle& obstacle) {
        return StopsFeet(obstacle.blocks) && obstacle.box.Overlaps(area);
    };
    return std::ranges::none_of(obstacles, inTheWay) &&
           std::ranges::none_of(machineFloor, [&](const Rect& claimed) { return claimed.Overlaps(area); });
}
