/*
 * Checks behaviour tree tasks by writing them as short YAML step lists and running them on a
 * character in the yard. Most tests go through RunSteps, which puts the steps between SetSelfList
 * and Hold, so a tree that is still playing has not failed. One table compares that answer for
 * many settings; another ignores it and looks at what the step changed. The remaining tests switch
 * trees directly or let a tree run on for longer than RunSteps does.
 */
#include "characters/items/level_item.h"
#include "foundation/debug/debug_trace.h"
#include "foundation/launch_options.h"
#include "npc/trees/npc_tree_cache.h"
#include "npc/trees/npc_tree_table.h"
#include "npc/yard_test.h"
#include "objects/base/usable_object.h"
#include "platform/render/sprite_animator.h"
#include "ui/hud/speech_bubble.h"

namespace {

using TaskTest = YardTest;

TEST_F(TaskTest, TasksAnswerAsTheirSettingsSay) {
    StartYard();
    // The positions are chosen for the distances in the table: from self at (200, 200) the others
    // are 40, 30 and, for the guard, 50 away. The player and the yard's own dummy are far beyond
    // 60.
    const CharacterPtr self = Add({200, 200});
    Add({240, 200});
    Add({170, 200});
    Add({200, 250}, "Dummy", CharacterRole::Guard);
    // Leaves the settings open on purpose. A row adds its own settings and then closes the brace
    // itself or lets finds do it.
    const std::string near = "FindNamedCharacters: {list: Others, all: true, distanceMode: Closer, ";
    // Closes the open settings and adds a step that fails unless the list has exactly this many
    // entries. With distance 40 the answer is 2, self and the one at 30, because Closer leaves out
    // the one at exactly 40. With distance 60 and the guard let in it is 4.
    const auto finds = [](int count) {
        return "}, PruneCharacterList: {list: Others, comparison: Equal, count: " + std::to_string(count) + "}";
    };
    const std::pair<std::string, bool> cases[] = {
        {near + "distance: 40" + finds(2), true},
        {near + "distance: 60, excludeSelf: true" + finds(2), true},
        {near + "distance: 60, excludeNonTargets: false" + finds(4), true},
        {near + "distance: 60, excludeNonTargets: false, skipPrefixed: true" + finds(3), true},
        {near + "distance: 60, lineOfSight: true" + finds(1), true},
        {near + "distance: 60, maxCount: 2" + finds(2), true},
        {near + "distance: 1, excludeSelf: true" + finds(0), true},
        {near + "distance: 60, conditions: [Dead]}", false},
        {"FindNamedCharacters: {list: Others, namePrefix: unit, collectAll: false" + finds(1), true},
        {"FindNamedCharacters: {list: Others, randomOne: true, conditions: [ConsciousNpc]" + finds(1), true},
        {"WalkToItem: Walk", false},
        {"NpcConditionFilter: {noItem: Yes, sourceIsPlayer: No, sourceDead: Yes}", true},
        {"NpcConditionFilter: {sourceIsPlayer: Yes}", false},
        {"NpcConditionFilter: {list: Others}", false},
        {"FetchItem: {itemName: CallBox, maxDistance: 30}", false},
        {"FetchItem: {itemName: CallBox, allowBlocked: false}", false},
        {"FetchItem: {itemNames: [CallBox], check: Used}", false},
        {"FetchItem: {itemName: CallBox, allowHeld: true}, FindNamedCharacters: {list: Others, itemName: Call" +
             finds(1),
         true},
        {"SeekTarget: {kind: CarriedItem, walkFrames: 3}", false},
        {"RoomCheck", true},
        {"ResumeTreeByAsset: {list: Others}", false},
        {"SetStateFlags: {scriptFlagC: Set}, NpcConditionFilter: {scriptFlagC: Yes}", true},
        {"DropObject: {action: IgnorePlayer, list: Others}", false},
        // A failure over an empty list is not for ever.
        {"UntilSuccess: {attempts: 2, do: [Selector: [DropObject: {action: IgnorePlayer, list: Others}, Invert: [" +
             near + "distance: 1}]]]}",
         true},
        {"UntilSuccess: {attempts: 2, do: [Selector: [StaggeredReveal: {group: Fast, list: Others}, Invert: [" + near +
             "distance: 1}]]]}",
         true},
        {near + "distance: 60}, ClearNpcList: Others, PruneCharacterList: {list: Others}", false},
        {"SetSkinVariant: Disguise", false},
        // Skipped as near enough, straight after a walk that ran out of frames.
        {near + "distance: 40, excludeSelf: true}, Invert: [SeekTarget: {targets: Others, walkFrames: 1}], "
                "SeekTarget: {targets: Others, skipMargin: 30}",
         true},
    };
    // The rows share one character and one level, so a flag set by one row is still set for those
    // after it.
    for (const auto& [steps, succeeds] : cases) EXPECT_EQ(RunSteps(self, steps, 10), succeeds) << steps;
}

TEST_F(TaskTest, StepsLeaveTheirMark) {
    // From (200, 200) WaypointA is about 64 away and WaypointB about 294, so the jump to the far
    // one has to end at (490, 250).
    StartYard("{spots: {spot: [{at: [160, 150], name: WaypointA}, {at: [490, 250], name: WaypointB}]}}");
    // Captured by reference and still null while the table is built. The checks run inside the
    // loop, where they see the character of the current row.
    CharacterPtr self;
    // The dropped object belongs to the session and outlives a row's character. The three drop
    // rows therefore depend on their order: one drops, the next removes, the third drops again.
    const auto dropped = [] { return Session().droppedObject; };
    const std::pair<std::string, std::function<bool()>> cases[] = {
        {"ScriptStep: FaceLeft", [&] { return self->state.facingLeft; }},
        {"CharacterList: Left, ScriptStep: TurnRound", [&] { return !self->state.facingLeft; }},
        {"ScriptStep: ShowMarker", [&] { return self->body.marker->ActiveSelf(); }},
        {"ScriptStep: JumpToFarWaypoint",
         [&] {
             return FlatDistance(self->GetPosition(), {490, 250}) < 8;
         }},
        {"ScriptStep: Die", [&] { return self->state.IsDead() && self->state.objectVictim; }},
        {"ScriptStep: Hide", [&] { return !self->body.bodyObject->ActiveSelf(); }},
        {"ScriptStep: AwardBonus", [] { return Session().GetTotalScore() >= 100; }},
        {"ScriptStep: DropObject", [&] { return dropped() && dropped()->typeId == ObjectType::ActionPickup; }},
        {"DropObject: RemoveDropped", [&] { return !dropped(); }},
        {"DropObject: {action: Drop, kind: Fuse}", [&] { return static_cast<bool>(dropped()); }},
        {"FreezeAnimation: {animation: Fall, frame: 1}",
         [&] { return self->IsCurrentAnimation(CharacterAnimation::Fall) && !self->body.animator->IsPlaying(); }},
        {"SetHeadOffset: [0, 9, 0]", [&] { return self->GetHeadPosition().y == self->GetPosition().y + 9; }},
        {"RestorePosition: [7, 0, 0]", [&] { return self->body.markerRoot->LocalPosition().x == 7; }},
        {"SetStateFlags: {incapacitated: Set}", [&] { return self->state.GetMeter() == 0; }},
        {"NpcSound: {sounds: [DeathSound]}, ScriptStep: ReportSelf", [&] { return Session().alertSource == self; }},
        {"FocusRoom: [Area3], GiveFocusRoomItem", [&] { return self->GetCarriedItem()->room == RoomId::Area3; }},
        {"StartLevelEvent: {startCategories: [0], tags: [Responder]}", IsVanOut},
        {"SayLine: {lines: [say.wreck.1, say.wreck.2]}", [&] { return self->GetSpeechBubble()->IsShowing(); }},
        {"SayLine: {}", [&] { return !self->GetSpeechBubble() || !self->GetSpeechBubble()->IsShowing(); }},
        {"Invert: [NpcConditionFilter: {showsAnimation: No, animation: Idle}]",
         [&] { return std::ranges::find(logged, "animation filter 2") != logged.end(); }},
    };
    for (const auto& [steps, holds] : cases) {
        // A new character for each row keeps poses, flags and death from leaking into the next. It
        // may have no speech bubble yet, which is why the row with the empty SayLine accepts null.
        self = Add({200, 200});
        // A meter that starts above zero lets the incapacitated row show a real change to 0.
        self->state.SetMeter(50);
        RunSteps(self, steps);
        EXPECT_TRUE(holds()) << steps;
        CharacterRegistry::UnlinkCharacter(self);
    }
}

TEST_F(TaskTest, BreakingOffIsTracedBeforeTheActionIsCancelled) {
    StartYard();
    Service<LaunchOptions>().developer = true;
    for (const std::string_view step : {"ScriptStep: Cancel", "ScriptStep: CancelAndPause"}) {
        const CharacterPtr self = Add({200, 200});
        RunSteps(self, std::string(step));
        const std::vector<std::string>& lines = self->body.bodyObject->GetComponent<DebugTrace>()->Lines();
        const auto said =
            std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("Drops"); });
        ASSERT_NE(said, lines.end()) << step;
        // Needed before said[1] is read: the matching line could be the last one in the trace.
        ASSERT_NE(said + 1, lines.end()) << step;
        EXPECT_TRUE(said[1].starts_with("Cancels its action")) << step;
        CharacterRegistry::UnlinkCharacter(self);
    }
}

