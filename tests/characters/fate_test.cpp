/*
 * Kills, knocks out, carries off and removes characters, then reads the outcome from the registry
 * and the session: targets left, score, end state and whether the player has the controls. Some
 * outcomes come at once and others after a number of frames, so the step counts are part of what
 * is checked. The fixture's lastTarget has to stay alive wherever a test must not end in a win.
 */
#include "characters/character_test.h"
#include "platform/assets/resources.h"
#include "ui/hud/score_digits.h"

namespace {

using FateTest = CharacterTest;

TEST_F(FateTest, ATargetIsCountedOffOnceAndTheLastOneWinsTheLevel) {
    const CharacterPtr unit = AddUnit(kHall);
    AddWarden(kHall);
    // The two are the new unit and lastTarget; the Warden and the player do not count.
    ASSERT_EQ(CharacterRegistry::GetTargetsRemaining(), 2);
    EXPECT_EQ(ScoreDigits::GetTargetTotal(), 2);

    unit->state.SetHolder(player);
    unit->Die();
    EXPECT_FALSE(unit->state.IsDead()) << "whoever is carried is safe";
    // While there is a holder Die does nothing, so it has to be cleared before the real death
    // below.
    unit->state.SetHolder(nullptr);

    unit->Die();
    // The second call must not count the unit again, and neither must unlinking it later: the
    // total goes from 2 to 1 and stays there.
    unit->Die();
    EXPECT_EQ(ClipOf(unit), "Fall");
    Step(60);
    EXPECT_EQ(ClipOf(unit), "Lying");
    CharacterRegistry::UnlinkCharacter(unit);
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 1);
    EXPECT_FALSE(Session().completed);

    // The Warden is still standing, so the win needs only the targets gone. It comes within the
    // call, with no frame in between.
    lastTarget->Die();
    EXPECT_TRUE(Session().completed);
}

TEST_F(FateTest, APlayerWhoIsOutOfPlayCannotWin) {
    player->state.SetOutOfPlay(true);
    lastTarget->Die();
    EXPECT_FALSE(Session().completed);
    CharacterRegistry::UnlinkCharacter(player);
    EXPECT_EQ(Session().GetEndState(), EndState::TakenAway);
}

TEST_F(FateTest, ThePlayersDeathLosesTheLevelASecondLater) {
    player->Die();
    EXPECT_FALSE(Session().inputEnabled);
    // No result after 58 frames and a loss by the 61st, though the controls go at once.
    Step(58);
    EXPECT_EQ(Session().GetEndState(), EndState::None);
    Step(3);
    EXPECT_EQ(Session().GetEndState(), EndState::Killed);
}

TEST_F(FateTest, ClearingTheLevelCountsNobodyAndEndsNothingThenOrLater) {
    const CharacterPtr hauler = AddUnit(kHall, CharacterRole::Bearer);
    const CharacterPtr load = AddUnit(kHall);
    hauler->brain->TakeCharacter({}, load);
    // Starts the countdown to a loss, which clearing the level has to call off. The 70 frames
    // below run past the 61 by which it would have come.
    player->Die();

    CharacterRegistry::DespawnAll();
    Step(70);
    EXPECT_TRUE(hauler->IsDespawned() && load->IsDespawned());
    EXPECT_EQ(CharacterRegistry::CountCharacters(), 0);
    EXPECT_EQ(LevelSession::GetEliminatedCount(), 0);
    EXPECT_EQ(Session().GetEndState(), EndState::None);
    // One reference each, held by the two locals. A link left between bearer and load would raise
    // the sum.
    EXPECT_EQ(hauler.use_count() + load.use_count(), 2) << "the two must not keep each other alive";
}

TEST_F(FateTest, AWardensDeathScoresAndDropsTheSuspect) {
    const CharacterPtr warden = AddWarden(kHall);
    CharacterRegistry::GetInstance().Report(player);
    // Switched off by hand so that the check below can see the Warden's death switch it on again.
    Session().inputEnabled = false;
    warden->Die();
    EXPECT_EQ(Session().GetTargetScore(), 200);
    EXPECT_EQ(Session().alertSource, nullptr);
    EXPECT_FALSE(player->state.IsReporting());
    EXPECT_TRUE(Session().inputEnabled);
    EXPECT_EQ(Session().GetEndState(), EndState::None);
}

