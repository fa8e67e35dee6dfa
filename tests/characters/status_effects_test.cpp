/*
 * Adds status effects to characters and checks how long they last, what they change and what they
 * leave behind. Durations are counted by ticking one character directly, while tests that need
 * clips, reports or controls step the whole level. The Wrecker tests follow a rush into recovery,
 * where a lock on the player must be lifted even when a knock-out cuts in.
 */
#include "characters/appearance/character_skin.h"
#include "characters/character_test.h"

namespace {

using Id = StatusEffectId;

class StatusEffectsTest : public CharacterTest {
protected:
    // Counts the ticks after which the effect is no longer found: 0 if it was not there at all,
    // and 2000 if it outlasts the limit. No frame of the level runs meanwhile.
    static int TicksUntilGone(const CharacterPtr& character, Id id) {
        int ticks = 0;
        for (; StatusEffects::Find(character, id) && ticks < 2000; ++ticks) StatusEffects::Tick(character);
        return ticks;
    }
};

TEST_F(StatusEffectsTest, EachLastsItsTimeAndLeavesNoMark) {
    // Lifetimes in ticks. An effect with 1 is gone after its first tick.
    const std::pair<Id, int> lifetimes[] = {{Id::SpeedBoost, 900}, {Id::Blinded, 90}, {Id::Concealed, 45},
                                            {Id::Agitated, 105},   {Id::InertA, 1},   {Id::SpecialRoomDeath, 601},
                                            {Id::Exhausted, 223},  {Id::Rush, 143}};
    for (const auto& [id, ticks] : lifetimes) {
        const CharacterPtr unit = AddUnit(kHall);
        StatusEffects::Add(unit, id);
        EXPECT_EQ(TicksUntilGone(unit, id), ticks) << NameOf(id);
        const CharacterState& state = unit->state;
        EXPECT_FALSE(state.IsBlinded() || state.IsConcealed() || state.IsAgitated() || state.IsEffectMarked());
    }
}

TEST_F(StatusEffectsTest, ScalesAreAddedAnewEachTick) {
    StatusEffects::Add(lastTarget, Id::SpeedBoost);
    StatusEffects::Add(lastTarget, Id::SpeedBoost);
    StatusEffects::Add(lastTarget, Id::Carrying);
    StatusEffects::Add(lastTarget, Id::Blinded);
    // Several frames, so that a scale added on top of the last frame's would drive the speed past
    // 1.3.
    Step(5);
    EXPECT_FLOAT_EQ(lastTarget->params.GetRunSpeed(), 1.3F);
    EXPECT_EQ(lastTarget->params.GetSightRadius(), 0);
    // Ended by hand, while the other two are left to run out: 900 more frames cover SpeedBoost's
    // 900 ticks and Blinded's 90.
    StatusEffects::Expire(lastTarget, Id::Carrying);
    Step(900);
    EXPECT_FLOAT_EQ(lastTarget->params.GetRunSpeed(), 1);
    EXPECT_EQ(lastTarget->params.GetSightRadius(), 75);
}

TEST_F(StatusEffectsTest, OnlyTheProofAgainstStrikesIsTakenBack) {
    const CharacterPtr visitor = AddUnit(kHall, CharacterRole::ArmouredVisitor);
    Step(3);
    EXPECT_EQ(visitor->state.ignoredStimuli.size(), 4U);
    StatusEffects::Remove(visitor, Id::StrikeProof);
    StatusEffects::Remove(visitor, Id::Armoured);
    // Of the four ignored stimuli one stays even with both effects removed, so removal does not
    // simply empty the list.
    EXPECT_THAT(visitor->state.ignoredStimuli, testing::ElementsAre(StimulusType::DisposeAll));
}

TEST_F(StatusEffectsTest, ADelayedDeathMarksItsVictimFirst) {
    const CharacterPtr unit = AddUnit(kHall);
    StatusEffects::Add(unit, Id::DelayedDeath);
    EXPECT_TRUE(unit->state.IsMarked());
    // A range, as the delay is not one fixed number. Its upper end is below the counter's 2000, so
    // an effect that never ends would fail.
    EXPECT_THAT(TicksUntilGone(unit, Id::DelayedDeath), testing::AllOf(testing::Gt(600), testing::Le(1500)));
    EXPECT_TRUE(unit->state.IsDead());
}

TEST_F(StatusEffectsTest, TheDisguiseShakesOffTheAlertAndToggles) {
    CharacterRegistry::GetInstance().Report(player);
    StatusEffects::Add(player, Id::Disguise);
    Step(2);
    EXPECT_EQ(Session().alertSource, nullptr);
    EXPECT_EQ(player->body.animator->Library()->Name(), "cast/player/inspectorDisguise");
    // Asking for the variant already worn takes it off again and still reports success.
    EXPECT_TRUE(player->GetSkin()->SetVariant(SkinVariant::Disguise));
    EXPECT_EQ(player->body.animator->Library()->Name(), "cast/player/inspector");
    EXPECT_FALSE(lastTarget->GetSkin()->SetVariant(SkinVariant::Default)) << "a body without variants has no table";
}

TEST_F(StatusEffectsTest, ABystanderCanBeBlamedAndAMarkedSleeperConverted) {
    const CharacterPtr unit = AddUnit(Vec2(player->GetPosition()) + Vec2(9, 0));
    StatusEffects::Add(player, Id::Blame);
    Step();
    EXPECT_EQ(Session().alertSource, unit);

    // Long enough that the unit cannot wake by itself in the frames below; getting up must come
    // from the conversion.
    unit->brain->KnockOutFor(36000);
    unit->state.SetStimulusMark(true);
    // A marked wreck beside it stays a wreck.
    const CharacterPtr wreck = AddUnit(Vec2(player->GetPosition()) + Vec2(10, 16));
    wreck->state.SetStimulusMark(true);
    CharacterRegistry::KillCharacter(wreck);
    Step(60);
    // Read after the body has had 60 frames to settle, and compared by name once the conversion
    // has run.
    const std::string wreckLooks = wreck->body.animator->Library()->Name();
    StatusEffects::Add(player, Id::Convert);
    Step();
    EXPECT_FALSE(unit->state.IsKnockedOut());
    EXPECT_EQ(unit->body.animator->Library()->Name(), "cast/visitors/deputy_low");
    EXPECT_EQ(wreck->body.animator->Library()->Name(), wreckLooks);
}

class WreckerTest : public CharacterTest {
protected:
    // Set in the constructor because SetUp starts the level with this mode; in the test body it
    // would come too late.
    WreckerTest() { mode = PlayMode::Wrecker; }

