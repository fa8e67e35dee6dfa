/*
 * Plays whole alarms through in a small yard: a witness sees a wreck or is told to raise the
 * alarm, a van comes out, and the Warden arrives to deal with the wreck or with a suspect. A test
 * first builds its yard, then stages the cause, then waits for the Warden, and reads the outcome
 * from the characters' states and from the session's alert source, alert level and end state.
 * Waits have a limit in steps, so an event that fails to come fails the test instead of hanging
 * it.
 */
#include <algorithm>
#include <array>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/effects/status_effects.h"
#include "input/player/player_controller.h"
#include "npc/yard_test.h"

namespace {

class AlarmTest : public YardTest {
protected:
    /// Leaves a wreck in the hall, and returns once a witness has seen it.
    void StageDiscovery(Vec2 place = {300, 240}) {
        // The witness stands 50 to the left of the wreck: with the default place, at (250, 240). A
        // second call replaces both fields, so a test that needs the first pair must keep its own
        // pointers.
        wreck = AddWreck(place);
        witness = Add(place - Vec2(50, 0), "Stationary");
        // A fatal assertion in a helper leaves only the helper, so the test itself runs on after a
        // failure here.
        ASSERT_TRUE(StepUntil([&] { return witness->state.IsAlerted(); }, 50));
        // Blind afterwards, so that each test has one alarm.
        witness->brain->SetCurrentTree(LoadTree("Dummy"));
    }
    void AwaitWarden() {
        // Needs an alarm already under way and a witness in the field, which is dereferenced
        // without a check. The van and the Warden are awaited apart because the Warden appears
        // some time after the van.
        ASSERT_TRUE(StepUntil(IsVanOut, 900));
        witness->state.SetOnRoute(false);
        ASSERT_TRUE(StepUntil([] { return Warden() != nullptr; }, 900));
    }
    /// The Warden's way to the player leads down the street and back along a corridor.
    void StartHuntInCorridor() {
        StartYard(
            "{rooms: {street: {rect: [0, 0, 640, 96], floor: pavement}, "
            "hall: {rect: [16, 120, 624, 280], floor: planks, wall: plaster}}, "
            "doors: {front: {at: [592, 108], width: 32}}}");
        Place(Player(), {560, 140});
        // No wreck is involved: the player is reported directly and the witness told to raise the
        // alarm, so the hunt doesn't depend on anyone seeing anything. The field for the wreck
        // stays null in tests that start this way.
        CharacterRegistry::GetInstance().Report(Player());
        witness = Add({100, 240});
        witness->brain->RaiseAlarm();
        AwaitWarden();
    }

