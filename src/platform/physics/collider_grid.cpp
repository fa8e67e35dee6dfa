/*
 * Files colliders by layer and cell so that area and ray queries look at few of them. Refile
 * merely queues a collider; Near and Cast first call Settle, which files the queued ones and
 * starts a new query number. A collider can lie in several cells, so each query stamps that number
 * on those it has looked at and skips them afterwards. Near and Cast share this number and the
 * filings, so neither can run inside the other.
 */
#include "platform/physics/collider_grid.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

constexpr float kCellSize = 32;
// With cells of 32, the grid covers x from -64 to 704 and y from -64 to 448.
constexpr int kColumns = 24;
constexpr int kRows = 16;
/// The view with a margin for what comes and goes at its edges.
const Rect kCovered{-64, -64, kColumns* kCellSize, kRows* kCellSize};
/// A sort key holds a collider's order above its place in the list.
constexpr int kPlaceBits = 32;
constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;

int CellAt(float offset, int count) {
    const float cell = offset / kCellSize;
    // Positions outside go to the border cells: x = -100 gives column 0, while x = 0 gives column
    // 2. Limiting the float before the cast keeps huge values from overflowing the int.
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(count - 1))) : 0;
}
int ColumnAt(float x) {
    return CellAt(x - kCovered.x, kColumns);
}
int RowAt(float y) {
    return CellAt(y - kCovered.y, kRows);
}

template <class Visit>
void ForEachLayer(LayerMask mask, const Visit& visit) {
    // Each step clears the lowest set bit, so mask 0b1010 visits layer 1 and then 3.
    for (; mask != 0; mask &= mask - 1) visit(std::countr_zero(mask));
}

template <class Visit>
void ForEachCell(int left, int right, int bottom, int top, const Visit& visit) {
    // Both ends are included. A fresh Filing has `right` and `top` at -1 and so covers no cells.
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column) visit(row * kColumns + column);
    }
}

}  // namespace

ColliderGrid::ColliderGrid() {
    solidFor.fill(Physics::kAllLayers << Physics::kFirstSolidLayer);
}

void ColliderGrid::Refile(Collider& collider) {
    Collider::Filing& filing = collider.filing;
    if (const int layer = collider.Object().Layer(); filing.layer != layer) {
        // Must run before the layer changes, since it looks in the old layer's lists. It also
        // resets the filing, so the layer and order are set afterwards.
        Remove(collider);
        filing.layer = layer;
        filing.order = collider.Object().InstanceId();
        usedLayers |= LayerMask{1} << layer;
        layers[layer].cells.resize(static_cast<std::size_t>(kColumns) * kRows);
    }
    // However often a collider moves between two queries, it is queued and filed once.
    if (!std::exchange(filing.queued, true)) layers[filing.layer].moved.push_back(&collider);
}

void ColliderGrid::Remove(Collider& collider) {
    if (collider.filing.layer < 0) return;
    Unfile(collider);
    // A pointer left in the queue would be followed by the next Settle.
    if (collider.filing.queued) std::erase(layers[collider.filing.layer].moved, &collider);
    collider.filing = {};
}

LayerMask ColliderGrid::Settle(LayerMask mask) {
    // Makes the stamps of earlier queries out of date.
    ++query;
    ForEachLayer(mask & usedLayers, [this](int index) {
        for (Collider* collider : layers[index].moved) File(*collider);
        layers[index].moved.clear();
    });
    // A layer that was never used has no cells to index, so it must be left out.
    return mask & usedLayers;
}

void ColliderGrid::File(Collider& collider) {
    Collider::Filing& filing = collider.filing;
    filing.queued = false;
    filing.shape = collider.Shape();
    const Vec2 low = filing.shape.bounds.Min();
    const Vec2 high = filing.shape.bounds.Max();
    const std::tuple place(ColumnAt(low.x), ColumnAt(high.x), RowAt(low.y), RowAt(high.y),
                           !kCovered.Contains(low) || !kCovered.Contains(high));
    auto filed = std::tie(filing.left, filing.right, filing.bottom, filing.top, filing.outlier);
    // Moving within the same cells ends here, with the stored shape already renewed.
    if (filed == place) return;
    // Unfile reads the old cells from the filing, so it has to come before `filed`, a tuple of
    // references, overwrites them.
    Unfile(collider);
    filed = place;
    Layer& layer = layers[filing.layer];
    if (filing.outlier) layer.outliers.push_back(&collider);
    ForEachCell(filing.left, filing.right, filing.bottom, filing.top,
                [&](int cell) { layer.cells[cell].push_back(&collider); });
}

void ColliderGrid::Unfile(Collider& collider) {
    const Collider::Filing& filing = collider.filing;
    Layer& layer = layers[filing.layer];
    if (filing.outlier) std::erase(layer.outliers, &collider);
    ForEachCell(filing.left, filing.right, filing.bottom, filing.top,
                [&](int cell) { std::erase(layer.cells[cell], &collider); });
}

