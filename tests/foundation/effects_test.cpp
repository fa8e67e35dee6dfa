#include "audio/audio_manager.h"
#include "foundation/effects/mesh_helper.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/effects/sprite_particle.h"
#include "foundation/effects/timed_effect.h"
#include "foundation/scenery/ambient_animator.h"
#include "foundation/scenery/motion_path.h"
#include "foundation/scenery/staggered_reveal.h"
#include "foundation/screen_metrics.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

class EffectsTest : public GameTest {
protected:
    static Ref<SpriteEmitter> Emitter(std::string_view settings, std::string_view children = "{}") {
        const std::string yaml =
            fmt::format("{{SpriteEmitter: {{prefabs: scenery_effects/puff, {}}}, children: {}}}", settings, children);
        return Spawn(yaml)->GetComponent<SpriteEmitter>();
    }

    /// One that has been spawned and has not yet ticked.
    Ref<SpriteParticle> Particle(const std::string& settings) {
        const Ref<SpriteEmitter> emitter = Emitter(settings);
        emitter->RestartTree();
        Step();
        return emitter->Object().GetComponentInChildren<SpriteParticle>();
    }
};

TEST_F(EffectsTest, EmittersSpawnOnTheirSchedule) {
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"duration: 3", {1, 2, 3}},
        {"duration: 25, interval: 1", {10, 20}},
        {"duration: 2, startDelay: 9, delayCounterStart: 5, loop: true", {5, 6, 16, 17, 27, 28}},
    };
    for (const auto& [settings, expected] : cases) {
        const Ref<SpriteEmitter> emitter = Emitter(settings);
        emitter->RestartTree();
        std::vector<int> spawns;
        for (int frame = 1; frame <= 30; ++frame) {
            Step();
            if (emitter->GetLiveParticles() > std::ssize(spawns)) spawns.push_back(frame);
        }
        EXPECT_EQ(spawns, expected) << settings;
    }
}

TEST_F(EffectsTest, AnEmitterTreeFinishesWithItsLongestChild) {
    const Ref<SpriteEmitter> emitter =
        Emitter("duration: 2, baseLifetime: 3",
                "{Long: {SpriteEmitter: {duration: 9, mirrorLocked: true}, children: {Deep: {SpriteEmitter: {}}}}}");
    int finished = 0;
    int gone = 0;
    emitter->onFinished = [&] { finished = finished ? finished : Time::FrameCount(); };
    emitter->onParticlesGone = [&] { gone = Time::FrameCount(); };
    emitter->RestartTree();
    Step(8);
    EXPECT_TRUE(emitter->IsBusy(SpriteEmitter::Particles::Ignore));
    Step(2);
    EXPECT_EQ(finished, 9);
    EXPECT_EQ(gone, 5);

    emitter->ToggleTree();
    EXPECT_TRUE(emitter->config.mirrored);
    EXPECT_FALSE(emitter->Object().FindPath("Long/Deep")->GetComponent<SpriteEmitter>()->config.mirrored);
}

TEST_F(EffectsTest, AnEmitterDrawsItsFirstIntervalBeforeItsFirstDuration) {
    constexpr int kSeed = 7;
    Random::Seed(kSeed);
    const Ref<SpriteEmitter> emitter = Emitter("intervalRange: [1, 2], durationRange: [10, 90]");
    Step();
    // Both start-up messages draw, as neither finds the emitter running.
    RandomGenerator expected(kSeed);
    float interval = 0;
    int duration = 0;
    for (int draw = 0; draw < 2; ++draw) {
        interval = expected.Range(1.0F, 2.0F);
        duration = static_cast<int>(expected.Range(10.0F, 90.0F));
    }
    EXPECT_EQ(emitter->settings.interval, interval);
    EXPECT_EQ(emitter->settings.duration, duration);
}