    // Tests that relaunch the game clear both fields first, so that the fixture carries no
    // character over from the old level.
    CharacterPtr wreck;
    CharacterPtr witness;
};

TEST_F(AlarmTest, AWitnessRunsToTheCallBoxAndTheWardenDealsWithTheWreck) {
    StartYard();
    StageDiscovery();
    EXPECT_TRUE(wreck->state.IsDiscovered());
    // The alarm goes on although the witness has been given another tree by now. It is still
    // within 25 of the call box when the van comes out.
    ASSERT_TRUE(StepUntil(IsVanOut, 900));
    EXPECT_LT(FlatDistance(witness->GetPosition(), kCallBox), 25);
    EXPECT_FALSE(Session().alertSource);

    AwaitWarden();
    ASSERT_TRUE(StepUntil([&] { return wreck->state.IsHandled(); }, 1500));
    EXPECT_LT(FlatDistance(Warden()->GetPosition(), wreck->GetPosition()), 20);
    // The alarm is over only when both the Warden and the van have gone, and the alert level is
    // read after that. The second wreck then shows that a finished alarm doesn't block the next
    // one.
    ASSERT_TRUE(StepUntil([] { return !Warden() && !IsVanOut(); }, 2000));
    EXPECT_EQ(Session().alertLevel, 300);

    StageDiscovery({300, 160});
    EXPECT_TRUE(StepUntil(IsVanOut, 900)) << "a new alarm";
}

TEST_F(AlarmTest, SwitchingTheWitnessOffInTimePreventsTheReport) {
    StartYard();
    StageDiscovery();
    // Talking marks the moment of the call, the last chance to stop it: the van is not out yet.
    // The player is put 6 away so that a single key press reaches the witness.
    ASSERT_TRUE(StepUntil([&] { return witness->IsPlaying(CharacterAnimation::Talk); }, 900));
    Place(Player(), Vec2(witness->GetPosition()) + Vec2(0, -6));
    Play("key E\nwait 40");
    ASSERT_TRUE(witness->state.IsDead());
    // The same staging leaves this flag set in the test above, so here it has been cleared again
    // by the time the witness is dead. The wait after it must run its full 900 steps without a
    // van.
    EXPECT_FALSE(wreck->state.IsDiscovered());
    EXPECT_FALSE(StepUntil(IsVanOut, 900));
}

TEST_F(AlarmTest, AUnitSeesNeitherBehindItNorThroughWalls) {
    StartYard();
    // One wreck lies 40 to the left of the unit and the other 45 to its right, in the next room.
    // Turning the unit towards the first and seeing it discovered proves that the unit could
    // notice wrecks all along, and that only its facing kept it from this one.
    const CharacterPtr behind = AddWreck({300, 150});
    const CharacterPtr nextDoor = AddWreck({385, 150});
    const CharacterPtr unit = Add({340, 150});
    unit->state.SetOnRoute(true);
    Step(100);
    EXPECT_FALSE(behind->state.IsDiscovered() || nextDoor->state.IsDiscovered());
    unit->brain->FaceTowards(behind);
    Step(50);
    EXPECT_TRUE(behind->state.IsDiscovered());
}

TEST_F(AlarmTest, APlayerSeenAtAWreckIsChasedTakenDownAndCarriedOff) {
    StartYard();
    // The player has to be in place before the discovery to be blamed for it, here about 45 from
    // the wreck (20 across, 40 down).
    Place(Player(), {320, 200});
    StageDiscovery();
    AwaitWarden();
    EXPECT_EQ(Session().alertSource, Player());
    EXPECT_EQ(Session().alertLevel, 450);

    // The stages are awaited in order: felled with the controls off, then held by someone, then
    // the end of the level. A break in the chain thus shows at the stage where it happens.
    ASSERT_TRUE(StepUntil([] { return Player()->state.IsOutOfPlay(); }, 900));
    EXPECT_FALSE(Session().inputEnabled);
    EXPECT_LT(FlatDistance(Warden()->GetPosition(), Player()->GetPosition()), 30);
    ASSERT_TRUE(StepUntil([] { return Player()->state.GetHolder() != nullptr; }, 200));
    EXPECT_TRUE(StepUntil([] { return Session().GetEndState() == EndState::TakenAway; }, 900));
}

TEST_F(AlarmTest, APlayerWhoStandsStillIsCaughtFromAcrossTheLevel) {
    StartHuntInCorridor();
    EXPECT_TRUE(StepUntil([] { return Session().GetEndState() == EndState::TakenAway; }, 1800));
}

TEST_F(AlarmTest, OutrunTheWardenGivesUpAndTheAlertLevelHasRisen) {
    StartHuntInCorridor();
    // The player starts at x 560, near the only door at x 592, and Left leads away from it down
    // the length of the hall. The Warden must have given up no later than 60 steps after the run.
    Play("key Left 720");
    EXPECT_TRUE(StepUntil([] { return TreeOf(Warden()) == "Leave"; }, 60));
    ASSERT_TRUE(StepUntil([] { return !Warden() && !IsVanOut(); }, 2400));
    EXPECT_EQ(Session().alertLevel, 600);
    EXPECT_FALSE(Session().alertSource);
    EXPECT_TRUE(Session().inputEnabled);
    EXPECT_EQ(Session().GetEndState(), EndState::None);
}

TEST_F(AlarmTest, ABystanderAtTheWreckIsBlamedTakenAwayAndCounted) {
    StartYard();
    const CharacterPtr bystander = Add({305, 220});
    StageDiscovery();
    // Counted once the bystander, the witness and the wreck are all there, so that the drop by one
    // can only come from what happens afterwards.
    const int targets = CharacterRegistry::GetTargetsRemaining();
    AwaitWarden();
    EXPECT_EQ(Session().alertSource, bystander);
    ASSERT_TRUE(StepUntil([&] { return bystander->IsDespawned(); }, 2400));
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), targets - 1);
    EXPECT_FALSE(Session().alertSource);
    EXPECT_EQ(Session().alertLevel, 300);
}

