/*
 * Has the player lift, carry, drop and stash bodies, and breaks the carrying off by knock-outs and
 * by the body waking. A carried body shows in three places, its holder, the player's linked
 * character and the Carrying effect, which have to be cleared together however the carrying ends.
 * The controls must come back as well.
 */
#include "characters/effects/status_effects.h"
#include "input/touch/mobile_settings.h"
#include "npc/yard_test.h"

namespace {

class CarryingTest : public YardTest {
protected:
    // The body may be a wreck or a unit that is knocked out. Returns when the lift is complete and
    // the controls are back, so it can't be used to interrupt a lift.
    void PickUp(const CharacterPtr& body) {
        Place(Player(), Vec2(body->GetPosition()) - Vec2(8, 0));
        Play("wait 30\nkey R");
        ASSERT_TRUE(StepUntil([&] { return body->state.GetHolder() == Player(); }, 90));
        ASSERT_TRUE(Session().inputEnabled);
        ASSERT_TRUE(IsBurdened());
    }
    static bool IsBurdened() { return StatusEffects::Find(Player(), StatusEffectId::Carrying) != nullptr; }
};

TEST_F(CarryingTest, AWreckIsCarriedAndDropped) {
    StartYard();
    const CharacterPtr wreck = AddWreck({200, 200});
    PickUp(wreck);
    Play("key Right 120\nkey R\nwait 60");
    EXPECT_FALSE(wreck->state.GetHolder() || Player()->state.GetLinkedCharacter() || IsBurdened());
    EXPECT_GT(wreck->GetPosition().x, 240);

    const Vec2 dropped = wreck->GetPosition();
    // After the drop the wreck must no longer follow the player, nor react to the other key.
    Play("key Left 60\nkey E\nwait 60");
    EXPECT_EQ(Vec2(wreck->GetPosition()), dropped);
    EXPECT_LT(Player()->GetPosition().x, dropped.x - 30);
}

TEST_F(CarryingTest, AKnockOutEmptiesThePlayersHands) {
    StartYard();
    const CharacterPtr wreck = AddWreck({200, 200});
    PickUp(wreck);
    Player()->brain->KnockOutFor(30);
    Step(2);
    EXPECT_FALSE(wreck->state.GetHolder() || IsBurdened());
}

TEST_F(CarryingTest, APlayerFelledInMidLiftGetsAllTheControlsBack) {
    StartYard();
    const CharacterPtr wreck = AddWreck({200, 200});
    ASSERT_TRUE(MobileSettings::AreTouchControlsActive());
    Place(Player(), Vec2(wreck->GetPosition()) - Vec2(8, 0));
    Play("wait 30\nkey R");
    // Touch controls going off marks the middle of the lift. The knock-out then cuts off the step
    // that would have turned them on again, so coming round has to restore both them and the
    // input.
    ASSERT_TRUE(StepUntil([] { return !MobileSettings::AreTouchControlsActive(); }, 30));
    Player()->brain->KnockOutFor(30);
    ASSERT_TRUE(StepUntil([] { return !Player()->state.IsKnockedOut(); }, 200));
    EXPECT_TRUE(StepUntil([] { return Session().inputEnabled && MobileSettings::AreTouchControlsActive(); }, 120));
}

TEST_F(CarryingTest, AUnitThatComesRoundInThePlayersArmsGetsDown) {
    StartYard();
    const CharacterPtr unit = Add({200, 200}, "Base");
    // Long enough to outlast the lift, which takes 30 steps of waiting and up to 90 more, so that
    // the unit wakes in the player's arms.
    unit->brain->KnockOutFor(200);
    PickUp(unit);
    // Carried along the back wall, with the unit on the shoulder above it.
    Place(Player(), {250, 277});
    ASSERT_TRUE(StepUntil([&] { return !unit->state.GetHolder(); }, 200));
    Step(2);
    EXPECT_EQ(unit->GetRoom(), Player()->GetRoom()) << "it came down inside the wall";
    EXPECT_EQ(TreeOf(unit), "WakeUp");
    EXPECT_EQ(unit->state.GetMeter(), 15);
    EXPECT_FALSE(Player()->state.GetLinkedCharacter() || IsBurdened());
}

TEST_F(CarryingTest, StashingHidesTheWreckAndReportsBackOnce) {
    StartYard();
    const CharacterPtr wreck = AddWreck({200, 200});
    PickUp(wreck);
    int completions = 0;
    Player()->brain->StashCarried(wreck, [&] { ++completions; });
    Step(60);
    EXPECT_TRUE(wreck->state.IsHandled() && Session().inputEnabled);
    EXPECT_FALSE(wreck->body.bodyObject->ActiveSelf());

    Player()->brain->PlayUseAnimation([&] { ++completions; }, {}, {300, 150});
    Step(90);
    EXPECT_EQ(Vec2(Player()->GetPosition()), Vec2(300, 150));
    // Playing that clip again, without a use, must neither repeat the move nor hand the controls back.
    Session().inputEnabled = false;
    Place(Player(), {300, 180});
    Player()->PlayAnimation(CharacterAnimation::UsePassage);
    Step(60);
    EXPECT_EQ(Vec2(Player()->GetPosition()), Vec2(300, 180));
    EXPECT_FALSE(Session().inputEnabled);
    Session().inputEnabled = true;
    Play("key Right 30\nkey E\nwait 60");
    EXPECT_GT(Player()->GetPosition().x, 310);
    EXPECT_EQ(completions, 2);
}

}  // namespace
