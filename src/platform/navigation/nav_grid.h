#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/physics.h"

/// Where a path ends when its target is not the middle of a cell that can be reached.
enum class PathEnd { NearestWalkable, ExactTarget };

/// The walkable cells of the view, found by looking for obstacles, and the shortest ways between them.
/// Cell 0 is the top left one, and the cells run row by row.
class NavGrid final : public Component {
public:
    static constexpr int kCellSize = 8;
    static constexpr int kColumns = kViewWidth / kCellSize;
    static constexpr int kRows = kViewHeight / kCellSize;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kNoCell = -1;
    static constexpr int kMostNeighbours = 8;

    /// The grid of the running level; empty when there is none.
    static Ref<NavGrid> Active();

    static Vec2 CentreOf(int cell);
    /// The nearest cell for a point outside the view.
    static int CellAt(Vec2 point);

    /// Looks at the colliders again. The first query does so by itself.
    void Scan();
    bool IsWalkable(int cell);
    int NearestWalkable(Vec2 point);
    /// The cells that one step leads to, as a part of `buffer`.
    std::span<const int> Neighbours(int cell, std::array<int, kMostNeighbours>& buffer);

    /// One point for each cell on the way, and at least two, without cutting corners. When `to` cannot be reached the
    /// way leads to the nearest cell that can.
    void FindPath(Vec2 from, Vec2 to, PathEnd end, std::vector<Vec2>& points);

    /// `obstacles`: a list of layers. `clearance`: the room a walker needs around the middle of a cell.
    void Declare(Settings& settings) override;

private:
    struct Visit {
        std::uint32_t search = 0;
        int cost = 0;
        int previous = kNoCell;
        bool closed = false;
    };

    void OnEnable() override;
    void ScanOnce();
    void LinkCells();
    void LabelAreas();
    /// `area` 0 stands for any.
    int NearestIn(int area, Vec2 point) const;
    void Search(int start, int goal);

    std::vector<int> obstacles;
    float clearance = 3.9F;

    /// For each cell: 0 when blocked, otherwise the number of its connected area.
    std::vector<int> areas;
    /// For each cell, a bit for each neighbour that it can be left for.
    std::vector<std::uint8_t> links;
    std::vector<Visit> visits;
    std::vector<std::uint64_t> frontier;
    std::uint32_t search = 0;
};