TEST_F(EffectsTest, AWarmedUpEmitterStillHearsOfItsLastParticle) {
    // It starts itself and warms up when it wakes, and, its short cycle over, once more when it starts.
    const Ref<SpriteEmitter> emitter = Emitter("duration: 3, autoStart: true, prewarmTicks: 3, baseLifetime: 5");
    bool gone = false;
    emitter->onParticlesGone = [&] { gone = true; };
    EXPECT_EQ(emitter->GetLiveParticles(), 3);
    Step();
    EXPECT_EQ(emitter->GetLiveParticles(), 6);
    EXPECT_EQ(emitter->Object().GetComponentsInChildren<SpriteParticle>().size(), 6);
    Step(10);
    EXPECT_EQ(emitter->GetLiveParticles(), 0);
    EXPECT_TRUE(gone);
}

TEST_F(EffectsTest, AnEmitterMayDestroyItselfWhileItsParticlesLiveOn) {
    const Ref<SpriteEmitter> emitter =
        Emitter("duration: 2, autoStart: true, destroyWhenStopped: true, useSharedHolder: true, baseLifetime: 9");
    Step(3);
    EXPECT_FALSE(emitter);
    EXPECT_EQ(GameObject::Find("SharedParticles")->ChildCount(), 2);
    Step(9);
    EXPECT_EQ(GameObject::Find("SharedParticles")->ChildCount(), 0);
}

TEST_F(EffectsTest, APoolHandsOutEachCopyOnceAndSkipsTheDestroyed) {
    const std::string puff = "scenery_effects/puff";
    const Ref<SpriteEmitter> emitter = Emitter("usePool: true, poolSize: 2");
    const auto stock = [&] {
        return emitter->Object().GetComponentsInChildren<Sprite>(GameObject::Search::IncludeInactive).size();
    };
    EXPECT_FALSE(emitter->GetPooled(puff)) << "the first request only fills the pool";
    emitter->GetPooled(puff)->DestroyImmediate();
    const Ref<GameObject> second = emitter->GetPooled(puff);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(emitter->GetPooled(puff));
    emitter->settings.poolGrows = true;
    EXPECT_TRUE(emitter->GetPooled(puff));

    emitter->PrewarmPools(emitter->Object());
    EXPECT_FALSE(second);
    EXPECT_EQ(stock(), 4U);
    // A copy destroyed from outside takes none of the others along, nor leaves one of them behind.
    emitter->Object().GetComponentInChildren<Sprite>(GameObject::Search::IncludeInactive)->Object().DestroyImmediate();
    emitter->DestroyAllPools();
    EXPECT_EQ(stock(), 0U);
}

TEST_F(EffectsTest, TheHolderDecidesWhetherParticlesFollowTheirEmitterAndHowLargeTheyAre) {
    ScreenMetrics::Init(ScreenMetrics::Basis::ReferenceSize, 640, 360, 1);
    const std::tuple<const char*, float, float> xAndScale[] = {
        {"duration: 1", 50, 1}, {"useSharedHolder: true", 0, 1}, {"useScaledHolder: true", 0, 1 / 1.5F}};
    for (const auto& [settings, x, scale] : xAndScale) {
        const Ref<SpriteEmitter> emitter = Emitter(settings);
        emitter->RestartTree();
        Step();
        emitter->Object().SetPosition({50, 0, 0});
        const Ref<SpriteParticle> particle = Scene::FindComponents<SpriteParticle>().at(0);
        EXPECT_FLOAT_EQ(particle->Object().Position().x, x) << settings;
        EXPECT_FLOAT_EQ(particle->Object().LocalScale().x, scale) << settings;
        particle->Object().DestroyImmediate();
    }
}