TEST_F(FateTest, AWardenKilledAfterTheTakeDownStillLosesTheLevel) {
    const CharacterPtr warden = AddWarden(kHall);
    // The player is already out of play when the Warden dies, so this death does not rescue
    // anyone, unlike the one in the test before.
    NpcBrain::TakeOutOfPlay(player);
    warden->Die();
    EXPECT_EQ(Session().GetEndState(), EndState::Killed);
}

TEST_F(FateTest, ASwingFellsOnlyWhomItWasAimedAt) {
    // Reports go to the first Warden, and do not call off the second one's swing.
    AddWarden({300, 150});
    const CharacterPtr warden =
        CharacterRegistry::SpawnCharacter(Resources::GetInstance().LoadPrefab("characters/warden"),
                                          CharacterRole::Responder, nullptr, nullptr, kHall.x, kHall.y);
    CharacterRegistry& registry = CharacterRegistry::GetInstance();
    const CharacterPtr aimedAt = AddUnit(kHall + Vec2(12, 0));
    registry.Report(aimedAt);
    warden->brain->TakeDownAlertSource({});
    Step(90);
    // Shows that a swing does land within 90 frames; otherwise the second half could pass with one
    // that never strikes.
    ASSERT_TRUE(aimedAt->state.IsOutOfPlay());

    const CharacterPtr spared = AddUnit(kHall + Vec2(-12, 0));
    registry.Report(spared);
    warden->brain->TakeDownAlertSource({});
    // Changes the alert source in mid-swing. The blow must then hit neither the unit it was meant
    // for nor the player, who stands at {60, 76}, far from the Warden at {240, 200}.
    registry.Report(player);
    Step(90);
    EXPECT_FALSE(spared->state.IsOutOfPlay());
    EXPECT_FALSE(player->state.IsOutOfPlay()) << "felled from across the level";
}

TEST_F(FateTest, AWitnessTakesWhatItSawWithIt) {
    const CharacterPtr wreck = AddUnit(kHall), witness = AddUnit(kHall);
    wreck->Die();
    wreck->state.SetDiscovered(true);
    // What the witness saw is filled in by hand. Its death must go through this list and take the
    // discovered mark off each body.
    witness->state.seenBodies = {wreck};
    witness->state.SetAlerted(true);
    witness->Die();
    EXPECT_FALSE(wreck->state.IsDiscovered());
}

TEST_F(FateTest, AWreckMarkedForRemovalGoesAfterAFewSeconds) {
    const CharacterPtr unit = AddUnit(kHall);
    unit->state.SetCorpseRemoved(true);
    unit->Die();
    // Still there after 199 frames and gone by 350, which leaves the exact moment open.
    Step(199);
    EXPECT_FALSE(unit->IsDespawned());
    Step(151);
    EXPECT_TRUE(unit->IsDespawned());
}

TEST_F(FateTest, TheKnockedOutGetUpOnceAndTheDeadNever) {
    player->brain->KnockOutFor(30);
    Step(31);
    EXPECT_EQ(ClipOf(player), "GetUp");
    EXPECT_FALSE(Session().inputEnabled);
    ASSERT_TRUE(StepUntil([] { return Session().inputEnabled; }, 90));

    // Takes the controls away for another reason. Only the end of getting up may return them, not
    // the end of whichever clip plays next.
    Session().inputEnabled = false;
    player->PlayAnimation(CharacterAnimation::Startled);
    Step(60);
    EXPECT_FALSE(Session().inputEnabled) << "the end of a later clip gave the controls back";

    const CharacterPtr wreck = AddUnit(kHall);
    wreck->brain->KnockOutFor(30);
    // Dies while knocked out, with a recovery still due; Recover is then called directly and must
    // leave the body lying.
    wreck->Die();
    wreck->Recover();
    EXPECT_EQ(ClipOf(wreck), "Lying");
}

TEST_F(FateTest, LyingUnconsciousInASpecialRoomKillsButNotDuringAPause) {
    const CharacterPtr inPool = AddUnit(kPool), inHall = AddUnit(kHall);
    // 5000 frames outlast the test, so neither unit can wake before the room has its effect.
    inPool->brain->KnockOutFor(5000);
    inHall->brain->KnockOutFor(5000);
    Step(600);
    Session().paused = true;
    Step(10);
    EXPECT_FALSE(inPool->state.IsDead());
    Session().paused = false;
    // The 601st frame that counts: 600 ran before the pause, and the ten paused ones must not be
    // added.
    Step();
    EXPECT_TRUE(inPool->state.IsDead() && inPool->state.objectVictim);
    EXPECT_FALSE(inHall->state.IsDead());
}

}  // namespace
