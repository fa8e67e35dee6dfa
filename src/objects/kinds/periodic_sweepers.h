#pragma once

#include "objects/base/usable_object.h"

/// Traffic that stops for nobody: it crosses the level at a steady period and jumps back to where it was parked. It
/// kills whoever it touches, the player too, and also while parked.
class PeriodicSweeper : public UsableObject {
public:
    void Init(GameObject& object) override;
    /// One crossing. Only its own timer asks for it.
    void Use() override;

protected:
    /// Whole numbers, both ends included.
    struct Range {
        int least;
        int most;
    };
    struct Timetable {
        float distance;
        /// Drawn once.
        Range periodFrames;
        /// Drawn for each crossing.
        Range seconds;
    };

    static constexpr float kCrossing = 1000;
    static constexpr Range kRarely{3600, 17999};
    static constexpr Range kSteadily{5, 5};

    explicit PeriodicSweeper(const Timetable& times) : timetable(times) {}

private:
    static int Draw(Range range);
    void StartKillScan();
    void KillScan();
    void Sweep();
    void Return();

    Timetable timetable;
    Ref<GameObject> signChild;
    Vec3 startPosition{};
};

class LeftSweeperA final : public PeriodicSweeper {
public:
    LeftSweeperA() : PeriodicSweeper({-kCrossing, kRarely, kSteadily}) {}
};

class LeftSweeperB final : public PeriodicSweeper {
public:
    LeftSweeperB() : PeriodicSweeper({-kCrossing, kRarely, kSteadily}) {}
};

class RightSweeper final : public PeriodicSweeper {
public:
    RightSweeper() : PeriodicSweeper({kCrossing, kRarely, kSteadily}) {}
};

class QuickSweeper final : public PeriodicSweeper {
public:
    QuickSweeper() : PeriodicSweeper({-kCrossing, kOften, kBriskly}) {}

private:
    static constexpr Range kOften{300, 2999};
    static constexpr Range kBriskly{4, 5};
};
