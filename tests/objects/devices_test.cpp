/*
 * Checks armed traps, one-shot and reusable devices, crushers, sweepers and harmless props by
 * stepping the arena and reading fates, scores, animation clips and usability. The tables cover a
 * single activation from a fixed placement. The fixture tests cover what spans several uses or
 * long waits: cooling down, resting, repeated pulses, return trips and clean-up. Some of them turn
 * an object's stimulus into a notice with a counting listener, so that activations can be counted
 * without killing the unit that receives them.
 */
#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character_registry.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "support/object_case.h"
#include "ui/hud/hud_message_panel.h"
#include "ui/hud/speech_bubble.h"

using enum Fate;
using enum ObjectType;
using End = ObjectCase::End;
using Start = ObjectCase::Start;

// clang-format off
OBJECT_CASES(ArmedTraps,
    {.name = "MineGoesOffForThePlayerAndPaysNothing", .prefab = "sea_mine", .type = SelfArmingTrap,
     .start = Start::ByItself, .player = {{0, -20}, {Killed, 29}}, .units = {{{39, 0}, {Killed, 29}}, {{-44, 0}}}},
    {.name = "PopperIgnoresThePlayer", .prefab = "rivet_popper", .type = DelayedArmTrap, .units = {{{45, 0}}},
     .frames = 420},
    {.name = "PopperSparesNobodyWhoLingers", .prefab = "rivet_popper", .type = DelayedArmTrap,
     .player = {{0, -8}, {Killed, 369}}, .units = {{{25, 0}, {Killed, 369}}, {{-44, 0}}}, .score = 46, .frames = 420},
    {.name = "StoveReachesLessFar", .prefab = "sauna_stove", .type = NarrowDelayedArmTrap, .player = {{-20, -4}},
     .units = {{{14, 0}, {Killed, 369}}, {{0, -24}}}, .score = 23, .frames = 420},
    {.name = "PuffballReachesFurthest", .prefab = "puffball", .type = WideDelayedArmTrap,
     .player = {{0, -8}, {Killed, 369}}, .units = {{{48, 0}, {Killed, 369}}, {{-64, 0}}}, .score = 46, .frames = 420},
    {.name = "SnareBagsOne", .prefab = "sack_snare", .type = ArmOnUseTrap, .player = {{29, -4}},
     .units = {{{0, 0}, {Killed, 9}}, {{-15, 0}}}, .score = 23},
    {.name = "CopierIsReadyAgainForTheNextUnit", .prefab = "photocopier", .type = CooldownTrap, .player = {{10, -8}},
     .units = {{{-17, -4}}, {{-10, -4}, {Killed, 0}}, {{-8, -10}}}, .score = 23, .end = End::Usable, .frames = 720},
    {.name = "CopierStaysOffWithNobodyNear", .prefab = "photocopier", .type = CooldownTrap, .frames = 740});

