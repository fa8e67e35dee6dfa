/*
 * Checks traps that kill by a stroke, a fall or a pour, first through a table of cases and then in
 * three played scenes. A case places the player and units around a prefab and gives the fate of
 * each unit and the score, which is 23 for a victim and so 46 for two; the stamp alone kills
 * without pay. Units listed without a fate are to live, being out of reach or left over by a trap
 * that takes one victim. The scenes cover what needs movement or key presses over time.
 */
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "session/level_session.h"
#include "support/object_case.h"
#include "ui/hud/speech_bubble.h"

using enum Fate;
using enum ObjectType;
using End = ObjectCase::End;

// clang-format off
OBJECT_CASES(LethalTraps,
    {.name = "UrnKillsAllUnderTheSpout", .prefab = "oil_urn", .type = InstantLethalTrap, .player = {{19, -4}},
     .units = {{{48, 0}, {Killed, 0}}, {{72, 0}, {Killed, 0}}, {{48, 27}}}, .score = 46},
    {.name = "MirroredUrnPoursOnTheLeft", .prefab = "oil_urn", .type = InstantLethalTrap, .mirrored = true,
     .units = {{{-48, 0}, {Killed, 0}}, {{48, 0}}}, .score = 23},
    {.name = "BoilerSparesOnlyThePlayer", .prefab = "boiler", .type = EffectPointBlast,
     .units = {{{60, 4}, {Killed, 0}}, {{-30, 30}, {Killed, 0}}, {{-68, 4}}}, .score = 46},
    {.name = "PressTakesOneVictim", .prefab = "press", .type = AnimatedStrikeTrap, .player = {{18, -4}},
     .units = {{{0, 4}, {Killed, 27}}, {{-8, 4}}}, .score = 23},
    {.name = "PressWaitsForSomebody", .prefab = "press", .type = AnimatedStrikeTrap, .player = {{40, -6}},
     .units = {{{-40, 4}}}, .end = End::Usable},
    {.name = "ArmPunchesAllAndRearms", .prefab = "boxing_arm", .type = RearmingStrikeTrap,
     .units = {{{30, 2}, {Killed, 15}}, {{55, 2}, {Killed, 15}}, {{63, 2}}}, .score = 46, .end = End::Usable},
    {.name = "ShelvesCrushAWideCircle", .prefab = "shelf_stack", .type = ScatterCrusher,
     .units = {{{30, 4}, {Killed, 39}}, {{98, 4}, {Killed, 39}}, {{60, 46}}}, .score = 46},
    {.name = "StampTakesOneAndPaysNothing", .prefab = "rubber_stamp", .type = MarkingTrap, .player = {{26, -8}},
     .units = {{{-3, 3}, {Killed, 0}}, {{4, 3}}}},
    {.name = "StampRearmsAfterAMiss", .prefab = "rubber_stamp", .type = MarkingTrap, .player = {{26, -8}},
     .units = {{{-30, 3}}}, .end = End::Usable});
// clang-format on

class LethalTrapTest : public ArenaTest {};

TEST_F(LethalTrapTest, FallingShelvesKillAPlayerWhoRunsUnderThemAndBuryTheSpotsThere) {
    StartArena();
    const auto addSpot = [](Vec2 point) {
        ItemSpec spec;
        spec.prefabName = "spot";
        const Ref<LevelItem> spot = ItemRegistry::SpawnItem(spec);
        spot->Object().SetPosition(Vec3(point, 0));
        return spot;
    };
    // Both spots are 60 to the side of the shelves, but one is level with them, 2 lower, and the
    // other 34 lower. Only the first lies where the shelves come down.
    const Ref<LevelItem> buried = addSpot(kMiddle + Vec2(60, 8));
    const Ref<LevelItem> clear = addSpot(kMiddle + Vec2(60, 40));
    AddObject("shelf_stack", ScatterCrusher, kMiddle + Vec2(0, 6));
    Scan();
    Press(Key::Space);
    // The player sets the shelves off and then runs right beneath them before they land.
    Hold(Key::D, 60);

    EXPECT_TRUE(Player()->state.IsDead());
    Step(10);
    EXPECT_TRUE(buried->IsExcluded());
    EXPECT_FALSE(clear->IsExcluded());
}

TEST_F(LethalTrapTest, AnArmWhoseTargetStepsAwayIsRemarkedOnAndStrikesAgain) {
    StartArena();
    AddObject("boxing_arm", RearmingStrikeTrap, kMiddle + Vec2(0, 8));
    // Seen from the arm this is (40, 2), between the 30 and 55 at which the table has it hit.
    const Vec2 inFront = kMiddle + Vec2(40, 10);
    const CharacterPtr unit = AddUnit(inFront);
    Scan();
    Press(Key::Space);
    // Moves the target after the key press but before the blow. It is now 100 from the arm, where
    // the table has a unit at 63 already spared, so the blow meets nobody and the player comments
    // on it.
    Place(unit, kMiddle + Vec2(100, 0));
    Step(30);
    EXPECT_TRUE(Player()->GetSpeechBubble()->IsShowing());

    Place(unit, inFront);
    // Gives the arm time to rearm before the key is pressed again.
    Step(40);
    Press(Key::Space);
    Step(30);
    EXPECT_TRUE(unit->state.IsDead());
}

TEST_F(LethalTrapTest, AUsedPressNeverShowsItsFocusOverItsAction) {
    StartArena();
    const Ref<UsableObject> press = AddObject("press", AnimatedStrikeTrap, kMiddle + Vec2(-32, 8));
    AddUnit(press->GetEmitPoint());
    Scan();
    // Shows that the prompt was there before use, so that its absence at the end means something.
    EXPECT_EQ(Prompt("ObjectPrompt"), "KeyUse PRESS");
    Press(Key::Space);
    // Here the wait is meant to fail: in 100 frames the used press must not take the focus once.
    EXPECT_FALSE(StepUntil([&] { return press->IsFocused(); }, 100));
    EXPECT_TRUE(press->levelObject->FindChild("Used")->ActiveSelf());
    EXPECT_EQ(Prompt("ObjectPrompt"), "");
}
