/*
 * Follows units through everyday life in the yard: wandering, idling, talking, answering the
 * player and returning to their routine after an interruption. Most tests step the game for a long
 * time and compare places, rooms and trees before and after. Behavior trees are switched in
 * directly where waiting for their cause would take too long or be left to chance.
 */
#include <map>
#include <set>

#include "characters/rooms/level_map.h"
#include "foundation/scene_names.h"
#include "npc/stimuli/stimulus_system.h"
#include "npc/trees/npc_tree_table.h"
#include "npc/trees/tree_names.h"
#include "npc/yard_test.h"
#include "platform/physics/physics.h"
#include "ui/hud/speech_bubble.h"

namespace {

using CrowdTest = YardTest;

TEST_F(CrowdTest, WandersIdlesAndTalksWithoutGettingStuck) {
    StartCrowdedYard();
    // Small talk is only made within the player's hearing.
    Place(Player(), {240, 200});
    struct Diary {
        std::set<RoomId> rooms;
        Vec2 lastPlace;
        int framesThere = 0;
        int idleFrames = 0;
    };
    // One entry for each unit, made when it is first sampled. It gathers what a single look can't
    // show: rooms visited, time idle and time spent on one spot.
    std::map<CharacterPtr, Diary> diaries;
    bool talked = false;
    constexpr int kSample = 20;
    for (int frame = 0; frame < 20000; frame += kSample) {
        Step(kSample);
        for (const CharacterPtr& unit : CharacterRegistry::FindAliveCharacters(0)) {
            Diary& diary = diaries[unit];
            const Vec2 place = unit->GetPosition();
            ASSERT_FALSE(Physics::AnyInCircle(place, 2, layers::kObstaclesMask)) << place.x << ", " << place.y;
            diary.rooms.insert(unit->GetRoom());
            if (unit->IsPlaying(CharacterAnimation::Idle)) diary.idleFrames += kSample;
            // Moving more than 10 from the noted place starts a new entry that keeps the rooms and
            // the idle time. Small shuffling leaves the place as it was, so it still counts as
            // standing there. The next line adds 20 for each sample, so the 120th in a row on one
            // spot reaches 2400 and fails.
            if (FlatDistance(place, diary.lastPlace) > 10) diary = {diary.rooms, place, 0, diary.idleFrames};
            ASSERT_LT(diary.framesThere += kSample, 2400) << "stuck at " << place.x << ", " << place.y;
            talked = talked || unit->GetSpeechBubble()->Object().ActiveInHierarchy();
        }
    }
    // Also makes sure that the loop below has units to check. Its bounds ask for idling during
    // more than 30 and less than 85 percent of the 20000 frames.
    ASSERT_EQ(diaries.size(), 6U);
    for (const auto& [unit, diary] : diaries) {
        EXPECT_GE(diary.rooms.size(), 2U);
        EXPECT_THAT(diary.idleFrames, testing::AllOf(testing::Gt(6000), testing::Lt(17000)));
    }
    EXPECT_TRUE(talked);
}

TEST_F(CrowdTest, EveryTreeLoads) {
    for (const std::string& name : ListTrees()) EXPECT_NO_THROW(LoadTree(name)) << name;
    // Ties the enum to the stored trees: a new id without a tree of the same name fails here, and
    // so does a tree named like None.
    for (const NpcTreeId id : EnumValues<NpcTreeId>())
        EXPECT_EQ(HasTree(NameOf(id)), id != NpcTreeId::None) << NameOf(id);
}

TEST_F(CrowdTest, EveryInterruptionLeadsBackToWatchfulWandering) {
    StartYard(
        "{spots: {spot: [{from: [160, 150], to: [490, 250], count: [6, 3]}], attraction: [[200, 200]], "
        "meeting: [[300, 200]]}}");
    LevelMap::SetFocusRoom({LevelMap::FindRoomAt({450, 200})});
    CharacterList units;
    for (const char* tree :
         {"Alarm", "Search", "Vacate", "Gather", "MissTool", "Gawk", "Summoned", "Meeting", "Queasy", "Assistant",
          "Accuse", "WakeUp", "Interacted", "MeterFull", "SpotWork", "SpotChat", "SpotNap"}) {
        units.push_back(Add({220, 180}, "Base"));
        Character::SwitchTree(units.back()->brain, LoadTree(tree));
    }
    const auto allBack = [&] {
        // A unit is crossed off the first time it is seen back in its Base tree and on route, so
        // they needn't all be there at once.
        std::erase_if(units,
                      [](const CharacterPtr& unit) { return TreeOf(unit) == "Base" && unit->state.IsOnRoute(); });
        return units.empty();
    };
    // The message is evaluated only on failure, when at least one unit is left; on success the
    // list is empty and has no front.
    EXPECT_TRUE(StepUntil(allBack, 3000)) << TreeOf(units.front());
}

TEST_F(CrowdTest, AnObligingUnitFollowsThePlayerAndAWaryOneLeaves) {
    StartYard();
    Place(Player(), {300, 200});
    const CharacterPtr obliging = Add({240, 200}, "Base");
    const CharacterPtr wary = Add({240, 180}, "Base");
    obliging->state.interactionMark = false;
    wary->state.interactionMark = true;
    for (const CharacterPtr& unit : {obliging, wary}) Character::SwitchTreeById(unit->brain, NpcTreeId::Interacted);
    wary->brain->behavior->SetVariableValue(tree_variables::kUseCount, 2);
    Step(200);
    // The player moves about 63 away, so ending within 25 of them means that the obliging unit has
    // come along.
    Place(Player(), {320, 140});
    Step(300);
    EXPECT_LT(FlatDistance(obliging->GetPosition(), Player()->GetPosition()), 25);
    EXPECT_TRUE(StepUntil([&] { return wary->GetRoom() != Player()->GetRoom(); }, 600));
}

TEST_F(CrowdTest, AKnockedOutUnitLiesStillAndThenCarriesOn) {
    StartYard();
    const CharacterPtr unit = Add({200, 200}, "Base");
    ASSERT_TRUE(StepUntil([&] { return unit->IsPlaying(CharacterAnimation::Walk); }, 600));
    Step(10);
    // A switch in the same frame must not start its tree on a unit that is down.
    Character::SwitchTreeById(unit->brain, NpcTreeId::Search);
    unit->brain->KnockOutFor(200);
    const Vec2 fell = unit->GetPosition();
    // The knock-out lasts 200 steps: after 195 the unit is still down, and after 210 it must be
    // up, at exactly the place where it fell.
    Step(195);
    EXPECT_TRUE(unit->state.IsKnockedOut());
    Step(15);
    EXPECT_FALSE(unit->state.IsKnockedOut());
    EXPECT_EQ(Vec2(unit->GetPosition()), fell);
    EXPECT_TRUE(StepUntil([&] { return FlatDistance(unit->GetPosition(), fell) > 20; }, 1500));
    EXPECT_TRUE(unit->state.IsOnRoute());
}

TEST_F(CrowdTest, DuringAPauseNobodyMovesNoticesOrDies) {
    StartYard();
    const CharacterPtr walker = Add({450, 200}, "Base");
    ASSERT_TRUE(StepUntil([&] { return walker->IsPlaying(CharacterAnimation::Walk); }, 600));
    const CharacterPtr witness = Add({200, 240}, "Stationary");
    const CharacterPtr wreck = AddWreck({230, 240});
    const CharacterPtr paddler = Add({410, 70});
    Stimulus hazard(StimulusType::HazardSource);
    StimulusSystem::Emit(hazard, nullptr, {420, 85, 0});
    // A tree that acts without walking or waiting, as an arrest does once the Warden is there.
    const CharacterPtr scripted = Add({300, 160});
    // The steps hold until the flag is set, which happens only once the game is paused. The death
    // is then due during the pause and must wait for its end.
    RunSteps(scripted, "UntilSuccess: [NpcConditionFilter: {scriptFlagC: Yes}], ScriptStep: Die", 1);
    Play("key Escape");
    ASSERT_TRUE(Session().paused);
    scripted->state.scriptFlagC = true;

    const Vec2 place = walker->GetPosition();
    Step(600);
    EXPECT_EQ(Vec2(walker->GetPosition()), place);
    EXPECT_FALSE(wreck->state.IsDiscovered());
    EXPECT_FALSE(paddler->state.IsDead() || scripted->state.IsDead());

    // The same characters now move, notice and die, which proves that the pause alone had held
    // them back. The paddler is about 18 from the hazard.
    Play("key Escape\nwait 90");
    EXPECT_NE(Vec2(walker->GetPosition()), place);
    EXPECT_TRUE(witness->state.IsAlerted());
    EXPECT_TRUE(paddler->state.IsDead() && scripted->state.IsDead());
}

TEST_F(CrowdTest, RecallingTheLastUnitWinsTheLevel) {
    StartCrowdedYard();
    // With nobody left alive the level must be won without anything further from the player.
    for (const CharacterPtr& unit : CharacterRegistry::FindAliveCharacters(0)) unit->Die();
    EXPECT_TRUE(StepUntil([] { return Session().GetEndState() == EndState::Won; }, 300));
}

}  // namespace
