/*
 * Turns a grid of solid and empty pixels into collision triangles, stage by stage. FindIslands
 * supplies the lowest, leftmost pixel from which Trace walks the border, and Trace yields the
 * anticlockwise ring that Simplify thins and Triangulate cuts up. The last two also read the
 * tracer's settings. Both tell outward from inward corners by the sign of Turn, so the order of
 * the corners has to be kept.
 */
#include "platform/physics/outline_tracer.h"

#include <numeric>

namespace {

using Cell = glm::ivec2;

bool IsSolid(const PixelMask& mask, Cell cell) {
    return cell.y >= 0 && cell.y < std::ssize(mask) && cell.x >= 0 && cell.x < std::ssize(mask[cell.y]) &&
           mask[cell.y][cell.x];
}

Cell TurnedLeft(Cell heading) {
    return {-heading.y, heading.x};
}

/// Twice the triangle's area; positive when it runs anticlockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

std::vector<OutlineTracer::Island> OutlineTracer::FindIslands(const PixelMask& mask) {
    std::vector<Island> islands;
    PixelMask unvisited = mask;
    for (int row = 0; row < std::ssize(mask); ++row) {
        for (int column = 0; column < std::ssize(mask[row]); ++column) {
            if (!unvisited[row][column]) continue;
            Island& island = islands.emplace_back(Island{column, row});
            for (std::vector<Cell> pending{Cell(column, row)}; !pending.empty();) {
                const Cell cell = pending.back();
                pending.pop_back();
                // Several neighbours can push the same cell; the first visit clears it, and this
                // drops the repeats and the cells off the mask.
                if (!IsSolid(unvisited, cell)) continue;
                unvisited[cell.y][cell.x] = false;
                ++island.pixels;
                pending.insert(pending.end(),
                               {cell + Cell(1, 0), cell - Cell(1, 0), cell + Cell(0, 1), cell - Cell(0, 1)});
            }
        }
    }
    std::ranges::stable_sort(islands, std::greater{}, &Island::pixels);
    return islands;
}

OutlineTracer::Outline OutlineTracer::Trace(const PixelMask& mask, const Island& island) {
    // Walks from corner to corner of the pixels, with the island on the left.
    const Cell start(island.column, island.row);
    const auto solidTowards = [&mask](Cell corner, Cell diagonal) {
        // A corner has the coordinates of the pixel above and to the right of it: diagonal (1, 1)
        // adds (0, 0), and (1, -1) adds (0, -1).
        return IsSolid(mask, corner + (diagonal - 1) / 2);
    };
    Outline outline{Vec2(start)};
    Cell heading(1, 0);
    for (Cell corner = start + heading; corner != start; corner += heading) {
        const Cell left = TurnedLeft(heading);
        // Of the two pixels ahead, an empty left one turns the walk left even if the right one is
        // solid, so pixels that touch at a corner stay apart. Both solid turn it right, and
        // otherwise it goes straight on. A lone pixel at (0, 0) gives (0, 0), (1, 0), (1, 1), (0,
        // 1).
        const bool leftOpen = !solidTowards(corner, heading + left);
        if (!leftOpen && !solidTowards(corner, heading - left)) continue;
        heading = leftOpen ? left : -left;
        outline.emplace_back(corner);
    }
    return outline;
}

OutlineTracer::Outline OutlineTracer::Simplify(Outline outline) const {
    while (outline.size() > 3) {
        std::size_t weakest = 0;
        float least = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const Vec2 before = outline[(i + outline.size() - 1) % outline.size()];
            const Vec2 after = outline[(i + 1) % outline.size()];
            // Twice the area over the base is the corner's height above the line between its
            // neighbours: (0, 0), (1, 0), (1, 1) gives 1 / 1.41, about 0.71. The floor of 1 avoids
            // a division by zero where the neighbours coincide.
            const float bulge = Turn(before, outline[i], after) / std::max(FlatDistance(before, after), 1.0F);
            if (const float weight = convex ? bulge : std::abs(bulge); weight < least) {
                least = weight;
                weakest = i;
            }
        }
        if (least > tolerance && std::ssize(outline) <= maxPoints) break;
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(weakest));
    }
    return outline;
}

ColliderMesh OutlineTracer::Triangulate(const Outline& outline) const {
    ColliderMesh mesh;
    for (const Vec2& point : outline) mesh.vertices.push_back((point + offset) * scale);

    // Cuts off one ear after another: a corner that turns outwards and holds no other.
    std::vector<int> ring(outline.size());
    std::iota(ring.begin(), ring.end(), 0);
    // After a cut, `i` stays and points at the next corner. A whole round of failures means that
    // no ear is left, and ends the loop.
    for (std::size_t i = 0, failures = 0; ring.size() >= 3 && failures < ring.size(); i %= ring.size()) {
        const std::array ear{ring[(i + ring.size() - 1) % ring.size()], ring[i], ring[(i + 1) % ring.size()]};
        const Vec2 a = outline[ear[0]];
        const Vec2 b = outline[ear[1]];
        const Vec2 c = outline[ear[2]];
        const auto inside = [&](int index) {
            const Vec2& p = outline[index];
            // An outline can pass the same point twice, so points equal to a corner of the ear do
            // not block it.
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };
        if (Turn(a, b, c) < 0 || std::ranges::any_of(ring, inside)) {
            ++i;
            ++failures;
            continue;
        }
        mesh.triangles.insert(mesh.triangles.end(), ear.begin(), ear.end());
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
        failures = 0;
    }
    return mesh;
}
