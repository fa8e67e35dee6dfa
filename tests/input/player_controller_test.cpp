/*
 * Drives the player through simulated keyboard and pad events in a small arena, and in real
 * levels, and checks what comes of it: movement, strikes, carrying, machines, prompts and recovery
 * from interruptions. Tests push input, step the game frame by frame, then read the player, the
 * units or the prompt text. Held keys stay down until a matching release is pushed, so helpers
 * that press also release. Clips take time, so most checks wait kActionFrames, or poll with
 * StepUntil, before looking at the result.
 */
#include "input/player/player_controller.h"

#include <random>

#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "foundation/game_settings.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "support/arena_test.h"

namespace {

/// Long enough for any of the player's clips.
constexpr int kActionFrames = 90;

class PlayerTest : public ArenaTest {
protected:
    static Vec2 Position() { return Player()->GetPosition(); }

    // The unit is spawned alive and killed at once, so the returned pointer is to a character that
    // is already dead and can be carried.
    static CharacterPtr AddWreck(Vec2 point) {
        const CharacterPtr wreck = AddUnit(point);
        CharacterRegistry::KillCharacter(wreck);
        return wreck;
    }

    /// Sooner or later: a knock-out or a spent rush may have to wear off first.
    bool CanWalk() {
        // Presses S and waits up to 900 frames for y to drop below its starting value. The key is
        // released whatever the outcome, and one more frame lets the release take effect. The
        // player ends up lower than before, so later placements should use Position() and not a
        // remembered point.
        const Vec2 before = Position();
        Input::Push(KeyEvent{Key::S, true});
        const bool walked = StepUntil([&] { return Position().y < before.y; }, 900);
        Input::Push(KeyEvent{Key::S, false});
        Step();
        return walked;
    }
};

// Lets one test body run on two devices. The event function takes both a key and a pad control and
// uses the one that suits its device; glyphs is the prefix that prompts carry for that device, as
// in "KeyCarry PICK UP" against "PadCarry PICK UP".
struct Device {
    std::string name;
    InputEvent (*event)(Key key, PadControl control, bool down);
    std::string glyphs;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the test name suffix. Names must therefore be unique and free of spaces.
void PrintTo(const Device& device, std::ostream* out) {
    *out << device.name;
}

class BindingTest : public PlayerTest, public testing::WithParamInterface<Device> {
protected:
    static void Set(Key key, PadControl control, bool down) { Input::Push(GetParam().event(key, control, down)); }

