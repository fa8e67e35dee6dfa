/*
 * Checks the moving decorations of a level: valves and vents with particles, players that start
 * particles or clips at random, and the depth sorting of sprites. The static calls on the rig and
 * the set are given no object, so the names and the nesting in the spawned trees are part of what
 * is tested. Playing states are read between single steps, which fixes the frame on which
 * something starts. Tests that need frames or clips of their own add a sprite sheet before they
 * spawn the objects that use it.
 */
#include <set>

#include "foundation/scenery/particle_rig.h"
#include "foundation/scenery/random_players.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "support/yard_test.h"

namespace {

class SceneryTest : public GameTest {
protected:
    // The path must end at an object that carries a particle system, as its state is read without
    // a check.
    static bool Plays(const Ref<GameObject>& root, std::string_view path) {
        return root->FindPath(path)->GetComponent<ParticleSystem>()->IsPlaying();
    }
};

TEST_F(SceneryTest, TheRigOpensBothValvesAndOutlastsItsLevel) {
    SheetData sheet;
    // The rig exchanges the shut frame for one that depends on the side, so the sheet needs all
    // three names.
    for (const char* name : {"shut", "open_left", "open_right"}) sheet.frames.push_back({.name = name});
    SpriteSheets::GetInstance().Add("valve", std::move(sheet));
    const Ref<GameObject> rig = Spawn(R"(
name: ParticleRig
children:
  Left: {Sprite: valve/shut, children: {Particles: {ParticleSystem: {playOnAwake: false}}}}
  Right: {Sprite: valve/shut, children: {Particles: {ParticleSystem: {playOnAwake: false}}}})");
    ParticleRig::Show();
    EXPECT_EQ(rig->FindChild("Right")->GetComponent<Sprite>()->FrameName(), "open_right");
    EXPECT_TRUE(Plays(rig, "Left/Particles") && Plays(rig, "Right/Particles"));
    ParticleRig::Stop();
    EXPECT_FALSE(Plays(rig, "Left/Particles") || Plays(rig, "Right/Particles"));

    // Takes the objects away at once, without waiting for a frame. The static calls after it must
    // cope with a rig that no longer exists.
    rig->DestroyImmediate();
    EXPECT_NO_THROW(ParticleRig::Stop());
    EXPECT_NO_THROW(ParticleRig::Show());
}

TEST_F(SceneryTest, OnlyTheVentsAreShutAndOnEveryVisitAsTheyWereFound) {
    // The second round builds a new set after the first was destroyed, so vents remembered from
    // the first visit must not be used again.
    for (int visit = 0; visit < 2; ++visit) {
        // The third child is called Vent as well but has no nozzle, so the search has to pass over
        // a vent without particles.
        const Ref<GameObject> set = Spawn(R"(
name: ParticleSet
children:
  Vent: {children: {Nozzle: {children: {Particles: {ParticleSystem: {}}}}}}
  Chimney: {children: {Nozzle: {children: {Particles: {ParticleSystem: {}}}}}}
  Bare: {name: Vent})");
        ParticleSet::StopAll();
        EXPECT_FALSE(Plays(set, "Vent/Nozzle/Particles"));
        // The systems start by themselves, so a chimney that still plays was left alone.
        EXPECT_TRUE(Plays(set, "Chimney/Nozzle/Particles"));

        // A second call stops the vents of the first again, and looks for no others while their level lasts.
        set->FindPath("Vent/Nozzle/Particles")->GetComponent<ParticleSystem>()->Play();
        const Ref<GameObject> late =
            Spawn("{name: Vent, children: {Nozzle: {children: {Particles: {ParticleSystem: {}}}}}}", set);
        ParticleSet::StopAll();
        EXPECT_FALSE(Plays(set, "Vent/Nozzle/Particles"));
        EXPECT_TRUE(late->FindPath("Nozzle/Particles")->GetComponent<ParticleSystem>()->IsPlaying());
        set->DestroyImmediate();
    }
}

TEST_F(SceneryTest, RandomParticlesNeedFourOfAKindAndTheOthersWaitForTheirFrame) {
    // Returns the last digits of the frames on which a system was found playing. The run of 300 is
    // a multiple of ten, so a later call starts on the same digit as the first.
    const auto framesPlayed = [this](std::string_view name, int systems) {
        const Ref<GameObject> player = Spawn("RandomParticlePlayer: {}");
        for (int i = 0; i < systems; ++i) {
            Spawn(fmt::format("{{name: {}, ParticleSystem: {{playOnAwake: false}}}}", name), player);
        }
        std::set<int> frames;
        for (int frame = 1; frame <= 300; ++frame) {
            Step();
            for (const Ref<ParticleSystem>& system : player->GetComponentsInChildren<ParticleSystem>()) {
                if (system->IsPlaying()) frames.insert(frame % 10);
                // Stopping the system after each look means that playing on the next frame is a
                // new start, not the rest of the old one.
                system->Stop();
            }
        }
        return frames;
    };
    EXPECT_THAT(framesPlayed("Frequent", 3), testing::IsEmpty());
    // All ten digits turn up, so the frequent kind may start on any frame. The other kind shows
    // only the digit 0, which means frames divisible by ten.
    EXPECT_THAT(framesPlayed("Frequent", 4), testing::SizeIs(10));
    EXPECT_THAT(framesPlayed("Other", 4), testing::ElementsAre(0));
}

TEST_F(SceneryTest, TheMascotRestsBetweenItsClips) {
    SheetData sheet;
    sheet.frames.emplace_back();
    for (const FidgetClip clip : EnumValues<FidgetClip>()) {
        // Clips of one frame that do not loop end soon, so each round is mostly rest.
        sheet.clips.push_back({.name = NameOf(clip), .frames = {ClipFrame{}}, .loops = false});
    }
    SpriteSheets::GetInstance().Add("mascot", std::move(sheet));
    const Ref<GameObject> root = Spawn(R"(
name: LevelRoot
RandomClipPlayer: {}
children:
  Layout:
    children:
      FloorLayer: {children: {Fixed: {children: {Mascot: {children: {Figure: {SpriteAnimator: mascot}}}}}}})");
    const Ref<SpriteAnimator> figure = root->GetComponentInChildren<SpriteAnimator>();
    std::set<std::string_view> played;
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(StepUntil([&] { return !figure->IsPlaying(); }, 60));
        // The figure is still at rest after 49 frames and plays on the next one, which fixes the
        // pause at 50 frames from the end of a clip.
        Step(49);
        ASSERT_FALSE(figure->IsPlaying());
        Step();
        ASSERT_TRUE(figure->IsPlaying());
        played.insert(figure->CurrentClipName());
    }
    // At even odds, the chance that thirty rounds leave out one of four clips is below one in a
    // thousand.
    EXPECT_EQ(played.size(), 4U);
}

using DepthGroupTest = YardTest;

TEST_F(DepthGroupTest, SortsSpritesTwoLevelsDownByTheirHeight) {
    StartLevel(1);
    const Ref<GameObject> group = Spawn(R"(
DepthGroup: {}
children:
  Sorted:
    children:
      Bench: {at: [0, 180], Sprite: effects/ambient/puff}
      Row:
        children:
          Pot: {at: [0, 90], Sprite: effects/ambient/puff}
          Tray: {children: {Cup: {at: [0, 90], Sprite: effects/ambient/puff}}}
  Fixed: {children: {Sign: {at: [0, 90], Sprite: effects/ambient/puff}}})");
    Step();
    // The depths fit 90 + y / 360: a height of 180 gives 90.5, and 90 gives 90.25. Cup lies three
    // levels below Sorted and Sign is outside it, so both keep a depth of 0.
    const std::pair<const char*, float> depths[] = {
        {"Sorted/Bench", 90.5F}, {"Sorted/Row/Pot", 90.25F}, {"Sorted/Row/Tray/Cup", 0}, {"Fixed/Sign", 0}};
    for (const auto& [path, depth] : depths) EXPECT_FLOAT_EQ(group->FindPath(path)->Position().z, depth) << path;
}

}  // namespace
