/*
 * Works out a level's floors and walls pixel by pixel, with y growing upwards. The constructor
 * lays the floors, raises wall faces behind them, spreads caps round whatever is indoors and hangs
 * facades below the caps. Each pass reads what the earlier ones wrote, so their order matters.
 * CutDoor then opens walls in the finished plan, and BlockingAt answers from the result. Cover
 * uses none of this state and turns a pixel test into boxes.
 */
#include "session/layout/plan/floor_plan.h"

#include <algorithm>

namespace {

constexpr int kLongestDoorway = 64;
/// The cut end of a side wall is drawn lower than the wall, so that a short stretch keeps some of its cap.
constexpr int kJambHeight = 14;
constexpr int kJambCap = 4;

}  // namespace

FloorPlan::FloorPlan(std::vector<PlanRoom> roomList)
    : rooms(std::move(roomList)), pixels(size_t(kViewWidth) * kViewHeight) {
    LayFloors();
    RaiseFaces();
    SpreadCaps({1, 0});
    SpreadCaps({0, 1});
    HangFacades();
}

void FloorPlan::LayFloors() {
    for (size_t index = 0; index < rooms.size(); ++index) {
        const PlanRoom& room = rooms[index];
        ForEachLevelPixel(room.shape.bounds, [&](int x, int y) {
            if (!room.shape.Covers(x, y)) return;
            PlanPixel& pixel = pixels[Index(x, y)];
            pixel.surface = Surface::Floor;
            // The index is kept in a byte, so a level can have at most 256 rooms. Where rooms
            // overlap, the later one takes the pixel.
            pixel.room = uint8_t(index);
            // Open ground leaves the indoor marks alone, so a part laid over a walled room is
            // still enclosed by that room's walls.
            if (!room.wall) return;
            pixel.indoors = true;
            pixel.wallRoom = uint8_t(index);
        });
    }
}

void FloorPlan::RaiseFace(int x, int y, int height, uint8_t room) {
    for (int row = 0; row < height && Inside(x, y + row); ++row)
        pixels[Index(x, y + row)] = {Surface::Face, true, room, room, uint8_t(row), uint8_t(height)};
}

void FloorPlan::RaiseFaces() {
    for (int y = 1; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            const PlanPixel below = pixels[Index(x, y - 1)];
            // A face starts just above the upper edge of an indoor floor. Raised faces count as
            // indoors but not as floor, so no second face starts on top of them.
            if (!below.indoors || below.surface != Surface::Floor || pixels[Index(x, y)].indoors) continue;
            // A room close behind this one lowers the wall between them, which must still show its cap.
            const int reach = rooms[below.wallRoom].wallHeight + kWallThickness;
            // A wall height of 24 makes the reach 32. With nothing indoors that near, the gap is
            // 32 and the face 24 high. A room 20 pixels up leaves a face of 12, and one within 8
            // pixels leaves none.
            int gap = 0;
            while (gap < reach && !At(x, y + gap).indoors) ++gap;
            RaiseFace(x, y, gap - kWallThickness, below.wallRoom);
        }
    }
}

void FloorPlan::SpreadCaps(glm::ivec2 direction) {
    // Reading from a copy keeps new caps from spreading again in the same pass, so they stay
    // kWallThickness wide. The second pass starts from the caps of the first as well, which fills
    // the corners.
    const std::vector<PlanPixel> before = pixels;
    const auto wasIndoors = [&](glm::ivec2 p) { return Inside(p.x, p.y) && before[Index(p.x, p.y)].indoors; };
    ForEachLevelPixel(kWholeLevel, [&](int x, int y) {
        const PlanPixel source = before[Index(x, y)];
        if (!source.indoors) return;
        for (const glm::ivec2& step : {direction, -direction}) {
            glm::ivec2 p = glm::ivec2(x, y) + step;
            for (int i = 0; i < kWallThickness && Inside(p.x, p.y) && !wasIndoors(p); ++i, p += step) {
                if (!pixels[Index(p.x, p.y)].indoors)
                    pixels[Index(p.x, p.y)] = {Surface::Cap, true, source.wallRoom, source.wallRoom};
            }
        }
    });
}

void FloorPlan::HangFacades() {
    for (int y = 1; y < kViewHeight; ++y) {
        for (int x = 0; x < kViewWidth; ++x) {
            const PlanPixel cap = pixels[Index(x, y)];
            if (cap.surface != Surface::Cap) continue;
            // Only a cap with nothing indoors right below it gets a facade, which may cover open
            // ground. Drop 1 has height 15 and drop 16 has height 0, at the foot.
            for (int drop = 1; drop <= std::min(kFacadeHeight, y) && !At(x, y - drop).indoors; ++drop) {
                pixels[Index(x, y - drop)] = {Surface::Facade, false, cap.room, cap.room, uint8_t(kFacadeHeight - drop),
                                              kFacadeHeight};
            }
        }
    }
}