    // Returns with the player in the Recover clip and still locked, which is where both callers
    // begin. A failed ASSERT here leaves only this helper.
    void RushUntilRecovering() {
        StatusEffects::Add(player, Id::Rush);
        StatusEffects::Add(player, Id::RushStrikes);
        ASSERT_TRUE(StepUntil([&] { return ClipOf(player) == "Recover"; }, 400));
        ASSERT_TRUE(player->state.IsEffectLocked());
    }
};

TEST_F(WreckerTest, ARushFlattensBystandersAndEndsInExhaustion) {
    const CharacterPtr unit = AddUnit(Vec2(player->GetPosition()) + Vec2(-15, 0));
    RushUntilRecovering();
    EXPECT_TRUE(unit->state.IsDead());
    // The striking part has to be over by the time recovery starts, not when the lock lifts.
    EXPECT_FALSE(StatusEffects::Find(player, Id::RushStrikes));
    EXPECT_TRUE(StepUntil([&] { return !player->state.IsEffectLocked(); }, 60));
}

TEST_F(WreckerTest, AKnockOutWhileRecoveringDoesNotLockTheControlsForGood) {
    RushUntilRecovering();
    // Breaks into the Recover clip, so the unlocking cannot depend on that clip playing to its
    // end.
    player->brain->KnockOutFor(20);
    EXPECT_TRUE(StepUntil([&] { return Session().inputEnabled && !player->state.IsEffectLocked(); }, 200));
}

TEST_F(WreckerTest, ExhaustionThatEndsWhileGettingUpDoesNotLockThemEither) {
    StatusEffects::Add(player, Id::Exhausted);
    Step(15);
    // Exhausted lasts 223 ticks. After 15 frames and a knock-out of 200 it has about 8 left, so it
    // runs out while the player is getting up.
    player->brain->KnockOutFor(200);
    ASSERT_TRUE(StepUntil([&] { return ClipOf(player) == "GetUp"; }, 210));
    // Confirms that timing: if the effect had ended earlier, the overlap would not be tested.
    ASSERT_TRUE(StatusEffects::Find(player, Id::Exhausted));
    EXPECT_TRUE(StepUntil([&] { return Session().inputEnabled && !player->state.IsEffectLocked(); }, 200));
}

}  // namespace
