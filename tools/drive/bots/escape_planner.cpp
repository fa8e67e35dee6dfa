/*
 * Plays chases through on the walk grid and returns the first leg of the one that serves the
 * player best. The constructor sets landmarks on a lattice and at the mouths of passages, spreads
 * a walk field from each, and then notes the nearest landmark of every cell, which needs the list
 * to be complete. Plan copies a Chase for each pair of legs, Run moves both parties along the
 * stored fields, and Gap estimates how far apart they are. The fields are not spread again, while
 * the usability of a passage is asked at each Plan.
 */
#include "drive/bots/escape_planner.h"

#include "characters/rooms/level_map.h"
#include "objects/kinds/passages.h"

namespace {

constexpr int kLandmarkSpacing = 32;
/// Of the landmarks, only every so many is tried as the end of a leg.
constexpr std::size_t kFirstLegStride = 2;
constexpr std::size_t kSecondLegStride = 7;
// Units a frame.
constexpr float kPlayerPace = 0.68F;
constexpr float kPursuerPace = 1.25F;
constexpr float kCaughtAt = 24;
/// In frames of freedom, for each unit of toll on the way.
constexpr float kTollWeight = 0.15F;
constexpr float kSafeGap = 200;
constexpr float kNoWaiting = WalkField::kUnreachable;
constexpr float kPassingFrames = 50;
constexpr float kLastMoment = 130;
constexpr float kTooLateToPass = 50;

float StepLength(int from, int to) {
    return FlatDistance(NavGrid::CentreOf(from), NavGrid::CentreOf(to));
}

}  // namespace

EscapePlanner::EscapePlanner(NavGrid& grid) : grid(grid), nearestLandmark(NavGrid::kCells) {
    for (int y = kLandmarkSpacing / 2; y < kViewHeight; y += kLandmarkSpacing) {
        for (int x = kLandmarkSpacing / 2; x < kViewWidth; x += kLandmarkSpacing) {
            const int cell = grid.NearestWalkable(Vec2(x, y));
            // The staff go in and out of a sealed room by a way of their own, and a Warden follows the player in by
            // it: the room is a trap, and only a way out of it is worth taking.
            if (cell == NavGrid::kNoCell ||
                FlatDistance(NavGrid::CentreOf(cell), Vec2(x, y)) > kLandmarkSpacing / 2.0F ||
                LevelMap::IsSealedRoomAt(NavGrid::CentreOf(cell)))
                continue;
            AddLandmark(cell);
        }
    }
    AddPassages();
    for (int cell = 0; cell < NavGrid::kCells; ++cell) {
        const auto cost = [cell](const Landmark& landmark) { return landmark.field.Cost(cell); };
        nearestLandmark[cell] = std::ranges::min_element(landmarks, {}, cost) - landmarks.begin();
    }
}

// The reference holds only until the next landmark is added, as the vector may then move its
// elements.
EscapePlanner::Landmark& EscapePlanner::AddLandmark(int cell) {
    Landmark& landmark = landmarks.emplace_back(Landmark{cell});
    landmark.field.Spread(grid, std::array{NavGrid::CentreOf(cell)});
    return landmark;
}

void EscapePlanner::AddPassages() {
    constexpr float kFarthestMouth = 30;
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        const Ref<PassageBase> passage = object.As<PassageBase>();
        if (!passage) continue;
        const std::array<Vec2, 2> exits = passage->GetExits();
        // Each exit close to the use point becomes a mouth that leads to the other one. If both
        // are close, the passage gives two landmarks, one for each direction.
        for (std::size_t side = 0; side < exits.size(); ++side) {
            if (FlatDistance(exits[side], passage->GetUsePoint()) > kFarthestMouth) continue;
            if (LevelMap::IsSealedRoomAt(exits[1 - side])) continue;
            Landmark& mouth = AddLandmark(grid.NearestWalkable(exits[side]));
            mouth.passage = object;
            mouth.exit = grid.NearestWalkable(exits[1 - side]);
        }
    }
}

// Uses the field of the landmark nearest the player instead of spreading one from the player's
// cell. Costs of 300 and 20 give a gap of 280. Where both stand about equally far from the
// landmark, say 300 and 290, the difference says little, and the straight line between them takes
// over.
float EscapePlanner::Gap(const Chase& chase) const {
    const WalkField& field = landmarks[nearestLandmark[chase.player]].field;
    return std::max(field.Cost(chase.pursuer) - field.Cost(chase.player), StepLength(chase.pursuer, chase.player));
}

