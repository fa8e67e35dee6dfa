#pragma once

#include <ostream>

#include "support/arena_test.h"

NAMED_ENUM(Fate, Unharmed, KnockedOut, Killed);

/// One use of one machine, and all that should come of it. Points are from the object's origin, and frames count from
/// the one in which Space is pressed, which is frame 0.
struct ObjectCase {
    /// What happens to somebody, and in which frame.
    struct Outcome {
        Fate fate = Fate::Unharmed;
        int frame = 0;

        bool operator==(const Outcome&) const = default;
    };
    struct Unit {
        Vec2 at;
        Outcome outcome{};
    };
    /// A self-starting object is only spawned; frame 0 is then the first one stepped.
    enum class Start { ByPlayer, ByItself };
    enum class End { Spent, Usable, Gone };

    std::string name;
    std::string prefab;
    ObjectType type{};
    Start start = Start::ByPlayer;
    bool mirrored = false;
    Unit player{{0, -8}};
    std::vector<Unit> units{};
    /// Object score.
    int score = 0;
    End end = End::Spent;
    int frames = 120;
};

void PrintTo(const ObjectCase& objectCase, std::ostream* out);
void PrintTo(const ObjectCase::Outcome& outcome, std::ostream* out);

/// Plays ObjectCases. A file in tests/objects adds a table of them with OBJECT_CASES.
class ObjectCaseTest : public ArenaTest, public testing::WithParamInterface<ObjectCase> {
protected:
    void Check(const ObjectCase& expected);
};

#define OBJECT_CASES(Group, ...)                                                                             \
    INSTANTIATE_TEST_SUITE_P(Group, ObjectCaseTest, testing::ValuesIn(std::vector<ObjectCase>{__VA_ARGS__}), \
                             testing::PrintToStringParamName())
