#pragma once

#include <vector>

#include "drive/bots/walk_field.h"

class UsableObject;

/// Finds the way that keeps the player ahead of a pursuer the longest, by playing chases through. It tries every
/// route of two legs between landmarks, with a passage in between if there is one, against a pursuer who always heads
/// for where the player is. No leg ends in a sealed room, and no passage is taken into one.
class EscapePlanner {
public:
    struct Route {
        /// The first leg, its last point first.
        std::vector<Vec2> way;
        /// To be taken at its end.
        Ref<UsableObject> passage;
    };

    /// Surveys the level as it is now.
    explicit EscapePlanner(NavGrid& grid);

    /// The pursuer sets off after `delay` frames and gives up after `stamina` more.
    Route Plan(Vec2 player, Vec2 pursuer, int delay, int stamina, std::span<const float> toll) const;

private:
    struct Landmark {
        int cell;
        WalkField field;
        /// For the mouth of a passage: the passage, and the cell where it comes out.
        Ref<UsableObject> passage;
        int exit = NavGrid::kNoCell;
    };
    struct Chase {
        int player;
        int pursuer;
        float frames;
        float pursuerSetsOffAt;
        float toll = 0;
        bool caught = false;
    };

    Landmark& AddLandmark(int cell);
    void AddPassages();
    /// Runs the player to a landmark, and stands there until the pursuer is nearer than `waitUntilGap`, or until `end`.
    void Run(Chase& chase, const Landmark& goal, float end, float waitUntilGap, std::span<const float> toll) const;
    float Gap(const Chase& chase) const;

    NavGrid& grid;
    std::vector<Landmark> landmarks;
    /// For each cell, a position in `landmarks`.
    std::vector<std::size_t> nearestLandmark;
};
