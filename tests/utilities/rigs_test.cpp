/*
 * Checks components that move, time or swap things: camera rigs, triggers, delayed actions,
 * routes, a pointer dragger and display helpers. Most tests spawn a small scene, step it long
 * enough for damped or timed behaviour to finish, and compare positions, active flags or texts
 * with values that follow from the geometry. At 60 steps a second, the step counts stand for the
 * delays written in the scenes. An object counts as gone when a lookup no longer finds it, whether
 * it was destroyed or switched off.
 */
#include "input/rigs/camera_effects.h"
#include "input/rigs/pointer_utilities.h"
#include "input/rigs/route_loop.h"
#include "input/rigs/timed_behaviours.h"
#include "input/virtual/virtual_input_registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/text.h"
#include "support/game_test.h"

namespace {

using RigsTest = GameTest;

// Damped and physical motion approaches its goal without meeting it exactly, so a distance below
// 0.3 is enough. For angles the same margin is in degrees.
MATCHER_P(IsAt, place, "") {
    return glm::distance(arg, place) < 0.3F;
}

TEST_F(RigsTest, CamerasFollowTurnAndAdaptTheShadows) {
    const auto root = Spawn(R"(
children:
  Car: {at: [0, 0, 0], rotation: [0, 90, 0]}
  Above: {OffsetFollower: ../Car}
  Chase: {ChaseCameraFollow: {target: ../Car, rotationDamping: 9, heightDamping: 9}}
  Head: {PointerTiltRotator: {}}
  Ground: {at: [0, -1, 0], SolidBox: [99, 2, 99]}
  Plane: {at: [0, 505, 0], Lens: {}, Light: {}, HeightShadowAdapter: .})");
    VirtualInputRegistry::SetAxisPlusOne("LookX");
    // Fifteen seconds give the damped followers time to settle.
    Step(900);
    EXPECT_THAT(root->FindChild("Above")->Position(), IsAt(Vec3(0, 7.5F, 0)));
    // The car is turned by 90 degrees and faces +x, so ten units behind it is x = -10.
    EXPECT_THAT(root->FindChild("Chase")->Position(), IsAt(Vec3(-10, 5, 0)));
    EXPECT_THAT(root->FindChild("Head")->EulerAngles(), IsAt(Vec3(0, 35, 0)));
    // The ground box is 2 high around y = -1, which puts its top at 0 and the plane 505 above it.
    // Strength and shadow distance follow from that height.
    EXPECT_NEAR(root->GetComponentInChildren<Light>()->shadowStrength, 0.5F, 0.01F);
    EXPECT_NEAR(Service<ShadowQuality>().distance, 5040, 15);
}

TEST_F(RigsTest, FirstPersonEffectsSwayPulseAndFocus) {
    const auto lens = Spawn("Lens: {}")->GetComponent<Lens>();
    CurveHeadBob bob;
    bob.Setup(*lens, 1);
    for (int i = 0; i < 150; ++i) bob.BobOffset(1);
    EXPECT_NEAR(bob.BobOffset(1).y, 0.33F, 0.01F);

    FieldOfViewPulse pulse;
    // The pulse cannot be set up without a curve, so Setup is called again once one is assigned.
    EXPECT_THROW(pulse.Setup(lens), std::invalid_argument);
    pulse.increaseCurve = Curve{{0, 0, 1, 1}, {1, 1, 1, 1}};
    pulse.Setup(lens);
    LinearBobCycle dip;
    dip.duration = 0.5F;
    dip.amount = 2;
    // The lens runs these coroutines during Step, but they work on the local `pulse` and `dip`,
    // which therefore have to outlive the steps.
    lens->StartCoroutine(pulse.RaiseFov());
    lens->StartCoroutine(dip.BobCycle());
    Step(36);
    EXPECT_NEAR(dip.Offset(), 2, 0.15F);
    Step(60);
    // The curve has reached 1 by now, which adds 3 to the normal field of view of 60.
    EXPECT_NEAR(lens->fieldOfView, 63, 0.1F);
    lens->StartCoroutine(pulse.LowerFov());
    Step(70);
    EXPECT_EQ(lens->fieldOfView, 60);
    EXPECT_EQ(dip.Offset(), 0);

    Spawn("{at: [10, 0, 11], SolidBox: [2, 2, 2]}");
    ForwardFocus focus(lens, Spawn("at: [10, 0, 0]"), {});
    // The point must be found before it can be applied. Looking along +z from (10, 0, 0), the
    // search meets the front of the box at (10, 0, 10), and from the origin that is a turn of 45
    // degrees.
    focus.FindFocusPoint();
    focus.ApplyFocus();
    EXPECT_NEAR(lens->Object().EulerAngles().y, 45, 0.01F);
}

TEST_F(RigsTest, ATriggerActsOnTheCountedEntryOnly) {
    const auto zone = Spawn(
        "{BoxCollider: [9, 9], TriggerAction: {target: Lamp, triggerCount: 2}, children: {Lamp: {active: false}}}");
    const auto walker = Spawn("{layer: 9, CharacterMover: 4}");
    for (const bool lit : {false, true, false}) {
        // The lamp is put out before each visit, so its state shows what that visit did. Moving
        // the walker to x = 50 takes it out of the zone, which makes its return a new entry.
        zone->FindChild("Lamp")->SetActive(false);
        walker->SetPosition({});
        Step(9);
        walker->SetPosition({50, 0, 0});
        Step(9);
        EXPECT_EQ(zone->FindChild("Lamp")->ActiveSelf(), lit);
    }
}

TEST_F(RigsTest, ATriggerWithNothingToPlayOrPlaceDoesNothing) {
    const auto zone = Spawn(R"(
children:
  Still: {TriggerAction: {action: Animate}}
  Kept: {TriggerAction: {action: Replace}}
)");
    EXPECT_NO_THROW(zone->FindChild("Still")->GetComponent<TriggerAction>()->Fire());
    zone->FindChild("Kept")->GetComponent<TriggerAction>()->Fire();
    // A removal may wait for the end of the frame, so a step has to pass before Kept is known to
    // have stayed.
    Step(1);
    EXPECT_TRUE(zone->FindChild("Kept"));
}

TEST_F(RigsTest, TimersActInTheOrderOfTheirDelays) {
    const auto root = Spawn(R"(
DelayedObjectActions: [{target: Late, action: Destroy, delay: 2}, {target: Early, action: Deactivate, delay: 1}]
children:
  Late: {}
  Early: {}
  Shell: {SelfDestructTimer: {detachChildren: true}, children: {Core: {}}}
  Smoke: {ParticleSystem: {lifetime: 1}, ParticleTimeout: {minDuration: 1, maxDuration: 1}}
  Held: {ParticleTimeout: {minDuration: 0, maxDuration: 0, hold: true}})");
    const auto shown = [] {
        std::string names;
        for (const char* name : {"Late", "Early", "Shell", "Core", "Smoke", "Held"})
            names += GameObject::Find(name) ? name : "";
        return names;
    };
    Step(90);
    // After 1.5 seconds Early and Shell are gone. Core was detached from Shell in time and
    // survives it, and Late is still there although it comes first in the list.
    EXPECT_EQ(shown(), "LateCoreSmokeHeld");
    Step(60);
    // After 2.5 seconds Late has been destroyed and Smoke has run out, while `hold` keeps Held
    // alive past its zero duration.
    EXPECT_EQ(shown(), "CoreHeld");
}

TEST_F(RigsTest, ARemovalThatIsDueComesEvenWhenItsTimerHasBeenSwitchedOff) {
    const auto root = Spawn(R"(
children:
  Clock:
    DelayedObjectActions:
      - {target: ., action: Deactivate, delay: 0.1}
      - {target: ../Doomed, action: Destroy, delay: 0.5}
      - {target: ../Spared, action: Deactivate, delay: 0.5}
    children: {Shell: {SelfDestructTimer: {timeOut: 0.5}}}
  Doomed: {}
  Spared: {})");
    // The clock switches itself off after 0.1 seconds, and 40 steps reach past the 0.5 of the
    // others. Both removals still happen, including that of Shell inside the inactive clock, but
    // the deactivation of Spared is dropped.
    Step(40);
    EXPECT_FALSE(root->FindChild("Doomed"));
    EXPECT_EQ(root->FindChild("Clock")->ChildCount(), 0);
    EXPECT_TRUE(root->FindChild("Spared")->ActiveSelf());
}

TEST_F(RigsTest, AMovedObjectIsRestoredWithoutWhatItPickedUp) {
    const auto cart =
        Spawn("{rotation: 90, PoseRestorer: {}, ConstantMotion: {movePerSecond: [6, 0], ignoreTimeScale: true}}");
    // With time stopped, the cart moves only because it ignores the scale. Its rotation of 90
    // degrees turns the local +x motion into +y.
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_THAT(cart->Position(), IsAt(Vec3(0, 6, 0)));
    // Burr becomes a child after the cart's start, so restoring the pose also detaches it.
    const auto burr = GameObject::Create("Burr", cart);
    cart->GetComponent<PoseRestorer>()->DelayedReset(0);
    Step();
    EXPECT_THAT(cart->Position(), IsAt(Vec3()));
    EXPECT_FALSE(burr->Parent());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nothing takes the message")));
}

TEST_F(RigsTest, ARouteWrapsAndItsFollowersTargetStaysAhead) {
    const auto root = Spawn(R"(
RouteLoop: {waypoints: [A, B, C, D], smoothRoute: false}
children:
  A: {}
  B: {at: [10, 0]}
  C: {at: [10, 10]}
  D: {at: [0, 10]}
  Curved: {RouteLoop: [../A, ../B, ../C, ../D]}
  Car: {RouteFollower: {route: .., progressStyle: PointToPoint}}
  Racer: {RouteFollower: ..})");
    const auto route = root->GetComponent<RouteLoop>();
    EXPECT_EQ(route->Length(), 40);
    // The route is a closed square of 4 x 10, so 45 wraps to 5.
    EXPECT_THAT(route->PositionAt(45), IsAt(Vec3(5, 0, 0)));
    EXPECT_THAT(route->PositionAt(0), IsAt(Vec3()));
    // Halfway from D to A the smooth curve also weighs the neighbours C and B: x = (-10 + 0 + 0 -
    // 10) / 16 = -1.25, a bulge outside the straight edge.
    EXPECT_THAT(root->FindChild("Curved")->GetComponent<RouteLoop>()->PositionAt(35), IsAt(Vec3(-1.25F, 5, 0)));
    Step();
    EXPECT_THAT(GameObject::Find("CarTarget")->Position(), IsAt(Vec3(10, 0, 0)));
    root->FindChild("Racer")->SetPosition({8, 0, 0});
    Step(600);
    // The racer stands at distance 8 along the route and its target runs 5 ahead, at 13: past the
    // corner B and 3 up the next edge.
    EXPECT_THAT(GameObject::Find("RacerTarget")->Position(), IsAt(Vec3(10, 3, 0)));

    root->FindChild("C")->SetPosition({10, 30, 0});
    route->CachePoints();
    // Caching the points leaves the stored length alone. Setting it to 0 makes the next query
    // measure the route again: 10 + 30 + 22.4 + 10 = 72.4.
    EXPECT_EQ(route->Length(), 40);
    route->SetLength(0);
    EXPECT_GT(route->Length(), 70);
}

TEST_F(RigsTest, ThePointerDragsABodyAndGivesItsDragBack) {
    Spawn("{Lens: 90, MouseBodyDragger: {}}");
    const auto body = Spawn("{at: [0, 0, 11], SolidBox: [2, 2, 2], RigidBody: {drag: 1}}")->GetComponent<RigidBody>();
    Input::Push(MouseMoveEvent{{320, 180}});
    Input::Push(MouseButtonEvent{});
    Step(2);
    Input::Push(MouseMoveEvent{{500, 180}});
    Step(300);
    // The body is grabbed on its front face, 10 from the lens. The pointer then aims 45 degrees to
    // the right, which puts that point at (7.07, 0, 7.07), and the centre stays 1 behind it.
    EXPECT_THAT(body->Object().Position(), IsAt(Vec3(7.07F, 0, 8.07F)));
    Input::Push(MouseButtonEvent{MouseButton::Left, false});
    Step(2);
    EXPECT_EQ(body->drag, 1);
}

TEST_F(RigsTest, DisplayUtilitiesSwapShadersCountFramesAndCycleObjects) {
    // The shader has to be set before the spawn, so that the swap finds its source on the
    // material.
    Material::Named("paint").shader = Shader::Find("Tint/Warm");
    const auto root = Spawn(R"(
MaterialShaderSwap: [{source: Tint/Warm, replacement: Tint/Cold}]
ObjectCycleMenu: {label: A, objects: [A, B]}
children: {A: {Text: {material: paint}}, B: {Text: {material: paint}, FrameRateLabel: {}}})");
    const auto labels = root->GetComponentsInChildren<Text>();
    Step(30);
    // Both texts get the same replaced material, while the named one keeps its shader, so the swap
    // works on a copy shared by its users.
    EXPECT_EQ(labels[0]->GetMaterial(), labels[1]->GetMaterial());
    EXPECT_EQ(labels[0]->GetMaterial()->shader->name, "Tint/Cold");
    EXPECT_EQ(Material::Named("paint").shader->name, "Tint/Warm");
    // The first half second also holds the frame that started the count.
    Step(40);
    EXPECT_EQ(labels[1]->GetText(), "60 FPS");
    root->GetComponent<ObjectCycleMenu>()->NextObject();
    // The menu writes the name of the object now shown into its label. That label sits on A, which
    // has just been switched off, but its text can still be read.
    EXPECT_EQ(labels[0]->GetText(), "B");
    EXPECT_FALSE(labels[0]->IsLive());
}

}  // namespace
