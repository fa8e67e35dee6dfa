/*
 * Looks for places in a level that would spoil play and lists them as problems. It floods the walk
 * map from the player's place and on through the shortcuts, then compares spots, shortcut ends,
 * characters, objects and event stops with what is walkable or reached. The flood is recorded in
 * the caller's map, and it must be finished before the checks that ask what was reached.
 */
#include "session/layout/plan/level_check.h"

#include <fmt/core.h>

namespace {

constexpr float kObjectReach = 16;
/// Passengers get out a little to the side of where their vehicle stops.
constexpr float kVehicleReach = 8;

void FloodThroughShortcuts(const LevelPlan& plan, WalkMap& map) {
    // Each round takes at least one more of a chain of shortcuts.
    for (std::size_t round = 0; round < plan.shortcuts.size(); ++round) {
        for (const auto& [from, to] : plan.shortcuts)
            if (map.IsReached(from)) map.FloodFrom(to);
    }
}

}  // namespace

std::vector<LevelProblem> CheckLevel(const LevelPlan& plan, WalkMap& map) {
    std::vector<LevelProblem> problems;
    const auto report = [&](const Node& origin, Vec2 at, std::string_view name, std::string_view problem) {
        problems.push_back({at, fmt::format("{}: {} at [{}, {}] {}", origin.Where(), name, at.x, at.y, problem)});
    };
    // An object may itself stand on blocked ground, so one reached cell near it is enough.
    const auto withinReach = [&](Vec2 at, float distance) {
        return std::ranges::any_of(map.WalkableNear(at, distance), [&](Vec2 cell) { return map.IsReached(cell); });
    };

    const auto player = std::ranges::find(plan.cast, CharacterRole::Player, &PlanCast::role);
    // Without a player there is nowhere to flood from, so this is then the only problem returned.
    if (player == plan.cast.end()) return {{{}, plan.source.Where() + ": the level has no player"}};
    map.FloodFrom(player->at);
    FloodThroughShortcuts(plan, map);

    for (const PlanSpot& spot : plan.spots) {
        if (!map.IsReached(spot.at)) report(spot.origin, spot.at, spot.name, "cannot be reached");
    }
    for (const auto& [from, to] : plan.shortcuts) {
        if (!map.IsWalkable(to)) report(plan.source, to, "a waypoint or exit", "is blocked");
    }
    for (const PlanCast& group : plan.cast) {
        bool blocked = false, cutOff = false;
        // The spread counts to each side of the group's place, so a spread of 8 by 4 checks 17 by
        // 9 pixels.
        ForEachLevelPixel(Rect::Around(group.at, 2.0F * group.spread + 1.0F), [&](int x, int y) {
            blocked |= !map.IsWalkable({x, y});
            cutOff |= !map.IsReached({x, y});
        });
        // Extras are scenery, and may stand where nobody else can.
        if (group.role == CharacterRole::Extra || group.role == CharacterRole::BodilessExtra) continue;
        // A group beyond the level's edge may have no pixels to visit in the loop above, so its
        // place is tested on its own. Each group gets one problem at most, and being blocked comes
        // before being cut off.
        if (blocked || !kWholeLevel.Contains(group.at))
            report(group.settings, group.at, group.name, "can spawn inside something");
        else if (cutOff)
            report(group.settings, group.at, group.name, "spawns where the player cannot get");
    }
    for (const PlanObject& object : plan.objects) {
        if (!object.outOfReach && !withinReach(object.at, kObjectReach))
            report(object.settings, object.at, object.name, "cannot be reached");
    }
    for (const PlanEvent& event : plan.events) {
        for (const PlanRoute& route : event.routes) {
            if (!event.outOfReach && !withinReach(route.Berth(), kVehicleReach))
                report(event.settings, route.Berth(), event.name, "stops where nobody can walk");
        }
    }
    return problems;
}