    // Holds the control for the given frames, releases it, then waits out the longest clip, so
    // that the next call starts with the player free to act.
    void Work(Key key, PadControl control, int frames = 1) {
        Set(key, control, true);
        Step(frames);
        Set(key, control, false);
        Step(kActionFrames);
    }
};

TEST_P(BindingTest, EveryButtonDoesItsJobAndIsPromptedFor) {
    const std::string& glyphs = GetParam().glyphs;
    StartArena();
    Work(Key::D, PadControl::LeftStickRight, 60);
    // Sixty frames of walking cover 39 units, or 0.65 a frame. Running below covers about 56.5 in
    // the same time, roughly 0.94 a frame.
    EXPECT_NEAR(Position().x, kMiddle.x + 39, 0.1);
    Set(Key::LeftShift, PadControl::RightTrigger, true);
    Work(Key::Up, PadControl::LeftStickUp, 60);
    Set(Key::LeftShift, PadControl::RightTrigger, false);
    EXPECT_NEAR(Position().y, kMiddle.y + 56.5, 1.5);

    const CharacterPtr listener = AddUnit(Position() + Vec2(8, 0));
    // One frame short of the threshold: a hold of 99 frames must leave the use count at 0, and the
    // hold of 100 that follows must bring it to 1.
    Work(Key::Q, PadControl::Action1, 99);
    EXPECT_EQ(listener->params.GetUses(), 0);
    Work(Key::Q, PadControl::Action1, 100);
    EXPECT_EQ(listener->params.GetUses(), 1);
    // The listener stands 8 units to the right and the coming target 12 on the same side, so it is
    // removed before the strike is tried.
    CharacterRegistry::UnlinkCharacter(listener);

    const CharacterPtr target = AddUnit(Position() + Vec2(12, 0));
    Set(Key::LeftCtrl, PadControl::LeftTrigger, true);
    Scan();
    EXPECT_TRUE(target->state.IsStrikeHighlighted() && target->state.IsPlayerInEarshot());
    Set(Key::LeftCtrl, PadControl::LeftTrigger, false);
    Work(Key::E, PadControl::Action3);
    EXPECT_TRUE(target->state.IsDead());

    // The steps build on each other: the unit killed by the strike is now the body offered for
    // carrying, and the same button first picks it up and then puts it down.
    EXPECT_EQ(Prompt("CarryPrompt"), glyphs + "Carry PICK UP");
    Work(Key::R, PadControl::Action2);
    EXPECT_EQ(Player()->state.GetLinkedCharacter(), target);
    Work(Key::R, PadControl::Action2);
    EXPECT_FALSE(Player()->state.GetLinkedCharacter());

    const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, Position() + Vec2(0, 8));
    Player()->GetActions().AddAndShow(ActionKind::Overclock);
    Scan();
    EXPECT_EQ(Prompt("ObjectPrompt"), glyphs + "Use POUR");
    EXPECT_EQ(Prompt("ActionPrompt"), glyphs + "Item OVERCLOCK");
    Work(Key::Space, PadControl::Action4);
    EXPECT_TRUE(urn->IsUsedUp());
    Work(Key::F, PadControl::RightBumper);
    EXPECT_EQ(Prompt("ActionPrompt"), "");
}

INSTANTIATE_TEST_SUITE_P(Devices, BindingTest,
                         testing::Values(Device{"Keyboard",
                                                [](Key key, PadControl, bool down) {
                                                    return InputEvent(KeyEvent{key, down});
                                                },
                                                "Key"},
                                         Device{"Pad",
                                                [](Key, PadControl pad, bool down) {
                                                    // A pad button is reported as an analogue value, so
                                                    // down becomes 1 and up becomes 0. Neither lambda
                                                    // captures anything, which is what lets them convert
                                                    // to the plain function pointer in Device.
                                                    return InputEvent(PadEvent{pad, down ? 1.0F : 0.0F});
                                                },
                                                "Pad"}),
                         testing::PrintToStringParamName());

TEST_F(PlayerTest, PromptsFollowAPadThatComesAndGoes) {
    StartArena();
    AddObject("press", ObjectType::AnimatedStrikeTrap, kMiddle + Vec2(-32, 8));
    for (const bool attached : {true, false, true}) {
        Input::Push(PadPlugEvent{attached});
        Step(32);
        EXPECT_EQ(Prompt("ObjectPrompt"), attached ? "PadUse PRESS" : "KeyUse PRESS");
    }
    // The last pass of the loop left the pad attached, so the switch back to key glyphs here comes
    // from using the keyboard and not from unplugging.
    Hold(Key::LeftShift, 32);
    EXPECT_EQ(Prompt("ObjectPrompt"), "KeyUse PRESS");
}

TEST_F(PlayerTest, SlidesAlongAWallWithoutPassingThrough) {
    StartArena();
    // Starts 30 units left of the room's corner and 4 below it, then runs right and up at once.
    // The wall must stop the sideways part while the upward part carries on.
    Place(Player(), {kWalledRoom.x - 30, kWalledRoom.y - 4});
    Input::Push(KeyEvent{Key::LeftShift});
    Input::Push(KeyEvent{Key::D});
    Hold(Key::W, 100);
    // The lower bound shows that the player moved at least 10 units towards the wall, the upper
    // bound that it did not get through.
    EXPECT_THAT(Position().x, testing::AllOf(testing::Gt(kWalledRoom.x - 20), testing::Lt(kWalledRoom.x)));
    EXPECT_GT(Position().y, kWalledRoom.y + 50);
}

TEST_F(PlayerTest, WanderingRealLevelsNeverCrossesAWall) {
    constexpr int kFrames = 5000;
    // Key::None fills the second slot of the straight directions, and the hold lambda skips it.
    const Key directions[][2] = {{Key::W, Key::None}, {Key::S, Key::None}, {Key::A, Key::None}, {Key::D, Key::None},
                                 {Key::W, Key::A},    {Key::W, Key::D},    {Key::S, Key::A},    {Key::S, Key::D}};
    for (const int level : {level_ids::kFirst, 4, 10}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Relaunch(level);
        StartLevel(level);
        // Seeding with the level number makes each walk repeatable. Taking remainders of the raw
        // generator, whose sequence the standard fixes, keeps the choices the same on every
        // standard library.
        std::mt19937 random(level);
        Vec2 last = Position();
        float walked = 0;
        for (int frame = 0; frame < kFrames && !LevelSession::Instance().ended;) {
            const auto& keys = directions[random() % std::size(directions)];
            const bool run = random() % 2 == 0;
            // One lambda both presses and releases, so exactly the keys that went down for this
            // leg come up again before the next is drawn.
            const auto hold = [&](bool down) {
                for (const Key key : keys) {
                    if (key != Key::None) Input::Push(KeyEvent{key, down});
                }
                if (run) Input::Push(KeyEvent{Key::LeftShift, down});
            };
            hold(true);
            // A leg lasts 20 to 119 frames and advances the outer counter. The limit and the end
            // of the level are looked at only between legs, so the last leg may run past kFrames.
            for (const int end = frame + 20 + static_cast<int>(random() % 100); frame < end; ++frame) {
                Step();
                const Vec2 now = Position();
                const float step = FlatDistance(now, last);
                // Casts a ray along the path of this one frame. Comparing only start and end
                // points could miss a thin wall that was jumped in a single step. A frame without
                // movement is skipped, since it gives the ray no direction.
                ASSERT_FALSE(step > 0 && Physics::Raycast(last, now - last, layers::kObstaclesMask, step))
                    << "from " << last.x << ", " << last.y << " to " << now.x << ", " << now.y;
                walked += step;
                last = now;
            }
            hold(false);
        }
        // A player stuck in a corner would cross no wall either, so the distance shows that the
        // walk really tested something.
        EXPECT_GT(walked, 1000) << "it hardly moved";
    }
}

// Starts each action, interrupts it 0, 6 or 16 frames in, once by a knock-out and once by a pause,
// and requires that the player can walk afterwards. Each start function must return with its
// action only just begun, because the frames are counted from there.
TEST_F(PlayerTest, NoInterruptedActionCostsTheControls) {
    struct Action {
        std::string name;
        PlayMode mode;
        std::function<void()> start;
    };
    const auto pickUp = [&] {
        AddWreck(Position() + Vec2(8, 0));
        Step(kActionFrames);
        Press(Key::R);
    };
    // The pick-up is allowed to finish before the machine is added and used. Disabled input proves
    // that the machine took over the controls; otherwise the walk afterwards would pass with
    // nothing interrupted.
    const auto bringTo = [&](const std::string& machine, ObjectType type) {
        pickUp();
        Step(kActionFrames);
        AddObject(machine, type, Position() + Vec2(0, 8));
        UseNearest();
        EXPECT_FALSE(LevelSession::Instance().inputEnabled) << "not under way";
    };
    const Action actions[] = {
        {"swing", PlayMode::Inspector, [&] { Press(Key::E); }},
        {"pick up", PlayMode::Inspector, pickUp},
        {"put down", PlayMode::Inspector,
         [&] {
             pickUp();
             Step(kActionFrames);
             Press(Key::R);
         }},
        {"mallet", PlayMode::Inspector,
         [&] {
             Player()->GetActions().Add(ActionKind::Mallet);
             Press(Key::F);
         }},
        {"power up", PlayMode::Wrecker, [] { CharacterRegistry::GetPlayerComponent()->StartLockedAnimation(); }},
        {"crawl through a vent", PlayMode::Inspector,
         [&] {
             AddObject("vent", ObjectType::Passage, Position() + Vec2(0, 8));
             UseNearest();
             EXPECT_FALSE(LevelSession::Instance().inputEnabled) << "not under way";
         }},
        {"close strike", PlayMode::Trainee,
         [&] {
             AddUnit(Position() + Vec2(12, 0));
             Press(Key::E);
             EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::CloseStrike)) << "not under way";
         }},
        {"stash a wreck", PlayMode::Inspector, [&] { bringTo("broom_cupboard", ObjectType::CorpseStash); }},
        {"tip a wreck in the pot", PlayMode::Inspector, [&] { bringTo("slag_pot", ObjectType::BodyDisposal); }},
    };
    // Relaunching gives each action a fresh arena in the mode it needs, but its six interruptions
    // share that arena.
    for (const Action& action : actions) {
        Relaunch();
        StartArena(action.mode);
        for (const int after : {0, 6, 16}) {
            SCOPED_TRACE(action.name + " after " + std::to_string(after));
            // The offset spreads the rounds out: x is 100, 220 or 420 for 0, 6 or 16 frames, and
            // the paused rounds use y 100 instead of 200. Wrecks and machines left by one round
            // thus lie well away from the next.
            Place(Player(), {100 + after * 20, 200});
            action.start();
            Step(after);
            Player()->brain->KnockOutFor(30);
            Step(30 + 2 * kActionFrames);
            EXPECT_TRUE(CanWalk()) << "knocked out";

            Place(Player(), {100 + after * 20, 100});
            action.start();
            Step(after);
            // The first Escape pauses and the second resumes. The 180 frames that follow are two
            // full clip lengths, so the interrupted action has time to run out.
            Play("key Escape\nwait 60\nkey Escape\nwait 180");
            EXPECT_TRUE(CanWalk()) << "paused";
            // A pick-up that was only paused goes on to its end and leaves the wreck in hand,
            // which would spoil the next round's start.
            Player()->brain->ReleaseCarried();
        }
    }
}

