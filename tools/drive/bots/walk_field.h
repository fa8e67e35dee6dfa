#pragma once

#include <span>
#include <vector>

#include "platform/navigation/nav_grid.h"

/// The cost of walking from some starting points to every cell of the level, in units of distance.
class WalkField {
public:
    static constexpr float kUnreachable = 1e9F;

    /// `toll` says for each cell how many times dearer than plain ground it is to cross; it may be empty.
    void Spread(NavGrid& grid, std::span<const Vec2> starts, std::span<const float> toll = {});

    float Cost(int cell) const { return cell == NavGrid::kNoCell ? kUnreachable : costs[cell]; }
    /// The neighbour on the way back to a start; the cell itself at a start, or when there is no way.
    int StepBack(int cell) const { return previous[cell] == NavGrid::kNoCell ? cell : previous[cell]; }
    /// The middles of the cells on the way to `goal`, the last first, without the start.
    std::vector<Vec2> WayTo(int goal) const;

private:
    std::vector<float> costs;
    std::vector<int> previous;
};
