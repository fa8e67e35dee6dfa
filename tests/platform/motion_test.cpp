/*
 * Checks what moves objects and what stops them: tweens, collider queries, the sliding mover and
 * path finding. Tween tests count on 60 frames to the second, so Step(60) is one second of
 * unscaled play. Physics queries and mover calls answer at once, while a path asked for is ready
 * only after a Step. The walls share one layer, which the queries pick out by mask.
 */
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/navigation/path_seeker.h"
#include "platform/physics/character_mover.h"
#include "platform/tween/tween.h"
#include "support/engine_test.h"

namespace {

// The bit for layer 11, which the walls and test colliders below name in their content. The two
// must change together.
constexpr LayerMask kWalls = 1U << 11U;

class MotionTest : public EngineTest {
protected:
    // The area is given by its corner and size, but an object is placed by its centre, hence the
    // conversion. Doubled braces are how fmt writes a single one.
    static Ref<GameObject> Wall(Rect area) {
        return Spawn(fmt::format("{{layer: 11, at: [{}, {}], BoxCollider: [{}, {}]}}", area.Centre().x, area.Centre().y,
                                 area.width, area.height));
    }
};

TEST_F(MotionTest, TweensReadTheirStartLateFinishOnTheFrameAndDieWithTheirTarget) {
    const auto object = GameObject::Create("Mover");
    int completed = 0;
    Tween::To(Tweened::Position(object), {60, 0, 0}, 1).Relative().With(Ease::Linear).OnComplete([&] { ++completed; });
    // The tween exists already but has not run, so it must start from 100 and not from where the
    // object was when it was made. It then ends at 160, with 159 reached one frame before.
    object->SetPosition({100, 0, 0});
    Step(59);
    EXPECT_NEAR(object->Position().x, 159, 0.01F);
    EXPECT_EQ(completed, 0);
    Step();
    EXPECT_EQ(completed, 1);

    // The starting value is put in place by the first frame, even though the tween still has a
    // second of delay to wait.
    Tween::From(Tweened::Position(object), {0, 0, 0}, 1).Delay(1).OnComplete([&] { ++completed; });
    Step();
    EXPECT_EQ(object->Position().x, 0);
    // Delay and tween take two seconds, or 120 frames. The 200 frames at scale 0 must not use them
    // up, and after the object is destroyed the callback must never come.
    Time::SetTimeScale(0);
    Step(200);
    Time::SetTimeScale(1);
    object->Destroy();
    Step(200);
    EXPECT_EQ(completed, 1);
}

TEST_F(MotionTest, SequencesAndClosedPathsKeepTheirTiming) {
    const auto object = GameObject::Create("Mover");
    Vec3 atEnd;
    TweenSequence()
        .Append(Tween::To(Tweened::Position(object), {10, 0, 0}, 0.5F).Relative())
        .Append(Tween::To(Tweened::Position(object), {0, 5, 0}, 0.5F).Relative())
        .OnComplete([&] { atEnd = object->Position(); });
    // Two halves of a second fill exactly 60 frames. The second tween starts from where the first
    // ended, which gives (10, 5).
    Step(60);
    EXPECT_EQ(atEnd, Vec3(10, 5, 0));

    const TweenPath square{{{0, 0, 0}, {30, 0, 0}, {30, 10, 0}, {0, 10, 0}}, PathType::Linear, true, true};
    Tween::Along(object, square, 1).With(Ease::Linear).Loops(Tween::kEndless);
    // One lap is 80 long and 90 frames make a lap and a half. Half a lap is 30 across and 10 up,
    // and added to the start at (10, 5) that gives (40, 15).
    Step(90);
    EXPECT_LT(FlatDistance(object->Position(), {40, 15}), 0.1F);
}

TEST_F(MotionTest, QueriesAgreeWithLookingAtEveryCollider) {
    const auto anywhere = [] { return Vec2(Random::Range(-200.0F, 900.0F), Random::Range(-200.0F, 600.0F)); };
    const auto make = [](int i) {
        const char* shape = i % 2 == 0 ? "{layer: 11, BoxCollider: [70, 9]}" : "{layer: 11, CircleCollider: 12}";
        return Spawn(shape)->GetComponent<Collider>();
    };
    std::vector<Ref<Collider>> all;
    for (int i = 0; i < 80; ++i) all.push_back(make(i));
    // Finds the answers by asking each enabled collider in turn, then compares. The overlap list
    // must match in order too, oldest collider first, and on a tie the ray keeps the older one.
    const auto agree = [&](Vec2 origin, Vec2 direction) {
        std::vector<Ref<Collider>> near;
        RayHit first{nullptr, {}, 1e9F};
        for (const Ref<Collider>& collider : all) {
            if (!collider->Enabled()) continue;
            if (collider->Shape().DistanceTo(origin) <= 75) near.push_back(collider);
            const float distance = collider->Shape().RayDistance(origin, Normalized(direction));
            if (distance >= 0 && distance < first.distance) first = {collider, {}, distance};
        }
        return Physics::OverlapCircle(origin, 75, kWalls) == near &&
               Physics::Raycast(origin, direction, kWalls).collider == first.collider;
    };
    for (int round = 0; round < 500; ++round) {
        // Moving, disabling and enabling colliders between queries would expose any stale record
        // of where they are.
        for (int i = 0; i < 10; ++i) Random::Pick(all)->Object().SetPosition({anywhere(), 90});
        Random::Pick(all)->SetEnabled(round % 3 != 0);
        const Vec2 origin = anywhere();
        const Vec2 direction = Normalized(anywhere() - origin);
        ASSERT_TRUE(agree(origin, direction));
        // A newcomer in the place of one that went, in memory too, is found as the newest.
        const auto gone = all.begin() + Random::Range(0, static_cast<int>(all.size()));
        // The position is read before the object is destroyed, as it cannot be asked for
        // afterwards.
        const Vec3 place = (*gone)->Object().Position();
        (*gone)->Object().DestroyImmediate();
        all.erase(gone);
        all.push_back(make(round));
        all.back()->Object().SetPosition(place);
        ASSERT_TRUE(agree(origin, direction));
    }
}

TEST_F(MotionTest, ARayIgnoresTheColliderItStartsIn) {
    Wall({0, 0, 20, 20});
    const auto far = Wall({100, 0, 20, 20});
    // The ray starts in the first wall and meets the second at x 100, so the distance is 90. It is
    // measured in world units although the direction has length 3.
    const RayHit hit = Physics::Raycast({10, 10}, {3, 0}, kWalls);
    EXPECT_EQ(&hit.collider->Object(), far.Get());
    EXPECT_FLOAT_EQ(hit.distance, 90);
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({50, 10}, {0, 0}, kWalls));
}

