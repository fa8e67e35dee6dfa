#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/math.h"

struct LevelPlan;

/// Which cells of the navigation grid can be stood on, and which of those can be walked to from a given place.
class WalkMap {
public:
    static constexpr int kCellSize = 8;
    static constexpr int kColumns = kViewWidth / kCellSize;
    static constexpr int kRows = kViewHeight / kCellSize;
    static constexpr float kBodyRadius = 3.9F;

    /// Asks about the centre of each cell.
    explicit WalkMap(const std::function<bool(Vec2)>& walkable);
    /// As the level's own walls and props leave it.
    explicit WalkMap(const LevelPlan& plan);

    /// Adds whatever can be walked to from a point to what is reached.
    void FloodFrom(Vec2 point);

    bool IsWalkable(Vec2 point) const { return CellAt(point) != Cell::Blocked; }
    bool IsReached(Vec2 point) const { return CellAt(point) == Cell::Reached; }
    /// The centres of the walkable cells within a distance, nearest first.
    std::vector<Vec2> WalkableNear(Vec2 point, float distance) const;

private:
    enum class Cell : char { Blocked, Walkable, Reached };

    static std::optional<std::size_t> IndexOf(Vec2 point);
    static Vec2 CentreOf(std::size_t index);
    Cell CellAt(Vec2 point) const;

    std::vector<Cell> cells;
};
