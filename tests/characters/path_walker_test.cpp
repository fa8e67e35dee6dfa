/*
 * Sends characters to points or objects and steps the level until the arrival callback runs,
 * checking the route, the facing and the limits on the way. A door joins hall and pool, but the
 * vault has none and is entered only through a spot's waypoint. Send starts a walk and clears the
 * count that Arrives waits on, so the two are used in that order.
 */
#include "characters/character_test.h"
#include "characters/npc_path_walker.h"
#include "platform/render/sprite.h"

namespace {

class PathWalkerTest : public CharacterTest {
protected:
    /// The spot whose waypoint lies in the vault, and that waypoint.
    static constexpr Vec2 kSpotWithWayIn{164, 164};
    // Repeats the first spot of the level text in CharacterTest; change one and the other has to
    // follow.
    static constexpr Vec2 kWayIn{548, 164};

    void Send(const CharacterPtr& walker, Vec2 to) {
        const Ref<GameObject> place = GameObject::Create("Place");
        place->SetPosition(Vec3(to, 0));
        Send(walker, place, WalkMode::GoTo);
    }
    void Send(const CharacterPtr& walker, const Ref<GameObject>& target, WalkMode walkMode) {
        // Cleared for each walk, or Arrives would take the last walk's arrival for this one's.
        arrivals = 0;
        walker->SetMoveSpeed(MovementType::Fast, 1.2F);
        walker->SetMoveTarget(target);
        // Counts calls instead of setting a flag, so that a second call for the same walk can be
        // noticed.
        walker->MoveToTarget([this] { ++arrivals; }, walkMode);
    }
    bool Arrives(int frames) {
        return StepUntil([this] { return arrivals > 0; }, frames);
    }

    int arrivals = 0;
};

TEST_F(PathWalkerTest, GoesRoundByTheDoorUprightAndFacingItsWay) {
    const CharacterPtr unit = AddUnit(kPool);
    Send(unit, {300, 140});
    float highest = 0;
    for (int frame = 0; frame < 900 && arrivals == 0; ++frame) {
        Step();
        highest = std::max(highest, unit->GetPosition().y);
        ASSERT_NEAR(unit->GetSprite()->Object().WorldPlacement().axes[0].x, 1, 1e-4) << "frame " << frame;
    }
    // Start and goal both lie at y 140, with a wall between them whose door is at y 232. Only a
    // walk round by the door climbs above 210.
    EXPECT_GT(highest, 210);
    EXPECT_LT(FlatDistance(unit->GetPosition(), {300, 140}), 8);
    EXPECT_TRUE(unit->state.facingLeft);
    // Time for a stray second callback to show itself.
    Step(30);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(PathWalkerTest, EntersAndLeavesASealedRoomThroughWaypoints) {
    const CharacterPtr unit = AddUnit(kHall);
    for (const Vec2& goal : {kVault, kHall}) {
        Send(unit, goal);
        ASSERT_TRUE(Arrives(900));
        EXPECT_LT(FlatDistance(unit->GetPosition(), goal), 8);
    }
}

TEST_F(PathWalkerTest, AWalkerThatGetsStuckStillGoesInByItsPassage) {
    const CharacterPtr unit = AddUnit(kHall);
    Send(unit, kVault);
    Step(5);
    // Pushed into the pool, it runs into the wall between it and the spot it was making for.
    Place(unit, {400, 160});
    Vec2 before = unit->GetPosition();
    for (int frame = 0; frame < 3000 && arrivals == 0; ++frame) {
        Step();
        const Vec2 now = unit->GetPosition();
        // No walking step covers 20 in one frame, so this is the passage. Leaving before the
        // update keeps the last position in front of it.
        if (FlatDistance(now, before) > 20) break;
        before = now;
    }
    EXPECT_LT(FlatDistance(before, kSpotWithWayIn), 4) << "it got in from elsewhere";
    // Spot and waypoint are 384 apart, so without a jump the two checks cannot both pass.
    EXPECT_LT(FlatDistance(unit->GetPosition(), kWayIn), 1);
}

TEST_F(PathWalkerTest, AFollowerStopsAtEitherLimit) {
    const CharacterPtr follower = AddUnit(kHall);
    follower->params.SetWalkTimeLimit(40);
    follower->params.SetArriveDistance(10);
    Send(follower, player->body.bodyObject, WalkMode::Follow);
    EXPECT_FALSE(Arrives(38));
    EXPECT_TRUE(Arrives(3));
    // Running out of time calls the callback too; HasArrived is what tells the two endings apart.
    EXPECT_FALSE(follower->params.HasArrived());

    // A limit of 0 does not cut the walk short, so this one ends by distance, with the player
    // moving meanwhile.
    follower->params.SetWalkTimeLimit(0);
    Send(follower, player->body.bodyObject, WalkMode::Follow);
    Play("key Right 120");
    ASSERT_TRUE(Arrives(900));
    EXPECT_TRUE(follower->params.HasArrived());
    EXPECT_LE(FlatDistance(follower->GetPosition(), player->GetPosition()), 10);
}

TEST_F(PathWalkerTest, ThePlayerIsHandedBackUnturned) {
    CharacterRegistry::SetPlayerInLevel(false);
    Send(player, {20, 60});
    ASSERT_TRUE(Arrives(300));
    // Makes sure that the walk did turn the body, so that there is something to undo.
    ASSERT_NE(player->body.bodyObject->Rotation(), Quat());
    CharacterRegistry::SetPlayerInLevel(true);
    EXPECT_EQ(player->body.bodyObject->Rotation(), Quat());
}

TEST_F(PathWalkerTest, StandsStillDuringAPause) {
    const CharacterPtr unit = AddUnit(kHall);
    Send(unit, kPool);
    Step(20);
    const Vec3 before = unit->GetPosition();
    // The unit has to be well on its way, or standing still would prove nothing.
    ASSERT_GT(FlatDistance(before, kHall), 10);
    Session().paused = true;
    Step(20);
    EXPECT_EQ(unit->GetPosition(), before);
}

}  // namespace
