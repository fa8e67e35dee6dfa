/*
 * Runs Dijkstra's search from all starts at once, keeping each cell's cost and predecessor, which
 * WayTo follows back. Spread must run before cells are looked up, and each run replaces the last
 * result.
 */
#include "drive/bots/walk_field.h"

#include <numbers>
#include <queue>

void WalkField::Spread(NavGrid& grid, std::span<const Vec2> starts, std::span<const float> toll) {
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
    costs.assign(NavGrid::kCells, kUnreachable);
    previous.assign(NavGrid::kCells, NavGrid::kNoCell);
    for (const Vec2& start : starts) {
        const int cell = grid.NearestWalkable(start);
        if (cell == NavGrid::kNoCell) continue;
        costs[cell] = 0;
        frontier.emplace(0, cell);
    }

    std::array<int, NavGrid::kMostNeighbours> neighbours{};
    while (!frontier.empty()) {
        const auto [cost, cell] = frontier.top();
        frontier.pop();
        // A cell is queued again whenever its cost drops; this skips the outdated, dearer entries.
        if (cost > costs[cell]) continue;
        for (const int next : grid.Neighbours(cell, neighbours)) {
            const bool straight = std::abs(next - cell) == 1 || std::abs(next - cell) == NavGrid::kColumns;
            const float stride = NavGrid::kCellSize * (straight ? 1 : std::numbers::sqrt2_v<float>);
            // The toll is that of the cell being entered: with a toll of 2, a straight step costs
            // three cell sizes.
            const float total = cost + stride * (1 + (toll.empty() ? 0 : toll[next]));
            if (total >= costs[next]) continue;
            costs[next] = total;
            previous[next] = cell;
            frontier.emplace(total, next);
        }
    }
}

std::vector<Vec2> WalkField::WayTo(int goal) const {
    std::vector<Vec2> way;
    // A start has no predecessor, so it is left out, and an unreachable goal gives an empty way.
    for (; goal != NavGrid::kNoCell && previous[goal] != NavGrid::kNoCell; goal = previous[goal]) {
        way.push_back(NavGrid::CentreOf(goal));
    }
    return way;
}
