#pragma once

#include <optional>
#include <vector>

#include "drive/bots/playing_bot.h"

/// Plays to win. It stalks whoever is loneliest, strikes when nobody else could see the wreck, keeps away from the
/// wrecks it leaves, silences a witness it can catch, and runs from the Wardens.
class CarefulBot final : public PlayingBot {
    Plan Think(const Character& player, NavGrid& grid) override;

    void Survey(const Character& player);
    /// How likely it is that somebody sees the player beside a wreck made there now; each sure witness counts 1.
    float Exposure(const Character& victim) const;
    /// How much exposure it will put up with, which grows while nothing offers itself.
    float Daring() const;

    std::optional<Plan> Silence(NavGrid& grid) const;
    std::optional<Plan> Hunt(NavGrid& grid) const;
    Plan Flee(NavGrid& grid, const std::vector<Vec2>& pursuers);
    Plan LieLow() const;
    Plan Approach(const CharacterPtr& quarry, NavGrid& grid) const;

    Vec2 here;
    CharacterList targets;
    CharacterList onlookers;
    /// Those who have seen the player at a wreck and have yet to tell.
    CharacterList accusers;
    std::vector<Vec2> wardens;
    std::vector<Vec2> tacklers;
    /// For each cell, how bad it would be to be seen there.
    std::vector<float> heat;
    WalkField field;
    WalkField pursuit;

    /// Where the Wardens last came in.
    Vec2 wardenEntry{kViewWidth / 2, 0};
    bool wardensWereIn = false;
    int targetsLeft = 0;
    int lastProgress = 0;
    CharacterPtr stalked;
};