TEST_F(TaskTest, AListIsSentToItsTargetsOnceAndFailsUntilOneArrives) {
    StartYard();
    const CharacterPtr self = Add({200, 200});
    const CharacterPtr goal = Add({260, 200});
    self->SetMoveTarget(goal->body.bodyObject);
    // The Stand step fails while nobody has arrived, and Invert turns that into a success so that
    // the sequence goes on. UntilSuccess then repeats the Run step until one gets there. True here
    // means that the tree is still at it after five frames, as the unset mark confirms.
    ASSERT_TRUE(RunSteps(
        self,
        "Invert: [MoveListToTarget: Stand], UntilSuccess: [MoveListToTarget: Run], SetStateFlags: {marked: Set}"));
    EXPECT_FALSE(self->state.IsMarked());
    ASSERT_TRUE(StepUntil([&] { return self->state.IsMarked(); }, 300));
    EXPECT_LT(FlatDistance(self->GetPosition(), goal->GetPosition()), 10);
}

TEST_F(TaskTest, AWaitTakesItsSourceBeforeItsRange) {
    StartYard();
    const CharacterPtr self = Add({200, 200});
    // The first wait draws 2 to 3 seconds and stores the draw in Seconds; the second must wait for
    // that value and not for its own range of 9.
    ASSERT_TRUE(RunSteps(self,
                         "NpcWait: {range: [2, 3], waitTime: {variable: Seconds}}, "
                         "NpcWait: {source: Seconds, range: 9}, SetStateFlags: {scriptFlag: Set}"));
    const float seconds = self->brain->behavior->GetVariable<float>("Seconds")->value;
    EXPECT_NEAR(seconds, 2.5F, 0.5F);
    // For a draw of 2.5 the waits take 300 frames. RunSteps has used 5, so this stops at 295, and
    // the 15 frames below reach 310. Had the range of 9 been used, the flag would come at about
    // 690.
    Step(static_cast<int>(2 * seconds * 60) - 10);
    EXPECT_FALSE(self->state.HasScriptFlag());
    Step(15);
    EXPECT_TRUE(self->state.HasScriptFlag());
}