TEST_F(EffectsTest, ParticlesMoveAsConfigured) {
    const std::pair<const char*, Vec2> afterThreeTicks[] = {
        {"verticalMode: Fall, verticalSpeed: 2", {0, -6.06F}},
        {"verticalMode: Fall, verticalSpeed: 2, floorOffset: [-3, -3]", {0, -3}},
        {"moveMode: Constant, speed: 3, directionRange: [90, 90]", {0, 9}},
        {"moveMode: Constant, speed: 3, mirrored: true", {-9, 0}},
        {"moveMode: Curve, baseLifetime: 10, moveCurve: [[0, 10], [1, 0]]", {27, 0}},
        {"moveMode: Constant, freezeParticles: true", {0, 0}},
    };
    for (const auto& [settings, position] : afterThreeTicks) {
        const Ref<SpriteParticle> particle = Particle(settings);
        Step(3);
        EXPECT_LT(FlatDistance(particle->Object().Position(), position), 0.001F) << settings;
    }
}

TEST_F(EffectsTest, AParticleWalksItsGradientAndDiesOnTime) {
    const Ref<SpriteParticle> particle =
        Particle(R"(baseLifetime: 20, colorKeyCount: 3, colors: ["#ffffff", "#ff0000", "#000000"])");
    Step(6);
    EXPECT_NEAR(particle->sprite->GetColor().g, 0.5, 1e-4);
    Step(13);
    EXPECT_NEAR(particle->sprite->GetColor().r, 0.2, 1e-4);
    Step();
    EXPECT_FALSE(particle);
}

TEST_F(EffectsTest, OnlyTheCountedPrefabsAndColoursAreUsed) {
    const Ref<SpriteEmitter> emitter = Spawn(R"(
SpriteEmitter: {duration: 4, baseLifetime: 30, prefabCount: 2,
                prefabs: [scenery_effects/puff, scenery_effects/spark, objects/steam_puff]})")
                                           ->GetComponent<SpriteEmitter>();
    emitter->RestartTree();
    std::vector<std::string> spawned;
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        const auto particles = emitter->Object().GetComponentsInChildren<SpriteParticle>();
        for (auto next = particles.begin() + std::ssize(spawned); next != particles.end(); ++next) {
            spawned.push_back((*next)->Object().Name());
        }
    }
    // The third is listed but not counted; the cycle starts with the second.
    EXPECT_THAT(spawned, ElementsAre("spark", "puff", "spark", "puff"));

    // Two keys of three: the particle goes from white to red and never on to black.
    const Ref<SpriteParticle> particle = Particle(R"(baseLifetime: 20, colors: ["#ffffff", "#ff0000", "#000000"])");
    Step(19);
    EXPECT_EQ(particle->sprite->GetColor().r, 1);
    EXPECT_LT(particle->sprite->GetColor().g, 0.2F);
}

TEST_F(EffectsTest, AMeshIsRescaledOnlyForAChangeLargeEnoughToCount) {
    const auto mesh =
        Spawn("MeshHelper: {vertices: [[0, 0], [4, 0], [0, 4]], triangles: [0, 1, 2]}")->GetComponent<MeshHelper>();
    Step();
    mesh->scale = {2, 1, 1};
    Step();
    EXPECT_EQ(mesh->LocalBounds().width, 8);
    mesh->scale.x += 1e-6F;
    Step();
    EXPECT_EQ(mesh->LocalBounds().width, 8);
}

TEST_F(EffectsTest, ATimedEffectShakesAndItsSoundOutlastsIt) {
    const Ref<GameObject> object = Spawn(R"(
name: sounds/robots/drop
TimedEffect: {duration: 6, soundDelay: 2, soundLength: 4, shakeTarget: Lid, shakeDelay: 1, shakeOffsetX: 20}
children: {Lid: {at: [5, 5]}})");
    std::string trace;
    object->GetComponent<TimedEffect>()->Play([&] { trace += "!"; });
    for (int tick = 0; tick < 9; ++tick) {
        Step();
        trace += object->Child(0)->Position().x == 5 ? "." : "~";
        trace += AudioManager::Instance().IsPlaying({"", "sounds/robots/drop"}) ? "s " : " ";
    }
    EXPECT_EQ(trace, ". ~ ~s ~s ~s !.s .s .s . ");
}

TEST_F(EffectsTest, SplinesStartAtTheirObjectAndMeasureTheRoute) {
    const Ref<MotionPath> path =
        Spawn("MotionPath: {waypoints: [[0, 0], [30, 0], [30, 10]]}")->GetComponent<MotionPath>();
    path->BuildSpline();
    EXPECT_EQ(path->GetSpline().GetPoint(1), Vec3(30, 10, 0));
    path->pathType = PathType::Linear;
    path->BuildSpline();
    EXPECT_EQ(path->GetSpline().GetLength(), 40);
    EXPECT_EQ(path->GetSpline().GetPoint(0.5F), Vec3(20, 0, 0));

    path->closed = true;
    path->RemoveWaypoint(2);
    path->Object().SetPosition({0, 5, 0});
    path->BuildSpline();
    const Vec3 object(0, 5, 0), first, second(30, 0, 0);
    EXPECT_THAT(path->GetPathPoints(), ElementsAre(second, object, first, second, object, first));
    path->RemoveWaypoint(0);
    EXPECT_EQ(TakeErrors().size(), 1) << "two waypoints must stay";
}

TEST_F(EffectsTest, AGroupIsRevealedOnceAndOneByOne) {
    std::vector<Ref<GameObject>> items;
    for (const char* kind : {"Fast", "Slow", "Fast"}) {
        items.push_back(
            Spawn(fmt::format("{{MotionPath: {{waypoints: [[0, 0], [900, 0]]}}, {}PathRevealItem: {{}}}}", kind)));
    }
    Step();
    StaggeredReveal::Reveal(RevealGroup::Fast);
    Step(10);
    StaggeredReveal::Reveal(RevealGroup::Fast);
    Step(110);
    // A unit a frame, after 30 and 54 frames.
    EXPECT_NEAR(items[0]->Position().x, 90, 1.1);
    EXPECT_EQ(items[1]->Position().x, 0);
    EXPECT_NEAR(items[2]->Position().x, 66, 1.1);
}

TEST_F(EffectsTest, AnchoredSpritesLieJustInFrontOfTheirAnchor) {
    const Ref<GameObject> layout = Spawn(R"(
name: Layout
children:
  Props: {children: {Table: {z: 50, Sprite: effects/ambient/puff}}}
  Cup: {DepthAnchor: {anchorPath: Props, anchorChildName: Table, depthOffset: -1}})");
    Step();
    EXPECT_FLOAT_EQ(layout->FindChild("Cup")->Position().z, 48.9999F);
}

TEST_F(EffectsTest, AnAmbientLidGoesRoundItsClips) {
    SheetData sheet;
    sheet.frames.emplace_back();
    for (const AmbientClip clip : EnumValues<AmbientClip>()) {
        const bool loops = clip == AmbientClip::Open || clip == AmbientClip::Closed;
        sheet.clips.push_back({.name = NameOf(clip), .frames = {ClipFrame{}}, .loops = loops});
    }
    SpriteSheets::GetInstance().Add("lid", std::move(sheet));
    const Ref<GameObject> bin = Spawn("{AmbientAnimator: {}, children: {Lid: {SpriteAnimator: lid}}}");
    Step();
    bin->Child(0)->SetActive(true);

    const Ref<SpriteAnimator> lid = bin->GetComponentInChildren<SpriteAnimator>();
    const auto reaches = [&](const char* clip, int frames) {
        return StepUntil([&] { return lid->CurrentClipName() == clip; }, frames);
    };
    EXPECT_TRUE(reaches("Open", 1000));
    EXPECT_FALSE(reaches("Closing", 99));
    EXPECT_TRUE(reaches("Closing", 1000));
    EXPECT_TRUE(reaches("Closed", 30));
}

}  // namespace