// A fate at frame 0 falls in the very step of the use, while fused devices strike later. Rows that
// pay give 23 per death, so the glass earns 69 for three. Pairs of rows show what a miss does: the
// catapult is spent by it, while the jack is usable again. Hammer and glass differ by their number
// of victims: two leave the hammer usable, three put the glass to rest.
OBJECT_CASES(Devices,
    {.name = "WeightDropsAtOnce", .prefab = "signal_weight", .type = InstantLethalDevice, .player = {{19, -4}},
     .units = {{{48, 0}, {Killed, 0}}, {{70, 0}, {Killed, 0}}, {{48, 28}}}, .score = 46},
    {.name = "IceFallsAfterItsFuseAndPaysNothing", .prefab = "ice_column", .type = FusedLethalDevice,
     .player = {{0, -8}, {Killed, 199}}, .units = {{{22, 0}, {Killed, 199}}, {{-28, 0}}}, .frames = 220},
    {.name = "CatapultPostsOneButNotThePlayer", .prefab = "airmail_catapult", .type = SingleShotDevice,
     .player = {{18, -6}}, .units = {{{0, 0}, {Killed, 0}}, {{-12, 0}}}, .score = 23},
    {.name = "CatapultIsSpentByAMiss", .prefab = "airmail_catapult", .type = SingleShotDevice, .player = {{18, -6}}},
    {.name = "JackButtsAll", .prefab = "jack_in_the_box", .type = RetryLethalDevice,
     .units = {{{40, 0}, {Killed, 0}}, {{68, 0}, {Killed, 0}}}, .score = 46},
    {.name = "JackRearmsAfterAMiss", .prefab = "jack_in_the_box", .type = RetryLethalDevice, .end = End::Usable},
    {.name = "CoilKillsAWideCircle", .prefab = "surge_coil", .type = PulsingLethalField, .player = {{-77, -4}},
     .units = {{{66, 0}, {Killed, 4}}, {{0, -66}, {Killed, 4}}, {{0, 74}}}, .score = 46},
    {.name = "PlanetRollsOverAllButThePlayer", .prefab = "brass_planet", .type = RollingHazard,
     .units = {{{12, 2}, {Killed, 4}}, {{0, -100}, {Killed, 269}}, {{20, -100}}}, .score = 46, .frames = 420},
    {.name = "FumigatorWaitsAndPaysNothing", .prefab = "fumigator", .type = DelayedLethalCloud,
     .player = {{0, -8}, {Killed, 368}}, .units = {{{57, 0}, {Killed, 368}}, {{-64, 0}}}, .frames = 400},
    {.name = "BurstPipeHarmsNobody", .prefab = "burst_pipe", .type = StartupNotifyEmitter, .start = Start::ByItself,
     .units = {{{20, 0}}}, .frames = 220},
    {.name = "HammerRearmsBelowThree", .prefab = "drop_hammer", .type = CoolingStrikeDevice, .player = {{29, -4}},
     .units = {{{0, 2}, {Killed, 15}}, {{-20, 2}, {Killed, 15}}}, .score = 46, .end = End::Usable},
    {.name = "GlassRestsAfterThree", .prefab = "burning_glass", .type = StrikeDevice,
     .units = {{{36, 0}, {Killed, 19}}, {{48, 0}, {Killed, 19}}, {{60, 0}, {Killed, 19}}}, .score = 69},
    {.name = "BellTakesOne", .prefab = "diving_bell", .type = MissableStrikeDevice, .player = {{37, -4}},
     .units = {{{-28, 0}, {Killed, 21}}, {{0, -20}}}, .score = 23},
    {.name = "TankTakesOneAndRecovers", .prefab = "dunk_tank", .type = SplashStrikeDevice, .player = {{18, -6}},
     .units = {{{-6, -8}, {Killed, 0}}}, .score = 23, .end = End::Usable, .frames = 1040},
    {.name = "TankRefusesThePlayer", .prefab = "dunk_tank", .type = SplashStrikeDevice, .player = {{18, -6}},
     .end = End::Usable},
    {.name = "IronTakesWhoeverIsBesideThePlayer", .prefab = "waffle_iron", .type = CloseKill,
     .units = {{{-20, -4}}, {{8, -8}, {Killed, 0}}}, .score = 23, .frames = 240},
    {.name = "IronRearmsWithNobodyBeside", .prefab = "waffle_iron", .type = CloseKill, .units = {{{-20, -4}}},
     .end = End::Usable},
    {.name = "PackerIsSoonReadyAgain", .prefab = "vacuum_packer", .type = ReusableCloseKill,
     .units = {{{8, -8}, {Killed, 0}}}, .score = 23, .end = End::Usable, .frames = 201});

