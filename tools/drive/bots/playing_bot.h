#pragma once

#include <set>
#include <vector>

#include "characters/character_fwd.h"
#include "drive/bots/bot.h"
#include "drive/bots/walk_field.h"
#include "platform/input/key.h"

class UsableObject;

/// What the bots that play a level share: a few times a second they make a plan, and in every frame they follow it
/// with the keyboard.
class PlayingBot : public Bot {
public:
    void Act() final;
    void LetGo() final;

protected:
    struct Plan {
        /// The last point first.
        std::vector<Vec2> way;
        /// Closed in on at the end of the way.
        CharacterPtr quarry;
        bool strike = false;
        bool run = false;
        /// Used at the end of the way.
        Ref<UsableObject> object;
    };

    virtual Plan Think(const Character& player, NavGrid& grid) = 0;

private:
    void Follow(const Character& player);
    /// False while the quarry is too far off for anything but following the way.
    bool CloseIn(const Character& player);
    void Steer(Vec2 direction);

    Plan plan;
    int nextThought = 0;
    std::set<Key> held;
    std::set<Key> wanted;
};

/// Strikes the nearest target whoever is looking, and never flees.
class RecklessBot final : public PlayingBot {
    Plan Think(const Character& player, NavGrid& grid) override;

    WalkField field;
};
