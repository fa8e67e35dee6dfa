#pragma once

#include <vector>

#include "characters/character_fwd.h"
#include "platform/navigation/nav_grid.h"

/// What a careful player takes in at a glance: who is where and where they are going, and where it would be unwise
/// to stand.
class Situation {
public:
    /// A cell with this much toll is one where the player would be seen beside a wreck, or be run over.
    static constexpr float kForbidden = 30;

    Situation(const Character& player, NavGrid& grid);

    /// Counted, still running, and not proof against the player's strike.
    static bool IsTarget(const Character& character);

    /// How likely it is that somebody sees the player beside a wreck made of `victim` now. A sure witness counts 1,
    /// and one who cannot be silenced more.
    float Exposure(const Character& victim) const;
    float TollAt(Vec2 point) const { return toll[NavGrid::CellAt(point)]; }
    /// Within the distance at which a wreck that is still unseen makes the player a suspect.
    bool IsNearFreshWreck(Vec2 point) const;

    Vec2 here;
    CharacterList targets;
    /// Those who have seen the player at a wreck and have yet to tell.
    CharacterList accusers;
    std::vector<Vec2> wardens;
    std::vector<Vec2> tacklers;
    /// Where Wardens get out of their van.
    Vec2 wardenStop;
    bool hunted = false;
    /// For each cell, how many times dearer than plain ground it is to cross.
    std::vector<float> toll;

private:
    struct Onlooker {
        const Character* who = nullptr;
        /// Where it will be over the next few seconds, at equal steps of time; one point for somebody standing.
        std::vector<Vec2> course;
        float weight = 1;
        bool warden = false;
    };

    void AddOnlooker(const Character& character, NavGrid& grid);
    static float Threat(const Onlooker& onlooker, Vec2 wreck);
    void MarkWreck(const Character& wreck);
    void MarkDangers();
    void MarkMoltenMetal();
    void MarkLookouts();
    void MarkOpenGround();
    void Mark(Rect area, float amount);

    std::vector<Onlooker> onlookers;
    std::vector<Vec2> freshWrecks;
    /// The level has a van that brings Wardens when somebody tells.
    bool wardensOnCall = false;
};