TEST_F(PlayerTest, ASwingRootsThePlayerAndLandsAtItsEventFrame) {
    StartArena();
    const CharacterPtr ahead = AddUnit(kMiddle + Vec2(15, 0));
    const CharacterPtr behind = AddUnit(kMiddle + Vec2(-15, 0));
    Press(Key::E);
    EXPECT_FALSE(ahead->state.IsDead());
    // W stays down from just after the swing starts until the blow lands, and the position must
    // still equal kMiddle exactly. The unit at the same distance behind shows that the blow goes
    // one way only.
    Input::Push(KeyEvent{Key::W});
    ASSERT_TRUE(StepUntil([&] { return ahead->state.IsDead(); }, kActionFrames));
    EXPECT_EQ(Position(), kMiddle);
    EXPECT_FALSE(behind->state.IsDead());
}

TEST_F(PlayerTest, ThePhantomSeenInMidSwingStillLandsIt) {
    StartArena(PlayMode::Phantom);
    const CharacterPtr ahead = AddUnit(kMiddle + Vec2(15, 0));
    Press(Key::E);
    // Discovery is set after the press and before the blow, so the swing has to survive a change
    // of state that happens halfway.
    Player()->state.SetDiscovered(true);
    EXPECT_TRUE(StepUntil([&] { return ahead->state.IsDead(); }, kActionFrames));
    Step(kActionFrames);
    EXPECT_TRUE(CanWalk());
}

