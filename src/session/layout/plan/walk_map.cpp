/*
 * Keeps one state per grid cell, row by row in a single vector. The constructor settles what is
 * blocked, and FloodFrom then turns walkable cells into reached ones. Nothing turns them back, so
 * floods from several points add up.
 */
#include "session/layout/plan/walk_map.h"

#include "session/layout/plan/level_plan.h"

WalkMap::WalkMap(const std::function<bool(Vec2)>& walkable) : cells(std::size_t{kColumns} * kRows) {
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = walkable(CentreOf(i)) ? Cell::Walkable : Cell::Blocked;
}

// A body 7.8 wide, standing at a cell's centre, stays within that cell's 8 pixels.
WalkMap::WalkMap(const LevelPlan& plan)
    : WalkMap([&plan](Vec2 centre) { return plan.HasRoomFor(centre, kBodyRadius); }) {}

std::optional<std::size_t> WalkMap::IndexOf(Vec2 point) {
    const int column = FloorToInt(point.x / kCellSize), row = FloorToInt(point.y / kCellSize);
    if (column < 0 || row < 0 || column >= kColumns || row >= kRows) return {};
    return row * kColumns + column;
}

Vec2 WalkMap::CentreOf(std::size_t index) {
    return (Vec2(index % kColumns, index / kColumns) + 0.5F) * float{kCellSize};
}

WalkMap::Cell WalkMap::CellAt(Vec2 point) const {
    const auto index = IndexOf(point);
    // Places off the grid count as blocked, which also stops a flood at the level's edge.
    return index ? cells[*index] : Cell::Blocked;
}

void WalkMap::FloodFrom(Vec2 point) {
    for (std::vector<Vec2> open{point}; !open.empty();) {
        const Vec2 here = open.back();
        open.pop_back();
        if (CellAt(here) != Cell::Walkable) continue;
        // Marked before its neighbours are queued, so no cell is spread from twice and the flood
        // ends. Steps go four ways, so it never slips diagonally between two blocked cells.
        cells[*IndexOf(here)] = Cell::Reached;
        for (const Vec2& step : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
            open.push_back(here + step * float{kCellSize});
    }
}

std::vector<Vec2> WalkMap::WalkableNear(Vec2 point, float distance) const {
    std::vector<Vec2> near;
    const int reach = CeilToInt(distance / kCellSize);
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const auto index = IndexOf(point + Vec2(column, row) * float{kCellSize});
            // Reached cells count as walkable here too. The distance is taken from the cell's
            // centre, not from the spot probed.
            if (index && cells[*index] != Cell::Blocked && FlatDistance(CentreOf(*index), point) <= distance)
                near.push_back(CentreOf(*index));
        }
    }
    std::ranges::stable_sort(near, {}, [point](Vec2 centre) { return FlatDistance(centre, point); });
    return near;
}
