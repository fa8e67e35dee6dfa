/*
 * Lays a grid over the view and finds walking routes on it with A*. Scan marks the cells that
 * obstacles block, LinkCells stores the open steps out of each cell as bits, and LabelAreas
 * numbers the regions that hang together. The queries scan on first use. FindPath snaps both ends
 * to cells of one region, so that Search has a route to find, and then follows the links that
 * Search left in visits back from the goal.
 */
#include "platform/navigation/nav_grid.h"

#include <bit>

#include "platform/assets/settings.h"

namespace {

struct ActiveGrid {
    Ref<NavGrid> grid;
};

constexpr int kStraightCost = 10;
// Close to 10 times the square root of 2, in whole numbers.
constexpr int kDiagonalCost = 14;
constexpr int kUnlabelled = -1;

struct Step {
    int columns;
    int rows;
    int cost;

    // Holds only for a step that stays on the grid: one column past the right edge would land in
    // the next row.
    int Offset() const { return rows * NavGrid::kColumns + columns; }
};
// A step's index here is also its bit in a cell's links.
constexpr std::array<Step, 8> kSteps{{{1, 0, kStraightCost},
                                      {-1, 0, kStraightCost},
                                      {0, 1, kStraightCost},
                                      {0, -1, kStraightCost},
                                      {1, 1, kDiagonalCost},
                                      {-1, 1, kDiagonalCost},
                                      {1, -1, kDiagonalCost},
                                      {-1, -1, kDiagonalCost}}};

int ColumnOf(int cell) {
    return cell % NavGrid::kColumns;
}
int RowOf(int cell) {
    return cell / NavGrid::kColumns;
}

bool Inside(int column, int row) {
    return column >= 0 && column < NavGrid::kColumns && row >= 0 && row < NavGrid::kRows;
}

int Estimate(int from, int to) {
    const int across = std::abs(ColumnOf(from) - ColumnOf(to));
    const int down = std::abs(RowOf(from) - RowOf(to));
    // The cost on an empty grid: 5 across and 2 down give 10 * 5 + 4 * 2 = 58, which is two
    // diagonals and three straight steps. Obstacles can only add to it, so the search finds a
    // cheapest route.
    return kStraightCost * std::max(across, down) + (kDiagonalCost - kStraightCost) * std::min(across, down);
}

Rect AreaOf(int cell) {
    return Rect::Around(NavGrid::CentreOf(cell), Vec2(NavGrid::kCellSize));
}

}  // namespace

Ref<NavGrid> NavGrid::Active() {
    return Service<ActiveGrid>().grid;
}

void NavGrid::OnEnable() {
    // The grid enabled last is the active one.
    Service<ActiveGrid>().grid = this;
}

void NavGrid::Declare(Settings& settings) {
    settings.Require("obstacles", obstacles);
    settings.Add("clearance", clearance);
}

Vec2 NavGrid::CentreOf(int cell) {
    // Rows count down from the top while y points up, hence the subtraction.
    return {ColumnOf(cell) * kCellSize + kCellSize / 2, kViewHeight - RowOf(cell) * kCellSize - kCellSize / 2};
}

int NavGrid::CellAt(Vec2 point) {
    // Clamped, so a point outside the view gets a cell on the edge.
    const int column = std::clamp(FloorToInt(point.x / kCellSize), 0, kColumns - 1);
    const int row = std::clamp(FloorToInt((kViewHeight - point.y) / kCellSize), 0, kRows - 1);
    return row * kColumns + column;
}

void NavGrid::Scan() {
    LayerMask mask = 0;
    for (const int layer : obstacles) mask |= LayerMask{1} << layer;
    areas.resize(kCells);
    visits.resize(kCells);
    for (int cell = 0; cell < kCells; ++cell) {
        // 0 stays the mark of a blocked cell; an open one waits for its label. LinkCells tests
        // only for 0 and can therefore run before LabelAreas, which needs the links.
        areas[cell] = Physics::AnyInCircle(CentreOf(cell), clearance, mask) ? 0 : kUnlabelled;
    }
    LinkCells();
    LabelAreas();
}

void NavGrid::ScanOnce() {
    // Obstacles that move later go unnoticed until Scan is called again.
    if (areas.empty()) Scan();
}

void NavGrid::LinkCells() {
    const auto open = [this](int column, int row) {
        return Inside(column, row) && areas[row * kColumns + column] != 0;
    };
    links.assign(kCells, 0);
    for (int cell = 0; cell < kCells; ++cell) {
        const int column = ColumnOf(cell);
        const int row = RowOf(cell);
        for (std::size_t i = 0; i < kSteps.size() && areas[cell] != 0; ++i) {
            const int nextColumn = column + kSteps[i].columns;
            const int nextRow = row + kSteps[i].rows;
            // A diagonal also needs both cells beside it open, so that no route cuts a corner. For
            // a straight step these checks just repeat the cell and its neighbour.
            if (open(nextColumn, nextRow) && open(nextColumn, row) && open(column, nextRow)) links[cell] |= 1U << i;
        }
    }
}