// `waitUntilGap` decides what happens at the goal: kNoWaiting stops the run on arrival, while 0
// keeps the player there until `end` or capture, since a gap is never negative.
void EscapePlanner::Run(Chase& chase, const Landmark& goal, float end, float waitUntilGap,
                        std::span<const float> toll) const {
    while (!chase.caught && chase.frames < end && (chase.player != goal.cell || Gap(chase) >= waitUntilGap)) {
        const int next = goal.field.StepBack(chase.player);
        // Each step counts as at least one cell, so time passes even while the player stands at
        // the goal; otherwise the wait might never end. Standing there goes on adding toll too.
        chase.frames += std::max<float>(StepLength(chase.player, next), NavGrid::kCellSize) / kPlayerPace;
        chase.player = next;
        chase.toll += toll[next];
        const WalkField& scent = landmarks[nearestLandmark[next]].field;
        // The pursuer catches up with the player's clock, one step at a time; pursuerSetsOffAt
        // becomes the time of its next step. With a delay of 180 it stays put, and can catch
        // nobody, until the clock passes 180.
        while (chase.pursuerSetsOffAt < chase.frames && !chase.caught) {
            const int stride = scent.StepBack(chase.pursuer);
            chase.pursuerSetsOffAt +=
                std::max<float>(StepLength(chase.pursuer, stride), NavGrid::kCellSize) / kPursuerPace;
            chase.pursuer = stride;
            chase.caught = Gap(chase) < kCaughtAt;
        }
    }
}

EscapePlanner::Route EscapePlanner::Plan(Vec2 player, Vec2 pursuer, int delay, int stamina,
                                         std::span<const float> toll) const {
    const Chase start{grid.NearestWalkable(player), grid.NearestWalkable(pursuer), 0, static_cast<float>(delay)};
    const auto end = static_cast<float>(delay + stamina);
    const Landmark* best = nullptr;
    bool passNow = false;
    float bestWorth = -WalkField::kUnreachable;
    const auto trySecondLegs = [&](std::size_t first, const Chase& firstLeg, bool passing) {
        // The starting point shifts with the first leg, so different first legs try different
        // ends: 10 tries 3, 10, 17 and so on, 12 tries 5, 12, 19.
        for (std::size_t second = first % kSecondLegStride; second < landmarks.size(); second += kSecondLegStride) {
            Chase chase = firstLeg;
            Run(chase, landmarks[second], end, 0, toll);
            const float lead = chase.caught ? 0 : std::min(Gap(chase), kSafeGap);
            // With an end of 300, a player still free then, 150 ahead and with a toll of 100,
            // scores 300 + 150 - 15 = 435. One caught at frame 200 without toll scores 200.
            const float worth = std::min(chase.frames, end) + lead - chase.toll * kTollWeight;
            if (worth <= bestWorth) continue;
            bestWorth = worth;
            // No time spent means that the player already stands on the first landmark, so the
            // second is the place to go.
            best = &landmarks[firstLeg.frames == 0 ? second : first];
            passNow = passing;
        }
    };

    for (std::size_t first = 0; first < landmarks.size(); ++first) {
        const Landmark& goal = landmarks[first];
        const bool open = goal.passage && goal.passage->IsUsable();
        if ((!open && first % kFirstLegStride != 0) || goal.field.Cost(start.player) == WalkField::kUnreachable)
            continue;
        Chase chase = start;
        Run(chase, goal, end, kNoWaiting, toll);
        if (!open) {
            trySecondLegs(first, chase, false);
            continue;
        }
        // The pursuer has to go the long way round, so the later the passage is taken, the more it gains.
        for (const bool atOnce : {true, false}) {
            if (!atOnce) Run(chase, goal, end, kLastMoment, toll);
            Chase through = chase;
            // Too small a gap at the mouth counts as capture, as going through takes time.
            // Otherwise the player moves to the exit and the pursuer stays where it was.
            through.caught |= Gap(chase) < kTooLateToPass;
            through.player = goal.exit;
            through.frames += kPassingFrames;
            // If waiting scores best, the passage is left out of the route until the present gap
            // falls below kLastMoment; until then the route only leads to the mouth.
            trySecondLegs(first, through, atOnce || Gap(start) < kLastMoment);
        }
    }
    if (!best) return {};
    // The landmark's field gives the way from the player's side. If it holds P, B, A, adding the
    // landmark L and reversing makes L, A, B, P, and the player's own cell P is dropped, which
    // leaves the last point first.
    std::vector<Vec2> way = best->field.WayTo(start.player);
    way.push_back(NavGrid::CentreOf(best->cell));
    std::ranges::reverse(way);
    way.pop_back();
    return {std::move(way), passNow ? best->passage : nullptr};
}