// Victims at different distances reveal the speed: the mouse takes 70 frames to reach 30 units but
// only 92 more for the next 170, because it winds up first. Polisher and wagon both reach 200, at
// frames 97 and 123. Crusher deaths pay nothing here. The parked sweepers kill at frame 1, before
// they have travelled anywhere, and spare whoever stands 30 to the side.
OBJECT_CASES(Crushers,
    {.name = "PolisherRunsLeft", .prefab = "floor_polisher", .type = SlidingCrusher, .player = {{30, -8}},
     .units = {{{-200, 4}, {Killed, 97}}, {{-200, 40}}, {{200, 4}}}, .frames = 200},
    {.name = "MirroredPolisherRunsRight", .prefab = "floor_polisher", .type = SlidingCrusher, .mirrored = true,
     .player = {{-30, -8}}, .units = {{{200, 4}, {Killed, 97}}, {{-200, 4}}}, .frames = 200},
    {.name = "DrumRollsDown", .prefab = "cable_drum", .type = DroppingCrusher, .player = {{0, 36}},
     .units = {{{0, -140}, {Killed, 92}}, {{36, -140}}}, .frames = 200},
    {.name = "MouseWindsUpFirst", .prefab = "clockwork_mouse", .type = WindUpCrusher, .player = {{30, -8}},
     .units = {{{-30, 4}, {Killed, 70}}, {{-200, 4}, {Killed, 162}}}, .frames = 200},
    {.name = "WagonGathersSpeed", .prefab = "works_wagon", .type = SweepCrusher, .player = {{30, -8}},
     .units = {{{-200, 4}, {Killed, 123}}}, .frames = 200},
    {.name = "GearsKillOnceOpen", .prefab = "floor_gears", .type = TimedKillZone, .player = {{36, -8}},
     .units = {{{0, -12}, {Killed, 37}}, {{-26, -12}}}},
    {.name = "AParkedSweeperKillsThePlayer", .prefab = "express_tram", .type = LeftSweeperA, .start = Start::ByItself,
     .player = {{0, -8}, {Killed, 1}}, .units = {{{30, 0}}}},
    {.name = "AParkedPloughKillsWhoStandsInIt", .prefab = "snow_plough", .type = LeftSweeperB, .start = Start::ByItself,
     .player = {{30, -8}}, .units = {{{0, -8}, {Killed, 1}}}},
    {.name = "AParkedFreightKillsWhoStandsInIt", .prefab = "night_freight", .type = RightSweeper,
     .start = Start::ByItself, .player = {{30, -8}}, .units = {{{0, -8}, {Killed, 1}}}},
    {.name = "AParkedSwarmKillsWhoStandsInIt", .prefab = "bee_swarm", .type = QuickSweeper, .start = Start::ByItself,
     .player = {{0, -8}, {Killed, 1}}, .units = {{{30, 0}}}});

// Neither row gives its unit a fate or a score: using a prop must leave bystanders alone.
OBJECT_CASES(Props,
    {.name = "CardHouseFallsAtATouch", .prefab = "card_house", .type = PlainProp, .units = {{{20, 0}}}},
    {.name = "WirelessIsOnlyUsedUp", .prefab = "wireless", .type = HighlightSoundProp, .units = {{{20, 0}}}});
// clang-format on

class DeviceTest : public ArenaTest {
protected:
    // The arena is started here for every test, after the base class has set itself up, so the
    // tests below don't start it themselves.
    void SetUp() override {
        ArenaTest::SetUp();
        StartArena();
    }

    // Idle and spent looks are separate child objects, each with its own animator, so the caller
    // has to name the child that is showing at that point. Both the child and its animator must
    // exist.
    static std::string_view ClipOf(const Ref<UsableObject>& object, std::string_view child) {
        return object->levelObject->FindChild(child)->GetComponent<SpriteAnimator>()->CurrentClipName();
    }

    // Leaves the player holding the unit, which must already be dead or knocked out. The player is
    // moved before the scan so that the scan finds the unit from the new position. As a fatal
    // assertion returns only from this helper, a failed pick-up is reported here while the calling
    // test goes on.
    void PickUp(const CharacterPtr& unit) {
        Step(90);
        Place(Player(), unit->GetPosition());
        Scan();
        Hold(Key::R, 2);
        Step(90);
        ASSERT_EQ(Player()->state.GetLinkedCharacter(), unit);
    }
};

