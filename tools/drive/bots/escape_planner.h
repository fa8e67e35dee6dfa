#pragma once

#include <vector>

#include "drive/bots/walk_field.h"

/// Finds the way that keeps the player ahead of a pursuer the longest, by playing chases through. It tries every
/// route of two legs between landmarks, against a pursuer who always heads for where the player is.
class EscapePlanner {
public:
    /// Surveys the level as it is now.
    explicit EscapePlanner(NavGrid& grid);

    /// The first leg, its last point first. The pursuer sets off after `delay` frames and gives up after `stamina` more.
    std::vector<Vec2> Plan(Vec2 player, Vec2 pursuer, int delay, int stamina, std::span<const float> toll) const;

private:
    struct Landmark {
        int cell;
        WalkField field;
    };
    struct Chase {
        int player;
        int pursuer;
        float frames;
        float pursuerSetsOffAt;
        float toll = 0;
        bool caught = false;
    };

    /// Runs the player to a landmark, or stands there when `wait` is set, until `end`.
    void Run(Chase& chase, const Landmark& goal, float end, bool wait, std::span<const float> toll) const;
    float Gap(const Chase& chase) const;

    NavGrid& grid;
    std::vector<Landmark> landmarks;
    /// For each cell, a position in `landmarks`.
    std::vector<std::size_t> nearestLandmark;
};