void NavGrid::LabelAreas() {
    std::vector<int> pending;
    int label = 0;
    for (int seed = 0; seed < kCells; ++seed) {
        if (areas[seed] != kUnlabelled) continue;
        // Labels start at 1, as 0 means blocked.
        areas[seed] = ++label;
        pending.push_back(seed);
        while (!pending.empty()) {
            const int cell = pending.back();
            pending.pop_back();
            // Clears the lowest set bit each round: 0110 visits step 1, then step 2.
            for (unsigned ways = links[cell]; ways != 0; ways &= ways - 1) {
                const int next = cell + kSteps[std::countr_zero(ways)].Offset();
                // Labelled when pushed, so no cell is pushed twice. Links run both ways, so a
                // neighbour is either unlabelled or already in this area.
                if (std::exchange(areas[next], label) == kUnlabelled) pending.push_back(next);
            }
        }
    }
}

bool NavGrid::IsWalkable(int cell) {
    ScanOnce();
    return areas.at(cell) != 0;
}

int NavGrid::NearestWalkable(Vec2 point) {
    ScanOnce();
    // Area 0 stands for any; the result is kNoCell when nothing is walkable.
    return NearestIn(0, point);
}

std::span<const int> NavGrid::Neighbours(int cell, std::array<int, kMostNeighbours>& buffer) {
    ScanOnce();
    std::size_t count = 0;
    for (unsigned ways = links[cell]; ways != 0; ways &= ways - 1) {
        buffer[count++] = cell + kSteps[std::countr_zero(ways)].Offset();
    }
    // The span points into the caller's buffer and is valid only as long as that is.
    return {buffer.data(), count};
}

int NavGrid::NearestIn(int area, Vec2 point) const {
    const int middle = CellAt(point);
    int best = kNoCell;
    float bestDistance = std::numeric_limits<float>::max();
    // No cell of a ring is nearer to the point than the ring's inner edge.
    for (int ring = 0; ring < kColumns && (static_cast<float>(ring) - 0.5F) * kCellSize < bestDistance; ++ring) {
        for (int down = -ring; down <= ring; ++down) {
            // The top and bottom rows of a ring are walked in full, the others only at both ends:
            // ring 2 at down 0 visits -2 and 2. Ring 0 counts as a full row, which avoids a step
            // of 0.
            for (int across = -ring; across <= ring; across += std::abs(down) == ring ? 1 : 2 * ring) {
                if (!Inside(ColumnOf(middle) + across, RowOf(middle) + down)) continue;
                const int cell = middle + down * kColumns + across;
                if (areas[cell] == 0 || (area != 0 && areas[cell] != area)) continue;
                if (const float distance = FlatDistance(point, CentreOf(cell)); distance < bestDistance) {
                    bestDistance = distance;
                    best = cell;
                }
            }
        }
    }
    return best;
}

void NavGrid::FindPath(Vec2 from, Vec2 to, PathEnd end, std::vector<Vec2>& points) {
    const int start = NearestWalkable(from);
    if (start == kNoCell) {
        // With nowhere to walk, the path stays where it is but still has two points.
        points = {from, from};
        return;
    }
    // Confined to the start's area, so a target out of reach leads to the nearest cell that can be
    // reached.
    const int goal = NearestIn(areas[start], to);
    Search(start, goal);
    if (end == PathEnd::ExactTarget) {
        points.assign(1, to);
    } else {
        // Twice, which leaves no last leg: walkers brake so hard on that one that they tread air for over a second.
        points.assign(2, AreaOf(goal).Nearest(to));
    }
    // The points are gathered from the end backwards and reversed below. The cells of start and
    // goal add no centre; if they are the same cell, previous is kNoCell and the loop does not
    // run.
    for (int cell = visits[goal].previous; cell != kNoCell && cell != start; cell = visits[cell].previous) {
        points.push_back(CentreOf(cell));
    }
    points.push_back(AreaOf(start).Nearest(from));
    std::ranges::reverse(points);
}

void NavGrid::Search(int start, int goal) {
    // A frontier entry sorts by total cost, then by what is left, so that ties run on towards the goal.
    constexpr unsigned kFieldBits = 16;
    constexpr std::uint64_t kCellField = (1U << kFieldBits) - 1;
    const auto reach = [&](int cell, int previous, int cost) {
        visits[cell] = {search, cost, previous, false};
        const auto left = static_cast<std::uint64_t>(Estimate(cell, goal));
        // The total sits from bit 32 up, the remainder in bits 16 to 31 and the cell in the low
        // 16, so both lower fields must stay below 65536. With 58 left, cost 20 and cell 7 the
        // fields are 78, 58 and 7.
        frontier.push_back((left + cost) << 2 * kFieldBits | left << kFieldBits | cell);
        // std::greater puts the smallest entry on top.
        std::ranges::push_heap(frontier, std::greater{});
    };

    // A new number outdates all earlier visits without clearing them.
    ++search;
    frontier.clear();
    reach(start, kNoCell, 0);
    while (!frontier.empty()) {
        std::ranges::pop_heap(frontier, std::greater{});
        const auto cell = static_cast<int>(frontier.back() & kCellField);
        frontier.pop_back();
        if (cell == goal) return;
        // A cheaper way to a cell pushes a second entry and leaves the old one in the heap, which
        // is skipped here.
        if (std::exchange(visits[cell].closed, true)) continue;
        for (unsigned ways = links[cell]; ways != 0; ways &= ways - 1) {
            const Step& step = kSteps[std::countr_zero(ways)];
            const int next = cell + step.Offset();
            const int cost = visits[cell].cost + step.cost;
            if (visits[next].search != search || cost < visits[next].cost) reach(next, cell, cost);
        }
    }
}
