/*
 * Sends stimuli into the yard and checks who reacts. Some tests emit through StimulusSystem, where
 * position, sight and exclusions choose the victims; others hand a character straight to React,
 * where only the character and the type of stimulus matter. Results are read from the characters'
 * state, from the reaction count and listeners of the stimulus, and, for clouds, from the list of
 * live effects that the system keeps between frames.
 */
#include "npc/stimuli/stimulus_effect.h"
#include "npc/stimuli/stimulus_system.h"
#include "npc/yard_test.h"
#include "platform/render/sprite.h"

namespace {

using StimulusTest = YardTest;

// The stimulus is a local without a source and is gone on return, so this suits lasting effects
// that are judged by the characters afterwards, not tests that read ReactionCount or add
// listeners.
void Emit(StimulusType type, Vec2 position) {
    Stimulus stimulus(type);
    StimulusSystem::Emit(stimulus, nullptr, Vec3(position, 0));
}

TEST_F(StimulusTest, ABlastKillsWhoeverItCanSeeWithinItsRadius) {
    StartYard();
    // Distances from the blast at (330, 150): 65 here and 67 for the next, which puts the radius
    // between them. The one behind the wall is 50 away and the excluded one 20, so distance does
    // not spare those two.
    const CharacterPtr atTheEdge = Add({265, 150});
    const CharacterPtr beyond = Add({330, 217});
    const CharacterPtr behindTheWall = Add({380, 150});
    const CharacterPtr excluded = Add({330, 130});
    const CharacterPtr near = Add({310, 170});
    Stimulus blast(StimulusType::Blast);
    blast.Exclude(excluded->GetBodyId());
    int heard = 0;
    blast.Listeners.emplace_back([&] { ++heard; });
    StimulusSystem::Emit(blast, nullptr, {330, 150, 0});

    EXPECT_TRUE(atTheEdge->state.IsDead() && near->state.IsDead() && near->state.objectVictim);
    EXPECT_FALSE(beyond->state.IsDead() || behindTheWall->state.IsDead() || excluded->state.IsDead());
    EXPECT_EQ(blast.ReactionCount, 2);
    // The listener runs once for each reaction, so it agrees with the count of two.
    EXPECT_EQ(heard, 2);
}

TEST_F(StimulusTest, AStrikeTakesTheFirstThatReactsAheadOrCloseBehind) {
    StartYard();
    Place(Player(), {200, 200});
    // With the player at x 200 facing right, this one is 12 behind and closeBehind is 9 behind,
    // which brackets the reach backwards. The strike-proof visitor is nearest, 5 ahead, and must
    // be passed over without using up the strike.
    const CharacterPtr farBehind = Add({188, 200});
    const CharacterPtr strikeProof = Add({205, 200}, "Dummy", CharacterRole::Visitor);
    const CharacterPtr closeBehind = Add({191, 200});
    const CharacterPtr ahead = Add({218, 200});
    Step(2);
    const auto strike = [] { StimulusSystem::Emit(*Player()->ownStimulus, Player(), Player()->GetHeadPosition()); };
    strike();
    EXPECT_TRUE(closeBehind->state.IsDead());
    EXPECT_FALSE(ahead->state.IsDead());
    strike();
    // Three strikes in all have two victims, so the extra one also shows that farBehind stays out
    // of reach when nobody else is left to take it.
    strike();
    EXPECT_TRUE(ahead->state.IsDead());
    EXPECT_FALSE(farBehind->state.IsDead() || strikeProof->state.IsDead() || Player()->state.IsDead());
    EXPECT_EQ(Session().GetNpcActionScore(), 80);
}

TEST_F(StimulusTest, RolesDecideWhatHarmsAndWhoCounts) {
    StartYard();
    struct Case {
        CharacterRole role;
        bool counted;
        StimulusType type;
        bool reacts;
    };
    using enum CharacterRole;
    using enum StimulusType;
    // Each row gives a role, whether it counts as a target, a stimulus and whether React accepts
    // it. A role that appears in several rows must carry the same counted value in each.
    const Case cases[] = {
        {Crowd, true, Strike, true},           {Responder, false, Strike, false},
        {Responder, false, Shove, false},      {Responder, false, Blast, true},
        {Bodiless, true, Shove, false},        {Bystander, false, Strike, true},
        {Extra, false, Shove, false},          {Bearer, false, Blast, false},
        {Reinforcement, false, Blast, false},  {ArmouredVisitor, false, DisposeAll, false},
        {ArmouredVisitor, false, Snare, true}, {InsulatedVisitor, false, Snare, false},
        {Guard, false, HeavyStrike, false},    {Guard, false, Shove, true},
        {Latecomer, true, Shove, true},
    };
    for (const Case& test : cases) {
        const CharacterPtr character = Add({200, 200}, "Dummy", test.role);
        Step(2);
        EXPECT_EQ(character->params.IsCountedTarget(), test.counted) << NameOf(test.role);
        // A new stimulus for each row, so no reaction count carries over from the row before.
        Stimulus stimulus(test.type);
        EXPECT_EQ(StimulusSystem::React(character, stimulus), test.reacts) << NameOf(test.role) << NameOf(test.type);
    }
}

// A shot or a list can still hold a character that has left the level by the time it lands.
TEST_F(StimulusTest, ACharacterThatHasLeftTheLevelTakesNothing) {
    StartYard();
    for (const StimulusType type : {StimulusType::Shove, StimulusType::Blast, StimulusType::SmokePulse}) {
        const CharacterPtr gone = Add({200, 200});
        Step();
        gone->Despawn();
        Stimulus stimulus(type);
        // The local pointer keeps the despawned character reachable, as a late shot would. Both
        // the answer and the counter are checked, since a refused reaction must not be counted
        // either.
        EXPECT_FALSE(StimulusSystem::React(gone, stimulus)) << NameOf(type);
        EXPECT_EQ(stimulus.ReactionCount, 0) << NameOf(type);
    }
}

TEST_F(StimulusTest, ADisposerTakesOnlyWhoIsBesideThePlayerAndLeavesNoWreck) {
    StartYard();
    const CharacterPtr unit = Add({200, 200});
    Stimulus disposer(StimulusType::Dispose);
    disposer.Exclude(Player()->GetBodyId());
    Place(Player(), {188, 200});
    Step();
    // The unit and the point of emission stay put between the two calls; only the player moves,
    // from 12 to 6 away from the unit. The first call must take nobody, or the second would have
    // no victim.
    EXPECT_FALSE(StimulusSystem::EmitNearPlayer(disposer, {205, 200, 0}));
    Place(Player(), {194, 200});
    EXPECT_TRUE(StimulusSystem::EmitNearPlayer(disposer, {205, 200, 0}));
    Step(90);
    EXPECT_TRUE(unit->state.IsDead() && unit->state.IsHandled());
    EXPECT_FALSE(unit->GetSprite()->Object().ActiveSelf());
}

TEST_F(StimulusTest, AHazardStopsAfterThreeVictimsOrWhenItsTimeIsUp) {
    StartYard();
    Emit(StimulusType::HazardSource, {220, 215});
    for (const Vec2& place : {Vec2(215, 200), Vec2(185, 200), Vec2(200, 215), Vec2(200, 185)}) {
        const CharacterPtr unit = Add(place);
        Step(30);
        // Picks out the fourth place, (200, 185). It is about 36 from the hazard while the second
        // victim died at about 38, so the limit of three spares it, not the distance.
        EXPECT_EQ(unit->state.IsDead(), place.y != 185);
    }
    Emit(StimulusType::HazardSource, {470, 215});
    Step(290);
    const CharacterPtr inTime = Add({465, 200});
    Step(30);
    // Arrives about 320 frames after the hazard, which has had one victim by then. It stands about
    // 38 away, a distance that killed above, so the time limit is what spares it.
    const CharacterPtr late = Add({435, 200});
    Step(30);
    EXPECT_TRUE(inTime->state.IsDead());
    EXPECT_FALSE(late->state.IsDead());
}

TEST_F(StimulusTest, CloudsActUntilTheyThinOutAndGoWithTheLevel) {
    StartYard();
    const CharacterPtr sleeper = Add({450, 240});
    const CharacterPtr smoked = Add({200, 240});
    Emit(StimulusType::SleepCloud, {450, 200});
    Emit(StimulusType::SmokeCloud, {200, 200});
    Step(20);
    EXPECT_THAT(sleeper->state.GetKnockOutTime(), testing::AllOf(testing::Gt(1290), testing::Lt(1500)));
    // The smoke must still work at about 500 frames and be over by about 620.
    Step(480);
    EXPECT_TRUE(smoked->state.IsBlinded() && smoked->state.IsConcealed());
    Step(120);
    EXPECT_FALSE(smoked->state.IsBlinded());

    // A faded cloud is switched off but stays listed, so front() has an element here. The handle
    // is taken before the clearing because it must turn empty once the object is destroyed.
    const Ref<GameObject> cloud = StimulusSystem::GetInstance().LiveEffects.front()->Object;
    EXPECT_FALSE(cloud->ActiveSelf());
    StimulusSystem::ClearEffects();
    Step();
    EXPECT_FALSE(cloud);
}

}  // namespace