TEST_F(AlarmTest, AReportInMidSwingDoesNotFellADistantPlayer) {
    StartYard();
    Add({305, 220});
    StageDiscovery();
    AwaitWarden();
    ASSERT_TRUE(StepUntil([] { return Warden()->IsPlaying(CharacterAnimation::TakeDown); }, 1200));
    // The swing is meant for the bystander, and the suspect changes while it is in the air. The
    // blow must not land on the new suspect wherever that one stands; the player is felled only
    // later, when the Warden has come for them.
    CharacterRegistry::GetInstance().Report(Player());
    Step(60);
    EXPECT_FALSE(Player()->state.IsOutOfPlay());
    EXPECT_TRUE(StepUntil([] { return Player()->state.IsOutOfPlay(); }, 900)) << "it comes for the player instead";
}

TEST_F(AlarmTest, AnArrestStopsWhateverTheSuspectWasDoing) {
    StartYard("{}", PlayMode::Wrecker);
    // The player powering up: the end of it hands the controls back.
    Place(Player(), {200, 200});
    const CharacterPtr warden = Add({240, 160}, "Dummy", CharacterRole::Responder);
    CharacterRegistry::GetPlayerComponent()->StartLockedAnimation();
    // The alert source names the one to be arrested, so it is set before each call to Apprehend.
    // The Warden has the Dummy tree, which leaves the arrest to these direct calls.
    LevelSession::SetAlertSource(Player());
    warden->brain->Apprehend();
    Step(120);
    EXPECT_FALSE(Session().inputEnabled) << "the player walked out of the arrest";

    // A unit under arrest that comes upon a wreck stays where it is.
    const CharacterPtr bystander = Add({300, 240});
    bystander->state.SetOnRoute(true);
    LevelSession::SetAlertSource(bystander);
    warden->brain->Apprehend();
    // The wreck is added 20 from the unit after the arrest has begun. If noticing it started the
    // unit's behavior again, the unit would walk out of the arrest.
    AddWreck({320, 240});
    Step(120);
    EXPECT_FALSE(bystander->brain->behavior->IsPlaying());
}

TEST_F(AlarmTest, AUnitWhoseArrestIsCalledOffCarriesOn) {
    // Two ways to call off an arrest: the Warden dies, or the player gains the Disguise effect.
    // Each runs in a freshly launched game.
    const std::function<void()> interruptions[] = {[] { Warden()->Die(); },
                                                   [] { StatusEffects::Add(Player(), StatusEffectId::Disguise); }};
    for (const auto& interrupt : interruptions) {
        wreck = witness = nullptr;
        Relaunch();
        StartYard();
        const CharacterPtr bystander = Add({305, 220});
        StageDiscovery();
        AwaitWarden();
        // A behavior that has stopped playing shows that the arrest has hold of the bystander.
        // Interrupting earlier would prove nothing, as the unit would still be carrying on by
        // itself.
        ASSERT_TRUE(StepUntil([&] { return !bystander->brain->behavior->IsPlaying(); }, 1200));
        interrupt();
        Step(5);
        EXPECT_TRUE(bystander->brain->behavior->IsPlaying());
        EXPECT_FALSE(bystander->state.IsReporting());
    }
}