std::vector<Collider*>& ColliderGrid::Near(const Rect& area, LayerMask mask) {
    found.clear();
    ForEachLayer(Settle(mask), [&](int index) {
        // Outliers need no separate look: the area and the colliders are clamped to the border
        // cells alike, so two that overlap always share a cell.
        ForEachCell(ColumnAt(area.x), ColumnAt(area.Max().x), RowAt(area.y), RowAt(area.Max().y), [&](int cell) {
            for (Collider* collider : layers[index].cells[cell]) {
                Collider::Filing& filing = collider->filing;
                if (std::exchange(filing.lastQuery, query) == query) continue;
                if (filing.shape.bounds.Overlaps(area)) found.push_back(collider);
            }
        });
    });
    SortByCreation();
    return found;
}

void ColliderGrid::SortByCreation() {
    // Sorting each one's order and place as one plain number is several times as fast as sorting through the
    // pointers. That gives the one right answer unless two colliders share an object, and so an order: their order
    // then is the one that sorting through the pointers has always given them.
    keyed.clear();
    for (std::size_t place = 0; place < found.size(); ++place) {
        // Orders are instance ids, which count up from one.
        keyed.push_back(std::uint64_t{static_cast<std::uint32_t>(found[place]->filing.order)} << kPlaceBits | place);
    }
    // The members of a crowd look round one after another, and each finds the same colliders in the same order.
    if (keyed == lastKeyed && found == lastFound) {
        // Comparing pointers alone would not do, as a newer collider can take the address of one
        // that is gone; comparing keys alone would not do, as colliders of one object share an
        // order.
        found = lastSorted;
        return;
    }
    // Kept before sorting, because the next call compares its unsorted input with these.
    lastKeyed = keyed;
    lastFound = found;
    std::ranges::sort(keyed);
    if (std::ranges::adjacent_find(keyed, {}, [](std::uint64_t key) { return key >> kPlaceBits; }) != keyed.end()) {
        std::ranges::sort(found, {}, [](const Collider* collider) { return collider->filing.order; });
        lastSorted = found;
        return;
    }
    lastSorted.clear();
    // The low bits of a key lead back to the collider's place in `found`.
    for (const std::uint64_t key : keyed) lastSorted.push_back(found[key & kPlaceMask]);
    found = lastSorted;
}

void ColliderGrid::Test(Ray& ray, const std::vector<Collider*>& colliders) const {
    for (Collider* collider : colliders) {
        Collider::Filing& filing = collider->filing;
        if (std::exchange(filing.lastQuery, query) == query) continue;
        const float distance = filing.shape.RayDistance(ray.origin, ray.direction);
        if (distance < 0 || distance > ray.distance) continue;
        // At equal distance the collider created earlier wins, whatever order the cells are
        // visited in.
        if (distance == ray.distance && ray.hit && ray.hit->filing.order < filing.order) continue;
        // The best hit shortens the ray for the tests that follow.
        ray.distance = distance;
        ray.hit = collider;
    }
}

RayHit ColliderGrid::Cast(Vec2 origin, Vec2 direction, LayerMask mask, float maxDistance) {
    mask = Settle(mask);
    Ray ray{origin, direction, maxDistance};
    // Outliers can be hit beyond the cells, where the walk below never comes.
    ForEachLayer(mask, [&](int index) { Test(ray, layers[index].outliers); });

    // Walk the cells along the ray until one begins beyond the best hit.
    float travelled = kCovered.Contains(origin) ? 0 : ColliderShape{kCovered}.RayDistance(origin, direction);
    // From outside, the walk starts where the ray enters the grid. If it never does, `travelled`
    // is negative and the loop does not run.
    const Vec2 entry = origin + direction * travelled;
    int column = ColumnAt(entry.x);
    int row = RowAt(entry.y);
    const auto distanceToEdge = [&](int axis, int cell) {
        if (direction[axis] == 0) return std::numeric_limits<float>::infinity();
        // Going right from x = 10 in column 2, the edge is at -64 + 3 * 32 = 32, which is 22 away.
        // Measuring from the origin each time keeps rounding errors from adding up.
        const float edge = kCovered.Min()[axis] + static_cast<float>(cell + (direction[axis] > 0 ? 1 : 0)) * kCellSize;
        return std::max((edge - origin[axis]) / direction[axis], 0.0F);
    };
    // A hit may lie in a later cell than the one that listed its collider, so the walk goes on
    // until the next cell starts beyond it.
    while (travelled >= 0 && travelled <= ray.distance && column >= 0 && column < kColumns && row >= 0 && row < kRows) {
        ForEachLayer(mask, [&](int index) { Test(ray, layers[index].cells[row * kColumns + column]); });
        const float toNextColumn = distanceToEdge(0, column);
        const float toNextRow = distanceToEdge(1, row);
        if (toNextColumn < toNextRow) {
            column += direction.x > 0 ? 1 : -1;
        } else {
            row += direction.y > 0 ? 1 : -1;
        }
        travelled = std::min(toNextColumn, toNextRow);
    }
    return ray.hit ? RayHit{ray.hit, origin + direction * ray.distance, ray.distance} : RayHit{};
}