// One stash is used four times, from four sides, to show that it neither fills up nor cares where
// in its reach the player stands. Each wreck pays 30, so the running total goes 30, 60, 90, 120.
TEST_F(DeviceTest, AStashHidesWreckAfterWreckFromAnywhereInReachAndPaysForEach) {
    const Vec2 at = kMiddle + Vec2(0, 60);
    const Ref<UsableObject> stash = AddObject("wheelie_bin", CorpseStash, at);
    int paid = 0;
    for (const Vec2& side : {Vec2(0, -8), Vec2(19, 0), Vec2(-19, 0), Vec2(0, 18)}) {
        // Each unit is made and picked up in the middle, 60 below the stash, and carried over only
        // afterwards.
        const CharacterPtr unit = AddUnit(kMiddle);
        CharacterRegistry::KillCharacter(unit);
        PickUp(unit);
        Place(Player(), at + side);
        UseNearest();
        EXPECT_EQ(LevelSession::Instance().GetObjectScore(), paid += 30);
        // After 190 frames the wreck is hidden, the player's hands are empty and the stash is
        // still busy; ten frames later it must take the next one. The two steps bracket the moment
        // it reopens.
        Step(190);
        EXPECT_FALSE(unit->GetSprite()->Object().ActiveInHierarchy());
        EXPECT_FALSE(Player()->state.GetLinkedCharacter());
        EXPECT_TRUE(Shows(stash, "Used"));
        EXPECT_FALSE(stash->IsUsable());
        Step(10);
        EXPECT_TRUE(stash->IsUsable());
    }
}

TEST_F(DeviceTest, AStashRefusesEmptyHandsAndTheLivingWhomAPackerTakes) {
    const Ref<UsableObject> stash = AddObject("sarcophagus", CorpseStash, kMiddle + Vec2(0, 8));
    // With empty hands the use ends in a speech bubble, and the stash must not be spent by it.
    UseNearest();
    EXPECT_TRUE(Player()->GetSpeechBubble()->IsShowing());
    EXPECT_TRUE(stash->IsUsable());

    const CharacterPtr unit = AddUnit(kMiddle - Vec2(0, 60));
    // The knockout has to outlast the pick-up, which alone steps 180 frames, and both uses that
    // follow; 2000 leaves ample room.
    unit->brain->KnockOutFor(2000);
    PickUp(unit);
    Place(Player(), kMiddle);
    UseNearest();
    EXPECT_TRUE(stash->IsUsable());
    EXPECT_EQ(Player()->state.GetLinkedCharacter(), unit);

    // The player still holds the same living unit. The packer stands 100 to the right, so the
    // nearest object is now the packer and not the stash.
    AddObject("vacuum_packer", ReusableCloseKill, kMiddle + Vec2(100, 8));
    Place(Player(), kMiddle + Vec2(100, 0));
    UseNearest();
    Step(21);
    EXPECT_TRUE(unit->state.IsDead());
    EXPECT_FALSE(unit->GetSprite()->Object().ActiveInHierarchy());
}

// Counts pulses within a fixed number of frames: 29 for the coil in 160, 40 for the pipe in 220
// and 190 for the fumigator in 2300. A changed interval or duration shows up as a different count.
TEST_F(DeviceTest, RepeatingEmittersPulseAsOftenAsTheyShouldAndEndSpent) {
    struct Case {
        const char* prefab;
        ObjectType type;
        int pulses;
        int frames;
    };
    // Keeps the player out of reach, so that only the counting units receive the pulses.
    Place(Player(), {20, 20});
    for (const Case& row :
         {Case{"surge_coil", PulsingLethalField, 29, 160}, Case{"burst_pipe", StartupNotifyEmitter, 40, 220},
          Case{"fumigator", DelayedLethalCloud, 190, 2300}}) {
        const Ref<UsableObject> object = AddObject(row.prefab, row.type);
        const CharacterPtr counter = AddUnit(kMiddle + Vec2(0, -12));
        // As a notice, every pulse reaches the same unit.
        int pulses = 0;
        object->GetStimulus().Reaction = ReactionClass::Notify;
        // Units from earlier rows still stand on the same spot. Stopping after the first one
        // reached keeps a pulse worth one count, however many are there.
        object->GetStimulus().StopAfterFirst = true;
        // The listener refers to a local counter, so the object has to be removed before the row
        // ends and the counter goes out of scope.
        object->GetStimulus().Listeners = {[&pulses] { ++pulses; }};
        // The pipe starts by itself and isn't usable, so it is left to run; the other two need the
        // use.
        if (object->IsUsable()) object->Use();
        Step(row.frames);
        EXPECT_EQ(pulses, row.pulses) << row.prefab;
        if (row.type != StartupNotifyEmitter) {
            EXPECT_TRUE(Shows(object, "Used")) << row.prefab;
        }
        UsableObjectFactory::GetInstance().Remove(object);
    }
}