// Gives 0 when the point itself is on floor. Only floor ends the search, so it passes through
// doorways that were cut earlier.
std::optional<int> FloorPlan::StepsToFloor(glm::ivec2 from, glm::ivec2 direction) const {
    for (int steps = 0; steps <= kLongestDoorway; ++steps) {
        const glm::ivec2 p = from + direction * steps;
        if (At(p.x, p.y).surface == Surface::Floor) return steps;
    }
    return {};
}

bool FloorPlan::CutDoor(glm::ivec2 at, int width, Node floor) {
    // The length is 0 when the point already lies on floor, and 128 when either side has no floor
    // within 64 steps. CutDoor refuses both.
    const auto lengthThrough = [&](glm::ivec2 direction) {
        const auto ahead = StepsToFloor(at, direction), behind = StepsToFloor(at, -direction);
        return ahead && behind ? *ahead + *behind : 2 * kLongestDoorway;
    };
    const int shortest = std::min(lengthThrough({1, 0}), lengthThrough({0, 1}));
    if (shortest == 0 || shortest == 2 * kLongestDoorway) return false;
    const bool inSideWall = lengthThrough({1, 0}) == shortest;
    const glm::ivec2 through = inSideWall ? glm::ivec2(1, 0) : glm::ivec2(0, 1), along{through.y, through.x};

    // Each lane is cut for itself, so that a door also fits a slanting or curved wall.
    glm::ivec2 low = at, high = at;
    // The lanes lie round the point: a width of 5 gives -2 to 2, and a width of 4 gives -2 to 1.
    for (int lane = -width / 2; lane < width - width / 2; ++lane) {
        const glm::ivec2 start = at + along * lane;
        const auto ahead = StepsToFloor(start, through), behind = StepsToFloor(start, -through);
        if (!ahead || !behind) return false;
        const glm::ivec2 near = start - through * *behind, far = start + through * *ahead;
        const PlanPixel side = At(far.x, far.y).indoors ? At(far.x, far.y) : At(near.x, near.y);
        // The floor at both ends is left alone: with floor 3 steps behind and 5 ahead, steps -2 to
        // 4 become doorway.
        for (int step = 1 - *behind; step < *ahead; ++step) {
            const glm::ivec2 p = start + through * step;
            pixels[Index(p.x, p.y)] = {Surface::Doorway, true, side.room, side.wallRoom};
            low = glm::min(low, p);
            high = glm::max(high, p + 1);
        }
    }
    if (inSideWall) {
        const int y = high.y;
        for (int x = low.x; x < high.x; ++x) {
            // The cap above the opening is turned into a face except for its top rows: 18 rows of
            // cap give a face of 14, 10 rows give 6, and 4 or fewer give none.
            int cap = 0;
            while (cap < kJambHeight + kJambCap && At(x, y + cap).surface == Surface::Cap) ++cap;
            RaiseFace(x, y, cap - kJambCap, At(x, y).room);
        }
    }
    doors.push_back({Rect::Between(low, high), inSideWall, std::move(floor)});
    return true;
}

Blocking FloorPlan::BlockingAt(int x, int y) const {
    const PlanPixel pixel = At(x, y);
    switch (pixel.surface) {
        case Surface::Void: return Blocking::Feet;
        case Surface::Floor:
        case Surface::Doorway: return Blocking::Nothing;
        default: return rooms[pixel.room].wallBlocks;
    }
}

std::vector<Rect> FloorPlan::Cover(int step, const std::function<bool(int x, int y)>& test) {
    std::vector<Rect> boxes;
    for (int y = 0; y < kViewHeight; y += step) {
        // Each cell is judged by one sample at its middle, the first at (2, 2) for a step of 4, so
        // details that fall between samples are missed.
        const auto passes = [&](int x) { return x < kViewWidth && test(x + step / 2, y + step / 2); };
        for (int x = 0; x < kViewWidth; x += step) {
            const int left = x;
            while (passes(x)) x += step;
            if (x == left) continue;
            // A run that repeats the one below it makes that box taller.
            const Rect run = Rect::Between({left, y}, {x, y + step});
            const auto below = std::ranges::find_if(boxes, [&](const Rect& box) {
                return box.Max().y == run.y && box.x == run.x && box.width == run.width;
            });
            if (below == boxes.end())
                boxes.push_back(run);
            else
                below->height += run.height;
        }
    }
    return boxes;
}