TEST_F(AlarmTest, APlayerWhoComesRoundDuringTheArrestStaysDownOnceFelled) {
    StartHuntInCorridor();
    ASSERT_TRUE(StepUntil([] { return !Session().inputEnabled; }, 1200));
    Place(Player(), {480, 200});
    // The shortest knock-out ends while the arrest is still going on, and coming round hands the
    // controls back.
    Player()->brain->KnockOutFor(1);
    ASSERT_TRUE(StepUntil([] { return Player()->state.IsOutOfPlay(); }, 600));
    // Guards the last check: with the controls off, the player would stay in place whatever the
    // Warden had done.
    ASSERT_TRUE(Session().inputEnabled) << "it got up first";
    const Vec2 felled = Player()->GetPosition();
    Play("key Left 20");
    EXPECT_EQ(Vec2(Player()->GetPosition()), felled);
}

TEST_F(AlarmTest, AWardenCalledAwayFromAFelledPlayerStillEndsTheLevel) {
    StartHuntInCorridor();
    ASSERT_TRUE(StepUntil([] { return Player()->state.IsOutOfPlay(); }, 1200));
    // Another tree pulls the Warden off the job between felling the player and carrying them away.
    // The level must still end, or it would be stuck with a player who can't act.
    Character::SwitchTreeById(Warden()->brain, NpcTreeId::Gawk);
    EXPECT_TRUE(StepUntil([] { return Session().GetEndState() == EndState::TakenAway; }, 2400));
}

TEST_F(AlarmTest, ThePlayerTakenAwayAndTheWardenWhoTookThemAreForgottenWithTheLevel) {
    StartYard();
    StageDiscovery();
    AwaitWarden();
    // Weak pointers watch the two without keeping them alive; a shared pointer held here would
    // make the checks at the end fail by itself.
    const std::weak_ptr<Character> player = Player();
    const std::weak_ptr<Character> warden = Warden();
    Place(Player(), Vec2(wreck->GetPosition()) + Vec2(8, 0));
    ASSERT_TRUE(StepUntil([&] { return warden.lock()->state.sightedCharacter == player.lock(); }, 600));
    // Seen to, so that the Warden looks at it no more and keeps the player in mind.
    wreck->state.SetHandled(true);
    ASSERT_TRUE(StepUntil([] { return Session().GetEndState() == EndState::TakenAway; }, 4000));
    ASSERT_TRUE(warden.lock()->IsDespawned() && player.lock()->IsDespawned());

    wreck = witness = nullptr;
    Relaunch();
    // Each held on to the other, and a level lost this way kept both for as long as the game ran.
    EXPECT_TRUE(player.expired());
    EXPECT_TRUE(warden.expired());
}

TEST_F(AlarmTest, AnUncountedWitnessIsNotLeftStanding) {
    StartYard();
    Place(Player(), {320, 200});
    // Staged by hand, at the places StageDiscovery would use, because the witness needs another
    // role and must keep its own tree.
    wreck = AddWreck({300, 240});
    witness = Add({250, 240}, "Stationary", CharacterRole::Bystander);
    ASSERT_TRUE(StepUntil([&] { return wreck->state.IsDiscovered(); }, 50));
    wreck->state.SetHandled(true);
    EXPECT_TRUE(StepUntil([&] { return witness->brain->behavior->IsPlaying(); }, 110));
}

TEST_F(AlarmTest, HaulersCollectTheWrecksOfABadNight) {
    StartYard();
    CharacterList wrecks;
    // Four wrecks, 30 apart, are marked as discovered without a witness. The one that
    // StageDiscovery adds sets off the alarm and is not in this list.
    for (const float y : {150.0F, 180.0F, 210.0F, 240.0F}) {
        wrecks.push_back(AddWreck({490, y}));
        wrecks.back()->state.SetDiscovered(true);
    }
    StageDiscovery();
    AwaitWarden();
    // Bearers must be seen to arrive first; only then does an empty list of role characters mean
    // that they have done their round and left. One of the four wrecks may remain, provided it has
    // been handled.
    ASSERT_TRUE(StepUntil([] { return !CharacterRegistry::GetRoleList(CharacterRole::Bearer)->empty(); }, 900));
    ASSERT_TRUE(StepUntil([] { return CharacterRegistry::GetRoleCharacters().empty(); }, 4000));
    EXPECT_GE(std::ranges::count_if(wrecks, &Character::IsDespawned), 3);
    for (const CharacterPtr& left : wrecks) EXPECT_TRUE(left->IsDespawned() || left->state.IsHandled());
}