// Each strike kills one unit, so the limit of three is reached only if victims are added up from
// strike to strike. The hammer must be usable again 60 frames after the first and second.
TEST_F(DeviceTest, AHammerCountsVictimsAcrossStrikesThenCoolsAndWarmsUp) {
    const Ref<UsableObject> hammer = AddObject("drop_hammer", CoolingStrikeDevice, kMiddle + Vec2(-48, 8));
    for (int strike = 0; strike < 3; ++strike) {
        ASSERT_TRUE(hammer->IsUsable());
        AddUnit(hammer->GetEmitPoint());
        UseNearest();
        Step(60);
    }
    EXPECT_EQ(ClipOf(hammer, "Idle"), "cool_down");
    // Cooling lasts longer than these 18000 frames but ends within the next 200, when the normal
    // idle clip has to be back as well.
    Step(18000);
    EXPECT_FALSE(hammer->IsUsable());
    Step(200);
    EXPECT_TRUE(hammer->IsUsable());
    EXPECT_EQ(ClipOf(hammer, "Idle"), "idle");
}

// Three victims of a single use send the glass to rest. It is still resting after 10000 frames and
// must be ready within 100 more.
TEST_F(DeviceTest, AGlassIsReadyAgainAfterItsLongRest) {
    const Ref<UsableObject> glass = AddObject("burning_glass", StrikeDevice, kMiddle + Vec2(0, 8));
    for (int i = 0; i < 3; ++i) AddUnit(glass->GetEmitPoint());
    UseNearest();
    Step(10000);
    EXPECT_FALSE(glass->IsUsable());
    EXPECT_TRUE(StepUntil([&] { return glass->IsUsable(); }, 100));
}

TEST_F(DeviceTest, ABellWhoseTargetStepsAwayLiesOnItsSide) {
    const Ref<UsableObject> bell = AddObject("diving_bell", MissableStrikeDevice, kMiddle + Vec2(-56, 8));
    const CharacterPtr unit = AddUnit(bell->GetEmitPoint());
    UseNearest();
    // The target is moved after the use but before the bell lands; a unit left in place dies only
    // at frame 21. The miss has its own clip, and the bell stays spent.
    Place(unit, kMiddle + Vec2(100, 0));
    Step(60);
    EXPECT_EQ(ClipOf(bell, "Used"), "missed");
    EXPECT_FALSE(bell->IsUsable());
}

// The drum starts 120 above the middle and rolls down over the weight and then the player, who is
// knocked out where other units are killed.
TEST_F(DeviceTest, ADrumSetsOffWhatItRollsOverOnceEvenIfSpentAndOnlyKnocksThePlayerOut) {
    const Ref<UsableObject> drum = AddObject("cable_drum", DroppingCrusher, kMiddle + Vec2(0, 120));
    // Where the drum is still slow, so that the contact lasts many frames.
    const Ref<UsableObject> weight = AddObject("signal_weight", InstantLethalDevice, kMiddle + Vec2(0, 90));
    // Marking the weight as spent first shows that the drum sets it off regardless of its state.
    weight->MarkUsedUp();
    // The notice needs someone to reach, so a unit stands where the weight strikes.
    AddUnit(weight->GetEmitPoint());
    int uses = 0;
    weight->GetStimulus().Reaction = ReactionClass::Notify;
    weight->GetStimulus().Listeners = {[&uses] { ++uses; }};
    drum->Use();
    Step(120);
    // The drum touches the weight for many frames, so a count of one proves that a contact
    // triggers once and not once per frame.
    EXPECT_EQ(uses, 1);
    EXPECT_TRUE(Player()->state.IsKnockedOut());
    EXPECT_FALSE(Player()->state.IsDead());
}