TEST_F(PlayerTest, StrikingStaffBackfires) {
    StartArena();
    const CharacterPtr foreman = AddUnit(kMiddle + Vec2(15, 0), CharacterRole::Guard);
    Press(Key::E);
    EXPECT_TRUE(StepUntil([] { return Player()->state.IsKnockedOut(); }, 300));
    CharacterRegistry::UnlinkCharacter(foreman);
    // Waits for the knock-out to wear off and moves the player while doing so, which is why the
    // next unit is placed relative to Position(). The guard was unlinked first so that he takes no
    // part in the second half.
    ASSERT_TRUE(CanWalk());

    AddUnit(Position() + Vec2(8, 0), CharacterRole::Responder);
    Press(Key::E);
    EXPECT_TRUE(StepUntil([] { return LevelSession::Instance().alertSource == Player(); }, kActionFrames));
}

TEST_F(PlayerTest, TheTraineeKnocksOutAndKeepsItsOwnStimulus) {
    StartArena(PlayMode::Trainee);
    const CharacterPtr unit = AddUnit(kMiddle + Vec2(15, 0));
    Press(Key::E);
    Step(kActionFrames);
    EXPECT_TRUE(unit->state.IsKnockedOut() && !unit->state.IsDead());
    EXPECT_EQ(Player()->ownStimulus->Type, StimulusType::Strike);
}