TEST_F(TaskTest, ASwitchSetsFlagsRecyclesTreesAndSparesTheDead) {
    StartYard();
    const CharacterPtr unit = Add({200, 200}, "Base");
    Step(2);
    Character::SwitchTreeById(unit->brain, NpcTreeId::Search);
    EXPECT_TRUE(unit->state.IsAgitated() && !unit->state.IsOnRoute());
    const TreeRef search = unit->brain->behavior->Tree();
    Character::SwitchTreeById(unit->brain, NpcTreeId::Search);
    // Switching to the tree that already runs must keep the same tree object.
    EXPECT_EQ(unit->brain->behavior->Tree(), search);

    Character::SwitchTreeById(unit->brain, NpcTreeId::Alarm);
    EXPECT_TRUE(unit->state.IsAlerted() && !unit->state.IsAgitated());
    // The unit has moved on to Alarm, so the search tree is free to be put back. The first Take
    // hands out that very object and the second a different one, so two users never share it.
    NpcTreeCache::Put(search);
    EXPECT_EQ(NpcTreeCache::Take("Search"), search);
    EXPECT_NE(NpcTreeCache::Take("Search"), search);

    unit->Die();
    // A dead unit must refuse the switch. Alarm was its last tree in life, so finding that name
    // below shows that Base was not taken.
    Character::SwitchTreeById(unit->brain, NpcTreeId::Base);
    Step(3);
    EXPECT_EQ(TreeOf(unit), "Alarm");
    EXPECT_FALSE(unit->brain->behavior->IsPlaying());
}

TEST_F(TaskTest, AConvertRebootsItsColleagues) {
    StartYard();
    const CharacterPtr convert = Add({200, 200}, "Base");
    const CharacterPtr colleague = Add({250, 200});
    convert->state.SetNoRespond(true);
    convert->brain->EnterEffectTree();
    // The colleague stands 50 away with a plain Dummy tree, so the knock-out has to come from the
    // convert.
    EXPECT_TRUE(StepUntil([&] { return colleague->state.IsKnockedOut(); }, 300));
    EXPECT_EQ(TreeOf(convert), "Converted");
}

}  // namespace
