#pragma once

#include <optional>

#include "drive/bots/escape_planner.h"
#include "drive/bots/playing_bot.h"
#include "drive/bots/situation.h"

/// Plays to win. It stalks whoever is loneliest, strikes when nobody else could see the wreck and no Warden is near,
/// keeps away from the wrecks it leaves, silences a witness it can catch, and runs from the Wardens, with its breath
/// kept for them.
class CarefulBot final : public PlayingBot {
    /// Chooses, and then keeps breath in hand.
    Plan Think(const Character& player, NavGrid& grid) override;
    Plan Choose(const Character& player, NavGrid& grid);

    /// How much exposure it will put up with, which grows while nothing offers itself.
    float Daring() const;
    std::optional<Plan> Silence(const Situation& now, NavGrid& grid) const;
    Plan Escape(const Situation& now, NavGrid& grid);
    std::optional<Plan> Hunt(const Situation& now, NavGrid& grid) const;
    Plan LieLow(const Situation& now);

    WalkField field;
    std::optional<EscapePlanner> escape;
    /// When the present chase began, or was last renewed by a report.
    int chaseStart = 0;
    int alertLevel = 0;
    std::size_t targetsLeft = 0;
    int lastProgress = 0;
    CharacterPtr stalked;
    /// Where the player is lying low.
    int refuge = NavGrid::kNoCell;
    int refugeChosen = 0;
    float refugeToll = 0;
    /// Set when only a sprint keeps the player ahead.
    bool sprintNeeded = false;
};
