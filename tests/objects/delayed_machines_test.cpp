/*
 * Plays delayed traps, timed emitters and slow hazards frame by frame in a test arena and checks
 * who dies or is knocked out, when, and for what score. The two tables hold one placement and its
 * expected result per row. The fixture tests cover what one run from one placement can't show,
 * such as stopping early, the very last pulse, repeated attacks and chance. Each of them starts
 * the arena, adds objects and units, then steps; a unit added between two steps is exposed only to
 * what happens afterwards, which is how the exact frames are pinned down.
 */
#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "characters/effects/status_effects.h"
#include "characters/spawners/spawn_spec.h"
#include "objects/kinds/hazard_controller.h"
#include "objects/kinds/runaways.h"
#include "objects/kinds/timed_emitters.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "support/object_case.h"
#include "ui/hud/speech_bubble.h"

using enum Fate;
using End = ObjectCase::End;
using Type = ObjectType;
constexpr auto kByItself = ObjectCase::Start::ByItself;

// clang-format off
OBJECT_CASES(DelayedTraps,
    {.name = "DogWakesForThePlayerAndPaysNothing", .prefab = "guard_dog", .type = Type::AutoArmedAnimatedTrap,
     .start = kByItself, .player = {{0, -20}, {Killed, 258}}, .units = {{{38, 0}, {Killed, 258}}, {{-46, 0}}}, .frames = 300},
    {.name = "MonkeyIsNotSetOffByThePlayer", .prefab = "cymbal_monkey", .type = Type::PlayerArmedAnimatedTrap,
     .units = {{{38, 0}}}, .frames = 300},
    {.name = "MonkeyClashesOnAllWhoStay", .prefab = "cymbal_monkey", .type = Type::PlayerArmedAnimatedTrap,
     .player = {{0, -8}, {Killed, 233}}, .units = {{{25, 0}, {Killed, 233}}, {{-46, 0}}}, .score = 46, .frames = 300},
    {.name = "MousetrapTakesOnlyWhoIsOnIt", .prefab = "mousetrap", .type = Type::SmallDelayedTrap, .player = {{0, -19}},
     .units = {{{10, 0}, {Killed, 369}}, {{-20, 0}}}, .score = 23, .frames = 400},
    {.name = "GasTakesTheRoom", .prefab = "gas_cylinders", .type = Type::LoudDelayedTrap,
     .player = {{0, -8}, {Killed, 369}}, .units = {{{78, 0}, {Killed, 369}}, {{-86, 0}}}, .score = 46, .frames = 400},
    {.name = "DegausserOnlyKnocksOut", .prefab = "degausser", .type = Type::DelayedKnockoutTrap,
     .player = {{0, -8}, {KnockedOut, 369}}, .units = {{{24, 0}, {KnockedOut, 369}}, {{-27, 0}}}, .frames = 400},
    {.name = "LivePuddleSparesThePlayer", .prefab = "junction_box", .type = Type::EffectLauncher,
     .player = {{-10, -8}}, .units = {{{-30, -20}, {Killed, 14}}, {{20, 0}}}});

// Fate frames count from zero, so the solvent that bites on tick 415 is written as 414. Mirroring
// flips the reach in x: the wash kills at 44 and 90, mirrored at -44 and -84. The two forklift
// victims, at 44 and 200, fall at frames 61 and 221, so it covers 156 units in 160 frames; the
// bystander at y 22 shows how narrow the lane is.
OBJECT_CASES(TimedEmitters,
    {.name = "SolventBitesOnTick415", .prefab = "spilt_solvent", .type = Type::DelayedHazardEmitter, .start = kByItself,
     .player = {{0, -70}}, .units = {{{63, 0}, {Killed, 414}}, {{-70, 0}}}, .frames = 430},
    {.name = "ChargeKillsNearAndStunsBeyond", .prefab = "planted_charge", .type = Type::TimedCharge, .start = kByItself,
     .player = {{0, -60}}, .units = {{{28, 0}, {Killed, 359}}, {{-48, 0}, {KnockedOut, 359}}}, .score = 30, .frames = 380},
    {.name = "WashScrubsAtBothBrushes", .prefab = "tram_wash", .type = Type::DurationEmitter,
     .units = {{{44, 0}, {Killed, 2}}, {{90, 0}, {Killed, 2}}, {{64, -2}}}},
    {.name = "MirroredWashScrubsOnTheLeft", .prefab = "tram_wash", .type = Type::DurationEmitter, .mirrored = true,
     .units = {{{-44, 0}, {Killed, 2}}, {{-84, 0}, {Killed, 2}}, {{84, 0}}}},
    {.name = "CuckooPecksAndRearms", .prefab = "cuckoo_clock", .type = Type::TargetedSlammer,
     .units = {{{34, 0}, {Killed, 29}}, {{54, 0}}}, .score = 23, .end = End::Usable, .frames = 140},
    {.name = "ForkliftClearsItsLane", .prefab = "forklift", .type = Type::CrusherVehicle,
     .units = {{{44, 3}, {Killed, 61}}, {{200, 3}, {Killed, 221}}, {{200, 22}}, {{-60, 3}}}, .frames = 380},
    {.name = "MirroredForkliftDrivesLeft", .prefab = "forklift", .type = Type::CrusherVehicle, .mirrored = true,
     .units = {{{-200, 3}, {Killed, 221}}, {{200, 3}}}, .frames = 380});