TEST_F(AlarmTest, ACrowdTacklesASuspectWhoLingers) {
    StartYard();
    Place(Player(), {310, 200});
    // Six units in a column from y 175 to 215, all 15 to the right of the player.
    for (int i = 0; i < 6; ++i) Add({325, 175 + 8 * i});
    StageDiscovery({290, 220});
    EXPECT_TRUE(StepUntil([] { return Player()->state.IsKnockedOut(); }, 240));
    EXPECT_TRUE(StepUntil([] { return Session().inputEnabled; }, 400));
}

TEST_F(AlarmTest, AForemanHitsBackAndCallsItIn) {
    StartYard();
    const CharacterPtr foreman = Add({240, 200}, "Dummy", CharacterRole::Guard);
    Place(Player(), {234, 200});
    // The player strikes from 6 away. The foreman survives the blow, knocks the player out and
    // still gets the alarm raised.
    Play("wait 2\nkey E");
    EXPECT_TRUE(StepUntil([] { return Player()->state.IsKnockedOut(); }, 120));
    EXPECT_FALSE(foreman->state.IsDead());
    EXPECT_TRUE(StepUntil(IsVanOut, 900));
    EXPECT_EQ(Session().alertSource, Player());
}

TEST_F(AlarmTest, AForemanOnPatrolGoesForAPlayerByAWreck) {
    StartYard();
    Place(Player(), {280, 215});
    AddWreck({280, 190});
    Add({240, 200}, "Patrol", CharacterRole::Guard);
    EXPECT_TRUE(StepUntil([] { return Session().alertSource == Player(); }, 1200));
}

TEST_F(AlarmTest, ThePhantomIsReportedOnSight) {
    StartYard("{}", PlayMode::Phantom);
    Place(Player(), {260, 200});
    witness = Add({220, 200}, "Stationary");
    EXPECT_TRUE(StepUntil([] { return Session().alertSource == Player(); }, 900));
}

TEST_F(AlarmTest, AWitnessKilledBeforeItsSearchStartsMakesNoSound) {
    StartYard();
    witness = Add({200, 200});
    witness->brain->ScheduleSearchTree();
    witness->Die();
    // Asked after each step of the wait, so that even a short bark is caught.
    const auto barking = [] {
        AudioManager& audio = AudioManager::Instance();
        return std::ranges::any_of(
            std::array{sounds::kBarkVoice1A, sounds::kBarkVoice1B, sounds::kBarkVoice2A, sounds::kBarkVoice2B},
            [&](const SoundDefinition& bark) { return audio.IsPlaying(bark); });
    };
    EXPECT_FALSE(StepUntil(barking, 110));
}

TEST_F(AlarmTest, DelayedCallsDieWithTheirCharacters) {
    StartYard();
    const CharacterPtr gone = Add({200, 200});
    const CharacterPtr helper = Add({220, 200});
    gone->brain->ScheduleSearchTree();
    gone->brain->FaceAndPause(helper);
    gone->brain->CalmDown();
    // The calls are all queued before the character is unlinked, and 110 steps give them time to
    // fall due. The helper still having its Dummy tree shows that the one naming it as assistant
    // was dropped.
    NpcBrain::ScheduleAssistant(helper, gone, 1);
    CharacterRegistry::UnlinkCharacter(gone);
    Step(110);
    EXPECT_EQ(TreeOf(helper), "Dummy");
}

}  // namespace
