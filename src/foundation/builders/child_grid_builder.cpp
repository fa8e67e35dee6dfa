/*
 * Shows a grid of numbers as child objects, with the number choosing the prefab. UpdateGrid copies
 * the source into `grid` and compares it with `shown`, the rows last built; it then does nothing,
 * shifts the rows by one, or builds everything anew. `shown` and `cells` are kept in step row by
 * row, which the shift relies on.
 */
#include "foundation/builders/child_grid_builder.h"

#include "platform/assets/resources.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"

namespace {

constexpr std::string_view kRootName = "CellGrid";

}  // namespace

void CellSource::Declare(Settings& settings) {
    settings.Add("cells", cells);
    settings.Add("cellWidth", cellWidth);
    settings.Add("cellHeight", cellHeight);
}

void ChildGridBuilder::Declare(Settings& settings) {
    settings.Add("source", source);
    settings.Add("prefabs", prefabs);
    settings.Add("referenceCellSize", referenceCellSize);
}

void ChildGridBuilder::UpdateGrid() {
    if (!source) return Log::Error("{}: there is no cell source", Describe());
    ReadSource();
    Refresh();
}

void ChildGridBuilder::ReadSource() {
    // Measured while `cellSize` is unset, so a later change of the source's cell size is not
    // picked up here.
    if (!cellSize) ComputeCellScale();
    CopyGrid();
}

void ChildGridBuilder::ComputeCellScale() {
    cellSize = Vec2(source->cellWidth, source->cellHeight);
    cellScale = {*cellSize / referenceCellSize, 1};
}

void ChildGridBuilder::CopyGrid() {
    const std::vector<std::vector<int>>& columns = source->cells;
    // Turns columns into rows: columns {1, 2} and {3, 4} become rows {1, 3} and {2, 4}. The first
    // column sets the number of rows, and a shorter one makes `at` throw.
    grid.resize(columns.empty() ? 0 : columns.front().size());
    for (int row = 0; row < RowCount(); ++row) {
        grid[row].clear();
        for (const std::vector<int>& column : columns) grid[row].push_back(column.at(row));
    }
}

void ChildGridBuilder::Refresh() {
    if (!IsBuilt()) {
        RemoveOldRoot();
        return Build();
    }
    // Must come before the shift test: when all rows are alike, an unchanged grid would pass for a
    // shifted one.
    if (IsUnchanged()) return;
    if (const std::optional<int> direction = FindShift()) return Shift(*direction);
    DestroyObject(root);
    Build();
}

void ChildGridBuilder::RemoveOldRoot() {
    if (const Ref<GameObject> old = Object().FindChild(kRootName)) old->DestroyImmediate();
}

void ChildGridBuilder::Build() {
    shown = grid;
    cells.assign(grid.size(), {});
    if (grid.empty()) return;
    root = GameObject::Create(kRootName, source->Object());
    for (int row = 0; row < RowCount(); ++row) BuildRow(row);
}

void ChildGridBuilder::BuildRow(int row) {
    shown[row] = grid[row];
    cells[row].clear();
    const Vec2 gridSize = *cellSize * Vec2(grid[row].size(), grid.size());
    for (int column = 0; column < std::ssize(grid[row]); ++column) {
        const int value = grid[row][column];
        // Such cells stay empty and get no entry in `cells`, so a position in that list is not a
        // column number.
        if (value < 0 || value >= std::ssize(prefabs) || prefabs[value].empty()) continue;
        const Ref<GameObject> cell =
            GameObject::Instantiate(*Resources::GetInstance().LoadPrefab(prefabs[value]), root);
        cell->SetName(fmt::format("Row{}Column{} {}", row, column, cell->Name()));
        // The far corner of the grid lies on the root's origin. With 3 columns, 2 rows and cells
        // of 10 by 10, the first cell is at (-25, -15) and the last at (-5, -5).
        cell->SetLocalPosition({(Vec2(column, row) + 0.5F) * *cellSize - gridSize, 0});
        cell->SetLocalRotation({});
        cell->SetLocalScale(cellScale);
        cells[row].push_back(cell);
    }
}

bool ChildGridBuilder::RowsMatchFrom(int gridRow, int shownRow, int count) const {
    for (int i = 0; i < count; ++i) {
        if (!RowMatches(gridRow + i, shownRow + i)) return false;
    }
    return true;
}

std::optional<int> ChildGridBuilder::FindShift() const {
    if (grid.size() != shown.size()) return std::nullopt;
    // With rows A, B, C shown, a grid of B, C, D gives -1 and Z, A, B gives 1. A single row has
    // nothing to compare and gives -1, so it is simply rebuilt.
    if (RowsMatchFrom(0, 1, RowCount() - 1)) return -1;
    return RowsMatchFrom(1, 0, RowCount() - 1) ? std::optional(1) : std::nullopt;
}

void ChildGridBuilder::Shift(int direction) {
    const int last = RowCount() - 1;
    // The row that drops out is cleared under its old index. MoveRows then turns its empty slot
    // round to the other end, where the new row is built.
    ClearRow(direction < 0 ? 0 : last);
    MoveRows(direction);
    BuildRow(direction < 0 ? last : 0);
}

void ChildGridBuilder::ClearRow(int row) {
    for (const Ref<GameObject>& cell : std::exchange(cells[row], {})) DestroyObject(cell);
}

void ChildGridBuilder::MoveRows(int direction) {
    const int newFirst = direction < 0 ? 1 : RowCount() - 1;
    std::rotate(shown.begin(), shown.begin() + newFirst, shown.end());
    std::rotate(cells.begin(), cells.begin() + newFirst, cells.end());
    for (const auto& row : cells) {
        for (const Ref<GameObject>& cell : row) {
            // With cells 10 high and direction -1, a cell at y -5 moves to -15, the place of the
            // row before it.
            cell->SetLocalPosition(cell->LocalPosition() + Vec3(0, static_cast<float>(direction) * cellSize->y, 0));
        }
    }
}

void ChildGridBuilder::DestroyObject(const Ref<GameObject>& object) {
    if (object) object->Destroy();
}