TEST_F(PlayerTest, ThePhantomHidesOnlyBesideCover) {
    StartArena(PlayMode::Phantom);
    Step(2);
    EXPECT_FALSE(Player()->state.IsConcealed());
    // At kMiddle the player stayed visible; 20 units left of the walled room it has a wall beside
    // it and must hide without any key being pressed.
    Place(Player(), {kWalledRoom.x - 20, kWalledRoom.y + 30});
    Step(2);
    EXPECT_TRUE(Player()->state.IsConcealed() && Player()->IsCurrentAnimation(CharacterAnimation::Hide));
}

TEST_F(PlayerTest, TheAuditorIsOfferedNoMachines) {
    StartArena(PlayMode::Auditor);
    const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
    Scan();
    Press(Key::Space);
    // The urn stands 8 units away, where the binding test gets its prompt and its use. In this
    // mode the same distance must give neither.
    EXPECT_TRUE(urn->IsUsable());
    EXPECT_EQ(Prompt("ObjectPrompt"), "");
}

TEST_F(PlayerTest, TheDisposalAndRestartPromptsOutlastTheScans) {
    StartArena();
    AddWreck(kMiddle + Vec2(8, 0));
    Step(kActionFrames);
    Press(Key::R);
    Step(kActionFrames);
    AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8))->GetStimulus().Type =
        StimulusType::Dispose;
    Scan();
    // The condition is the prompt being wrong, so a false result means it stayed right on each of
    // the 60 frames, not merely at the end.
    EXPECT_FALSE(StepUntil([] { return Prompt("CarryPrompt") != "KeyCarry POUR"; }, 60));

    LevelSession::GetButtonPrompts()->ShowText0("AGAIN");
    Step(60);
    EXPECT_EQ(Prompt("ObjectPrompt"), "KeyConfirm AGAIN");
}

TEST_F(PlayerTest, ThePickUpPromptIsInTheLanguageOfEachRun) {
    StartArena();
    // Going back to English in the third pass catches a title kept from an earlier run, which a
    // single change of language could miss.
    for (const auto& [language, title] :
         {std::pair{Language::English, "PICK UP"}, {Language::German, "AUFHEBEN"}, {Language::English, "PICK UP"}}) {
        SCOPED_TRACE(NameOf(language));
        GameSettings::GetInstance().SetLanguage(NameOf(language));
        // Holds the old body so that the restart can be seen: the reference turns empty once that
        // body is destroyed. Waiting only for a player to exist could succeed at once with the old
        // one.
        const Ref<GameObject> body = Player()->body.bodyObject;
        LevelSession::Instance().RestartWithNewSeed();
        ASSERT_TRUE(StepUntil([&] { return !body && Player() && Player()->body.bodyObject; }, 600));
        Step(60);
        Place(Player(), kMiddle);
        AddWreck(kMiddle + Vec2(8, 0));
        Scan();
        EXPECT_EQ(Prompt("CarryPrompt"), std::string("KeyCarry ") + title);
    }
}

TEST_F(PlayerTest, APlayerTakenDownStaysDownWhenTheControlsComeBack) {
    StartArena();
    NpcBrain::TakeOutOfPlay(Player());
    // As when somebody dies while the controls are away.
    LevelSession::Instance().inputEnabled = true;
    const Vec2 before = Position();
    Hold(Key::S, 60);
    EXPECT_EQ(Position(), before);
}

TEST_F(PlayerTest, APowerUpCutShortPutsOutItsSparks) {
    StartArena(PlayMode::Wrecker);
    const Ref<ParticleSystem> sparks = Player()->body.particlesSecondary;
    ASSERT_TRUE(sparks);
    CharacterRegistry::GetPlayerComponent()->StartLockedAnimation();
    Step(6);
    // Confirms that the sparks were burning 6 frames in, so that finding them out after the
    // knock-out means they were stopped and not that they never started.
    ASSERT_TRUE(sparks->IsPlaying());
    Player()->brain->KnockOutFor(30);
    Step(30 + 2 * kActionFrames);
    EXPECT_FALSE(sparks->IsPlaying());
}

}  // namespace