// clang-format on

class DelayedMachineTest : public ArenaTest {
protected:
    // Looks for DelayedDeath alone, so a unit carrying another status effect counts as not
    // infected.
    static bool IsInfected(const CharacterPtr& unit) {
        return StatusEffects::Find(unit, StatusEffectId::DelayedDeath) != nullptr;
    }
    // Counts deaths only; a unit that is merely knocked out doesn't add to it.
    static int CountDead(const CharacterList& units) {
        return static_cast<int>(std::ranges::count_if(units, [](const auto& unit) { return unit->state.IsDead(); }));
    }
    /// With one coil, round which that many units stand.
    Ref<UsableObject> AddReviewer(int unitsAtCoil, CharacterList& units) {
        const Vec2 coil{100, 100};
        AddObject("review_coil", Type::RemoteHazardUnit, coil);
        // Units stand 9 apart just below the coil, from x 64 on; nine of them reach x 136 and so
        // are centred on the coil at x 100.
        for (int i = 0; i < unitsAtCoil; ++i) units.push_back(AddUnit(coil + Vec2(-36 + 9 * i, -12)));
        return AddObject("reviewer", Type::HazardController, kMiddle + Vec2(0, 8));
    }
};

// Records the clip at each change, up to nine clips, so the check doesn't depend on how long a
// clip lasts.
TEST_F(DelayedMachineTest, AWaitingTrapRestsBetweenItsFidgetsAndNeverRehearsesItsStrike) {
    StartArena();
    const auto fidget = AddObject("cymbal_monkey", Type::PlayerArmedAnimatedTrap, {100, 100})
                            ->levelObject->GetComponentInChildren<SpriteAnimator>();
    std::vector<std::string> clips;
    while (clips.size() < 9) {
        // The empty list lets the first clip in at once. The assertion also ends the loop if the
        // animation stays on one clip for 120 frames.
        ASSERT_TRUE(StepUntil([&] { return clips.empty() || fidget->CurrentClipName() != clips.back(); }, 120));
        clips.emplace_back(fidget->CurrentClipName());
        // The size is read after the push, so clips 1, 3, 5, 7 and 9 must be the resting one and
        // the even ones fidgets.
        EXPECT_EQ(clips.back() == "sit", clips.size() % 2 == 1);
        EXPECT_NE(clips.back(), "strike");
    }
}

TEST_F(DelayedMachineTest, SolventSparesSweepersAndEndsAfterItsLastPulseOrWhenStopped) {
    StartArena();
    const Vec2 spill{100, 100};
    const CharacterPtr sweeper = AddUnit(spill);
    // The body name is what marks this unit as a sweeper; it stands in the middle of the spill
    // throughout and must survive every pulse.
    sweeper->SetBodyName("sweeper0");
    AddObject("spilt_solvent", Type::DelayedHazardEmitter, spill);
    const Vec2 washed{500, 100};
    const CharacterPtr saved = AddUnit(washed);
    const auto other = AddObject("spilt_solvent", Type::DelayedHazardEmitter, washed).As<DelayedHazardEmitter>();
    // The first bite comes at frame 414, so stopping after 400 frames means the second spill never
    // bites at all.
    Step(400);
    other->Stop();

    // Brings the count to 995 frames. The next single step holds the last pulse, so the unit added
    // before it dies and the one added after it, at the same distance on the other side, lives.
    Step(595);
    const CharacterPtr last = AddUnit(spill + Vec2(20, 0));
    Step();
    const CharacterPtr tooLate = AddUnit(spill - Vec2(20, 0));
    Step(30);
    EXPECT_TRUE(last->state.IsDead());
    EXPECT_EQ(CountDead({sweeper, saved, tooLate}), 0);
}