TEST_F(MotionTest, AMoverSlidesAlongWallsAndPassesNeitherThinOnesNorNarrowGaps) {
    Wall({100, 0, 1, 100});
    Wall({100, 106, 1, 100});
    const auto body = Spawn("{layer: 9, at: [80, 20, 90], CharacterMover: 4}");
    const auto mover = body->GetComponent<CharacterMover>();
    // One move of 72 would carry the body clean over a wall 1 thick. It stops at 96, its radius of
    // 4 short of the wall, and still gets its full 30 upwards.
    mover->Move({72, 30});
    EXPECT_LT(glm::distance(body->Position(), Vec3(96, 50, 90)), 0.05F);
    // The gap from y 100 to 106 is 6 wide and the body is 8 across, so even a hundred small pushes
    // from dead centre must not work it through.
    body->SetPosition({90, 103, 90});
    for (int i = 0; i < 100; ++i) mover->Move({1, 0});
    EXPECT_LT(body->Position().x, 100);
}

TEST_F(MotionTest, PathsGoRoundWallsACellAtATimeAndEndNearWhatCannotBeReached) {
    const auto grid = Spawn("NavGrid: 11")->GetComponent<NavGrid>();
    const auto seeker = Spawn("PathSeeker: {}")->GetComponent<PathSeeker>();
    Wall({200, 0, 8, 304});
    seeker->StartPath({100, 20}, {300, 20});
    EXPECT_TRUE(seeker->CurrentPath().empty());
    Step();
    const auto path = seeker->CurrentPath();
    EXPECT_EQ(path.back(), Vec2(300, 20));
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_LT(FlatDistance(path[i - 1], path[i]), 18);
        // The middle of each leg is tested as well, so a path cannot cut through a corner between
        // two clear points.
        EXPECT_FALSE(Physics::AnyInCircle((path[i - 1] + path[i]) / 2.0F, 3.5F, kWalls));
    }

    Wall({200, 304, 8, 56});
    // The new wall closes the way round from y 304 to 360. Scan comes after it so that the grid
    // takes it in, and the path then ends at the wall's near side.
    grid->Scan();
    seeker->StartPath({100, 20}, {300, 20});
    Step();
    EXPECT_EQ(seeker->CurrentPath().back(), Vec2(200, 20));
}

}  // namespace