// Each sweeper gets a lane of its own, at y 40, 80 and 120, with a unit halfway at x 320. Those
// parked at 720 have to run left and the one at -100 right to reach it.
TEST_F(DeviceTest, SweepersCrossTheirOwnWayAndJumpBack) {
    struct Case {
        const char* prefab;
        ObjectType type;
        Vec2 parked;
    };
    for (const Case& row :
         {Case{"rocket_courier", QuickSweeper, {720, 40}}, Case{"night_freight", RightSweeper, {-100, 80}},
          Case{"snow_plough", LeftSweeperB, {720, 120}}}) {
        const Ref<UsableObject> sweeper = AddObject(row.prefab, row.type, row.parked);
        const CharacterPtr unit = AddUnit({320, row.parked.y});
        // The quick sweeper sets off by itself; the other two wait to be used.
        if (row.type != QuickSweeper) sweeper->Use();
        EXPECT_TRUE(StepUntil([&] { return unit->state.IsDead(); }, 3200)) << row.prefab;
        // Waiting for the death first matters: before it leaves, a sweeper is still at its parked
        // position and this would pass at once. The exact comparison holds because the return is a
        // jump to the starting point.
        EXPECT_TRUE(StepUntil([&] { return Vec2(sweeper->GetPosition()) == row.parked; }, 300)) << row.prefab;
    }
}

// The notice is still up 120 frames after the use, so the press that opened it must not close it
// too. The first round closes it with Space, the second with A, which also shows that the sign can
// be read again.
TEST_F(DeviceTest, ANoticeOutlastsThePressThatOpenedItAndAnyKeyClosesIt) {
    const Ref<UsableObject> sign = AddObject("tip_terminal", MessageSign, kMiddle + Vec2(0, 8));
    for (const Key key : {Key::Space, Key::A}) {
        UseNearest();
        Step(120);
        EXPECT_TRUE(LevelSession::GetMessagePanel().IsShown());
        Press(key);
        Step(60);
        EXPECT_FALSE(LevelSession::GetMessagePanel().IsShown());
        EXPECT_TRUE(sign->IsUsable());
    }
}

TEST_F(DeviceTest, PropsGoAboutTheirBusiness) {
    const Ref<UsableObject> drone = AddObject("ladle_drone", ShuttleProp, {100, 60});
    const Ref<UsableObject> cat = AddObject("tin_cat", IdleClipProp, {100, 100});
    AddObject("wireless", HighlightSoundProp, kMiddle + Vec2(0, 8));
    // In 420 frames the drone travels from x 100 to about 430. Its later position below 250 shows
    // that it turned round.
    Step(420);
    EXPECT_NEAR(drone->GetPosition().x, 430, 1);
    EXPECT_EQ(ClipOf(cat, "Idle"), "special");
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(sounds::kSound002));

    // The wireless is heard while the player stands beside it; 100 away it has to be silent.
    Place(Player(), kMiddle + Vec2(100, 0));
    EXPECT_TRUE(StepUntil([&] { return ClipOf(cat, "Idle") == "start"; }, 420));
    EXPECT_LT(drone->GetPosition().x, 250);
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(sounds::kSound002));
}

// Tracks the extremes of x over 7300 frames. From 720 the airship drifts 1000 to the left, down to
// about -280, and then starts again from exactly where it was put, at least twice.
TEST_F(DeviceTest, TheAirshipDriftsLeftFromWhereItIsPutAgainAndAgain) {
    constexpr float kPut = 720;
    const Ref<UsableObject> airship = AddObject("airship", DriftingBackdrop, {kPut, 300});
    float least = kPut, most = kPut, last = kPut;
    int glides = 0;
    for (int frame = 0; frame < 7300; ++frame) {
        Step();
        const float x = airship->GetPosition().x;
        least = std::min(least, x);
        most = std::max(most, x);
        // The drift itself only lowers x, so a rise of more than 900 in one frame can only be the
        // jump back to the start.
        if (x > last + 900) ++glides;
        last = x;
    }
    EXPECT_NEAR(least, kPut - 1000, 1);
    EXPECT_NEAR(most, kPut, 0.01);
    EXPECT_GE(glides, 2);
}

// The stars are a separate object that appears with the projector, which itself can't be used.
// Holding a Ref doesn't keep them alive: it turns false once they are destroyed.
TEST_F(DeviceTest, TheStarsComeAndGoWithTheirProjector) {
    const Ref<UsableObject> projector = AddObject("star_projector", ExtraPrefabProp, {100, 100});
    Step();
    const Ref<GameObject> stars = GameObject::Find("Stars0");
    ASSERT_TRUE(stars);
    EXPECT_FALSE(projector->IsUsable());
    UsableObjectFactory::GetInstance().Remove(projector);
    // Gives the removal of the projector and of its stars time to take effect.
    Step(2);
    EXPECT_FALSE(stars);
}