// Plants the charge through the player's action rather than AddObject, which is why it has to be
// looked up by type afterwards.
TEST_F(DelayedMachineTest, APlantedChargeSetOffByHandDoesNotGoOffAgain) {
    StartArena();
    Player()->GetActions().AddAndShow(ActionKind::Charge);
    Press(Key::F);
    Step(30);
    const Ref<UsableObject> charge = UsableObjectFactory::GetInstance().FindByTypeId(Type::TimedCharge);
    ASSERT_TRUE(charge);
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(sounds::kSound061));
    // Takes the player out of the blast before the charge is set off by hand.
    Place(Player(), {50, 50});
    charge->Use();
    // No step lies between the use and this check, so Use itself must silence the sound.
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(sounds::kSound061));

    // At 20 from the middle this unit is well inside the killing range, which reaches at least 28,
    // and 400 more frames outlast the 359 of the normal fuse. A second blast would therefore hit
    // it.
    const CharacterPtr latecomer = AddUnit(kMiddle + Vec2(20, 0));
    Step(400);
    EXPECT_FALSE(latecomer->state.IsKnockedOut());
}

TEST_F(DelayedMachineTest, TheWashStopsAfterItsDuration) {
    StartArena();
    AddObject("tram_wash", Type::DurationEmitter)->Use();
    // After 398 frames one more step still kills. The second unit arrives a frame later at 84,
    // where a brush also reaches, so only the timing can spare it.
    Step(398);
    const CharacterPtr last = AddUnit(kMiddle + Vec2(44, 0));
    Step();
    const CharacterPtr tooLate = AddUnit(kMiddle + Vec2(84, 0));
    Step(10);
    EXPECT_TRUE(last->state.IsDead());
    EXPECT_FALSE(tooLate->state.IsDead());
}

TEST_F(DelayedMachineTest, AMiteTakesOneHostAndAHiveAllWhoAreNearAtEachSwarm) {
    StartArena();
    const CharacterPtr first = AddUnit(kMiddle + Vec2(9, 0));
    const CharacterPtr second = AddUnit(kMiddle - Vec2(9, 0));
    Player()->GetActions().AddAndShow(ActionKind::RustMite);
    Press(Key::F);
    Step(50);
    // Comparing the two flags for inequality demands exactly one host without fixing which of the
    // two equally distant units it is.
    EXPECT_NE(IsInfected(first), IsInfected(second));
    EXPECT_FALSE(IsInfected(Player()));

    const Vec2 hive{100, 100};
    const CharacterPtr near = AddUnit(hive + Vec2(38, 0));
    const CharacterPtr far = AddUnit(hive - Vec2(44, 0));
    const Ref<UsableObject> field = AddObject("mite_hive", Type::TimedStatusField, hive);
    field->Use();
    // The first swarm falls on step 309: nothing after 308, infection one step later. The hive is
    // then spent 3700 steps after that swarm, again checked on both sides of the frame.
    Step(308);
    EXPECT_FALSE(IsInfected(near));
    Step();
    EXPECT_TRUE(IsInfected(near));
    EXPECT_FALSE(IsInfected(far));
    Step(3699);
    EXPECT_FALSE(Shows(field, "Used"));
    Step();
    EXPECT_TRUE(Shows(field, "Used"));
}

// Parameter 99 falls back to DelayedDeath like 0 does, but also reports an error; the error count
// is what tells the two apart.
TEST_F(DelayedMachineTest, AHiveSpreadsTheEffectThatItsSpawnerNames) {
    struct Case {
        int spawnParam;
        StatusEffectId spread;
        bool reported;
    };
    StartArena();
    Vec2 hive{80, 100};
    for (const Case& c : {Case{0, StatusEffectId::DelayedDeath, false}, Case{20, StatusEffectId::Sickness, false},
                          Case{25, StatusEffectId::Agitated, false}, Case{99, StatusEffectId::DelayedDeath, true}}) {
        SCOPED_TRACE(c.spawnParam);
        // Hives stand 120 apart, at x 200, 320, 440 and 560. A swarm misses a unit 44 away, so no
        // host is reached by a neighbouring hive.
        hive.x += 120;
        const CharacterPtr host = AddUnit(hive + Vec2(30, 0));
        const Ref<UsableObject> field = AddObject("mite_hive", Type::TimedStatusField, hive);
        field->SetSpawnSpec({.spawnParam = c.spawnParam, .label = "Hive"});
        field->Use();
        Step(309);
        EXPECT_NE(StatusEffects::Find(host, c.spread), nullptr);
        EXPECT_EQ(TakeErrors().size(), c.reported ? 1U : 0U);
    }
}

