#pragma once

#include <optional>
#include <vector>

#include "platform/assets/content_name.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

/// A table of whole numbers for a ChildGridBuilder to show.
class CellSource : public Component {
public:
    void Declare(Settings& settings) override;

    /// cells[column][row]
    std::vector<std::vector<int>> cells;
    int cellWidth = 1;
    int cellHeight = 1;
};

/// Mirrors a CellSource as a grid of prefabs, below and to the left of the source's origin. When the table scrolls by
/// one row, the objects that are still in it move instead of being made again.
class ChildGridBuilder final : public Component {
public:
    void SetSource(const Ref<CellSource>& table) { source = table; }
    void UpdateGrid();
    bool IsBuilt() const { return !cells.empty(); }

    void Declare(Settings& settings) override;

private:
    using Row = std::vector<int>;

    void Update() override { UpdateGrid(); }
    void ReadSource();
    void ComputeCellScale();
    void CopyGrid();
    void Refresh();
    void RemoveOldRoot();
    void Build();
    void BuildRow(int row);
    bool IsUnchanged() const { return grid == shown; }
    bool RowMatches(int gridRow, int shownRow) const { return grid[gridRow] == shown[shownRow]; }
    bool RowsMatchFrom(int gridRow, int shownRow, int count) const;
    /// -1 when the content has moved down a row, 1 when up.
    std::optional<int> FindShift() const;
    void Shift(int direction);
    void ClearRow(int row);
    void MoveRows(int direction);
    static void DestroyObject(const Ref<GameObject>& object);
    int RowCount() const { return static_cast<int>(grid.size()); }

    Ref<CellSource> source;
    /// Cell value v shows prefab v; an empty name shows nothing.
    std::vector<PrefabName> prefabs;
    Vec2 referenceCellSize{1, 1};

    std::optional<Vec2> cellSize;
    Vec3 cellScale{1};
    std::vector<Row> grid;
    std::vector<Row> shown;
    std::vector<std::vector<Ref<GameObject>>> cells;
    Ref<GameObject> root;
};
