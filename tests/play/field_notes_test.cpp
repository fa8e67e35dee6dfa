/*
 * Walks a bot from one idle unit to the next, asking questions until the Trainee mode unlocks,
 * then relaunches to see that the unlock was kept. Think picks the unit to approach and
 * HasFoundSomebody marks it as asked, so the two share next and asked, and the loop has to run
 * Act, Step and HasFoundSomebody in that order.
 */
#include <set>

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "characters/character_registry.h"
#include "drive/bots/playing_bot.h"
#include "session/achievements/platform_services.h"
#include "session/level_session.h"
#include "support/menu_test.h"

namespace {

/// Walks up to the nearest unit that is standing about and has not been asked yet.
class Surveyor final : public PlayingBot {
public:
    /// True, once for each unit, on getting within talking distance of it.
    bool HasFoundSomebody() {
        const Vec2 here = CharacterRegistry::GetPlayer()->GetPosition();
        // The insert comes last, so a unit is marked only once it is less than 20 away; second is
        // true just the first time.
        return next && FlatDistance(here, next->GetPosition()) < 20 && asked.insert(next->GetBodyId()).second;
    }

private:
    Plan Think(const Character& player, NavGrid& grid) override {
        field.Spread(grid, std::array{Vec2(player.GetPosition())});
        const auto cellOf = [&](const CharacterPtr& unit) { return grid.NearestWalkable(unit->GetPosition()); };
        // Chosen afresh on each call, so a unit that has stopped idling or has been asked is
        // dropped. With nobody left next stays null, and the plan is empty.
        next = nullptr;
        for (const CharacterPtr& unit : CharacterRegistry::GetAllCharacters()) {
            if (!CharacterConditions::Check(unit, ConditionCode::ConsciousNpc) || asked.contains(unit->GetBodyId()) ||
                !unit->IsPlaying(CharacterAnimation::Idle)) {
                continue;
            }
            if (!next || field.Cost(cellOf(unit)) < field.Cost(cellOf(next))) next = unit;
        }
        return next ? Plan{.way = field.WayTo(cellOf(next)), .quarry = next} : Plan{};
    }

    WalkField field;
    CharacterPtr next;
    std::set<int> asked;
};

using FieldNotesTest = MenuTest;

TEST_F(FieldNotesTest, AskingRoundTheCanteenUnlocksTheTraineeForGood) {
    StartAtMap(1);
    Press(Key::Return);
    ASSERT_FALSE(Item(ToInt(PlayMode::Trainee))->IsAvailable());
    Press(Key::Return, 2);
    Play("until running 1\nuntil covered 0");

    Surveyor surveyor;
    const auto unlocked = [] { return PlatformServices::IsPlayModeFlagSet(PlayMode::Trainee); };
    int questions = 0;
    while (!unlocked() && LevelSession::Instance().levelTime < 400) {
        surveyor.Act();
        Step();
        if (!surveyor.HasFoundSomebody()) continue;
        // The bot gives up the controls before the script presses Q.
        surveyor.LetGo();
        Play("key Q 110\nwait 150");
        ++questions;
    }
    ASSERT_TRUE(unlocked()) << "after " << questions << " questions";
    // Fewer than five questions would mean that the mode comes too cheaply.
    EXPECT_GE(questions, 5);
    EXPECT_TRUE(PlatformServices::IsAchievementCompleted("field_notes"));

    Relaunch();
    StartAtMap(1);
    Press(Key::Return);
    Press(Key::Right);
    ASSERT_EQ(Highlighted(), ToInt(PlayMode::Trainee));
    Press(Key::Return, 2);
    Play("until running 1");
    EXPECT_EQ(CharacterRegistry::GetPlayer()->state.playMode, PlayMode::Trainee);
}

}  // namespace