// Whether a rider is thrown differs from run to run, so twelve runs start together and the test
// accepts any number of thrown riders from 1 to 11.
TEST_F(DelayedMachineTest, TheJoyriderKillsBothWaysAndIsThrownInSomeRuns) {
    StartArena();
    Place(Player(), {320, 300});
    std::vector<Ref<GameObject>> riders;
    for (int run = 0; run < 12; ++run) {
        const auto hazard = AddObject("joyrider", Type::PassingHazard, {320, 60}).As<PassingHazard>();
        riders.push_back(hazard->levelObject->FindChild("Carrier")->FindChild("Rider"));
        hazard->Begin();
    }
    const CharacterPtr onTheWayOut = AddUnit({200, 63});
    const CharacterPtr onThePavement = AddUnit({200, 80});
    Step(450);
    EXPECT_TRUE(onTheWayOut->state.IsDead());
    // Added only after the pass that killed at x 200, to be caught by the return.
    const CharacterPtr onTheWayBack = AddUnit({600, 63});
    Step(520);
    EXPECT_TRUE(onTheWayBack->state.IsDead());
    EXPECT_FALSE(onThePavement->state.IsDead());
    EXPECT_THAT(std::ranges::count_if(riders, [](const auto& rider) { return !rider->ActiveSelf(); }),
                testing::AllOf(testing::Gt(0), testing::Lt(12)));
}

// Follows the punishment from the warning at 3001 frames, through the red screen at 3551, to nine
// deaths by 3751. The quota is ten: the tenth unit still dies, the eleventh is spared and the
// screen turns blue again. None of these deaths pays.
TEST_F(DelayedMachineTest, AnUnfedReviewerTurnsRedAndFiresUntilItsQuotaIsMet) {
    StartArena();
    CharacterList units;
    const Ref<UsableObject> reviewer = AddReviewer(9, units);
    const auto screen = reviewer->levelObject->FindChild("Eye")->FindChild("Screen")->GetComponent<Sprite>();
    Step(3001);
    EXPECT_TRUE(reviewer->levelObject->GetComponentInChildren<SpeechBubble>()->IsShowing());
    EXPECT_LT(reviewer->levelObject->FindChild("Eye")->FindChild("Pupil")->LocalPosition().y, -11) << "on the player";
    Step(550);
    EXPECT_GT(screen->GetColor().r, screen->GetColor().b);
    // Red screen and living units together prove that there is a gap between the alarm and the
    // first discharge.
    EXPECT_EQ(CountDead(units), 0) << "the coil warns first";
    Step(200);
    EXPECT_EQ(CountDead(units), 9);

    const CharacterPtr tenth = AddUnit({100, 120});
    ASSERT_TRUE(StepUntil([&] { return tenth->state.IsDead(); }, 200));
    const CharacterPtr eleventh = AddUnit({120, 120});
    Step(400);
    EXPECT_FALSE(eleventh->state.IsDead());
    EXPECT_LT(screen->GetColor().r, screen->GetColor().b);
    EXPECT_EQ(LevelSession::Instance().GetObjectScore(), 0);
}

TEST_F(DelayedMachineTest, TheReviewerLetsAFullLevelOff) {
    StartArena();
    CharacterList units;
    AddReviewer(1, units);
    Step(2990);
    // Looping on the registry's count fills the level to 90 whoever is already in it. This has to
    // happen before frame 3001, when an unfed reviewer gives its warning.
    for (int i = 0; CharacterRegistry::CountCharacters() < 90; ++i) AddUnit({20 + 7 * i, 20});
    Step(800);
    EXPECT_EQ(CountDead(units), 0);
}

TEST_F(DelayedMachineTest, FeedingTheReviewerEvenAfterItsWarningCallsThePunishmentOff) {
    StartArena();
    CharacterList units;
    const Ref<UsableObject> reviewer = AddReviewer(2, units);
    // Lies between the warning at 3001 and the red screen seen at 3551, so the offering comes late
    // but still in time.
    Step(3350);
    const CharacterPtr offering = AddUnit(kMiddle + Vec2(9, 0));
    Press(Key::Space);
    Step(400);
    EXPECT_TRUE(offering->state.IsDead());
    EXPECT_EQ(CountDead(units), 0);
    // Only the offering pays; the reviewer must also stay usable with its eye still there, ready
    // to be fed again.
    EXPECT_EQ(LevelSession::Instance().GetObjectScore(), 23);
    EXPECT_TRUE(reviewer->IsUsable());
    EXPECT_TRUE(reviewer->levelObject->FindChild("Eye")->ActiveSelf());
}
