/*
 * Checks what usable objects have in common: timers, use sounds, required actions, reach, the
 * factory's lists and the scans for characters. The protected parts are called through Probe, a
 * bare component on an empty object, while other tests place prefabs through the factory. Each
 * test gets a fresh arena, and most place things at offsets from kMiddle, where the player is in
 * reach. Time passes only when a test steps, presses a key or scans.
 */
#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "npc/brain/npc_brain.h"
#include "npc/stimuli/stimulus.h"
#include "session/level_session.h"
#include "support/arena_test.h"

namespace {

/// Opens up what the base offers to its kinds.
class Probe final : public UsableObject {
public:
    using UsableObject::CrushScan, UsableObject::EmitForPlayer, UsableObject::excludedBodyIds, UsableObject::killCount,
        UsableObject::onBodyAbsent, UsableObject::onBodyNear, UsableObject::onLivingNear, UsableObject::PlayUseSound,
        UsableObject::ScanForBodies, UsableObject::ScanForLiving, UsableObject::Schedule, UsableObject::SetStimulus,
        UsableObject::useSounds;
};

class UsableObjectTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StartArena();
    }

    // Puts the probe together by hand, without a prefab or the factory. Init is given the object
    // that the component sits on before that object is moved into place.
    static Ref<Probe> AddProbe(Vec2 point) {
        const Ref<GameObject> object = GameObject::Create("Probe");
        const Ref<Probe> probe = object->AddComponent<Probe>();
        probe->Init(*object);
        object->SetPosition(Vec3(point, 0));
        return probe;
    }

    static UsableObjectFactory& Factory() { return UsableObjectFactory::GetInstance(); }
};

TEST_F(UsableObjectTest, TimersStandStillInAPause) {
    int fired = 0;
    AddProbe(kMiddle)->Schedule(
        30, [&] { ++fired; }, Repeat::Yes);
    Press(Key::Escape);
    // Long enough for six firings of a 30-frame timer, had it been running.
    Step(200);
    ASSERT_TRUE(LevelSession::Instance().paused);
    EXPECT_EQ(fired, 0);

    Press(Key::Escape);
    ASSERT_TRUE(StepUntil([] { return !LevelSession::Instance().paused; }, 100));
    // Sixty frames hold two periods of 30. The count comes out at exactly two only if the pause
    // added nothing to the timer.
    Step(60);
    EXPECT_EQ(fired, 2);
}

TEST_F(UsableObjectTest, TheUseSoundOutlivesTheObject) {
    const Ref<Probe> probe = AddProbe(kMiddle);
    probe->useSounds = sounds::kSound061;
    probe->PlayUseSound();
    probe->levelObject->Destroy();
    // Lets the destruction go through, so that the sound is looked for when its object is gone.
    Step(2);
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(sounds::kSound061));
}

TEST_F(UsableObjectTest, ARequiredActionMustBeHeldAndIsSpent) {
    const Ref<UsableObject> urn = Factory().Spawn({.prefabName = "oil_urn",
                                                   .type = ObjectType::InstantLethalTrap,
                                                   .requiredAction = ActionKind::Overclock,
                                                   .position = kMiddle + Vec2(0, 8)});
    Step(120);
    // Overclock is not held yet, so this press must leave the urn as it was.
    Press(Key::Space);
    EXPECT_TRUE(urn->IsUsable());

    Player()->GetActions().AddAndShow(ActionKind::Overclock);
    Step();
    Press(Key::Space);
    EXPECT_TRUE(urn->IsUsedUp());
    // Being used up bars a further use, while the question about the required action is answered
    // separately and still says yes.
    EXPECT_FALSE(urn->CanUseNow());
    EXPECT_TRUE(urn->CanPerformRequiredAction());
}

TEST_F(UsableObjectTest, TheFirstObjectInReachWinsAndAWallHidesAllButTheNearest) {
    // The boiler is 18 away and the urn only 8, but the boiler was added first. With both in plain
    // sight that order decides, not the distance.
    const Ref<UsableObject> first = AddObject("boiler", ObjectType::EffectPointBlast, kMiddle + Vec2(18, 0));
    const Ref<UsableObject> nearer = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
    Scan();
    EXPECT_TRUE(first->highlighted);
    EXPECT_FALSE(nearer->highlighted);

    // Covers x from 7 to 9 right of the middle, between the player and the boiler at 18.
    const Ref<GameObject> wall = Spawn("{layer: 11, BoxCollider: {size: [2, 30]}}");
    wall->SetPosition(Vec3(kMiddle + Vec2(8, 0), 0));
    // A second wall, from 0.5 to 1.5 above the middle, cuts off the urn at 8 as well. The urn is
    // still offered, because the nearest object is exempt from the wall check.
    Spawn("{layer: 11, BoxCollider: {size: [30, 1]}}")->SetPosition(Vec3(kMiddle + Vec2(0, 1), 0));
    Scan();
    EXPECT_FALSE(first->highlighted);
    EXPECT_TRUE(nearer->highlighted);
}

TEST_F(UsableObjectTest, TheFactoryForgetsWhatItRemovesAndReportsBadRequests) {
    const Ref<UsableObject> press = AddObject("press", ObjectType::AnimatedStrikeTrap);
    EXPECT_TRUE(Factory().AddTagged(press));
    EXPECT_FALSE(Factory().AddTagged(press));
    EXPECT_EQ(Factory().FindByTypeId(ObjectType::AnimatedStrikeTrap), press);

    // The press is removed twice, first through the factory's own tag entry and then through the
    // test's reference. The second call must do no harm.
    Factory().Remove(Factory().GetTaggedList().front());
    Factory().Remove(press);
    EXPECT_TRUE(Factory().GetAll().empty());
    // The list is empty at once, but the object itself goes only with the next frame, and the
    // references to it turn empty then.
    Step();
    EXPECT_FALSE(press);
    EXPECT_THAT(Factory().GetTaggedList(), testing::ElementsAre(nullptr)) << "the tag outlives the object, empty";

    AddObject("founder_bust", ObjectType::StaticProp);
    // Asked twice, so that a list which grew with each call would show.
    for (int call = 0; call < 2; ++call) EXPECT_EQ(Factory().GetAll().size(), 1);
    EXPECT_FALSE(Factory().FindByTypeId(ObjectType::StaticProp)) << "scenery is listed, but never found";

    // A type that cannot be made and a prefab that does not exist both give an empty reference,
    // which callers have to check.
    EXPECT_FALSE(AddObject("press", static_cast<ObjectType>(45)));
    EXPECT_FALSE(AddObject("no_such_machine", ObjectType::MarkingTrap));
    EXPECT_TRUE(TakeErrors().empty()) << "only a line in the log";
}

TEST_F(UsableObjectTest, CrushingKillsUnitsButOnlyKnocksThePlayerOut) {
    const Ref<Probe> crusher = AddProbe(kMiddle);
    // The two units bracket the crusher's reach: 15 away is hit and 30 away is not.
    const CharacterPtr under = AddUnit(kMiddle + Vec2(15, 0));
    const CharacterPtr clear = AddUnit(kMiddle + Vec2(30, 0));
    crusher->CrushScan();
    // The second scan meets the same wreck and the player already on the floor. A killCount of 1
    // shows that neither the repeat nor the knockout is counted.
    crusher->CrushScan();

    EXPECT_TRUE(under->state.IsDead() && under->state.objectVictim && under->state.IsHandled());
    EXPECT_FALSE(clear->state.IsDead());
    EXPECT_TRUE(Player()->state.IsKnockedOut() && !Player()->state.IsDead());
    EXPECT_EQ(crusher->killCount, 1);
}

TEST_F(UsableObjectTest, PresenceScansTellWrecksFromTheLivingAndOverlookTheExcluded) {
    const Ref<Probe> sensor = AddProbe(kMiddle);
    std::string heard;
    sensor->onBodyNear.Add([&] { heard += "wreck "; });
    sensor->onBodyAbsent.Add([&] { heard += "none "; });
    sensor->onLivingNear.Add([&] { heard += "living "; });
    // Bodies are scanned before the living, which fixes the order of the words. The exchange
    // empties `heard`, so each call reports only its own scan.
    const auto scan = [&] {
        sensor->ScanForBodies();
        sensor->ScanForLiving();
        return std::exchange(heard, {});
    };

    // Only the player is near: no wreck, but someone living.
    EXPECT_EQ(scan(), "none living ");
    // With the player excluded the living scan has nobody left and stays silent.
    sensor->excludedBodyIds.push_back(Player()->GetBodyId());
    EXPECT_EQ(scan(), "none ");
    CharacterRegistry::KillCharacter(AddUnit(kMiddle + Vec2(40, 0)));
    EXPECT_EQ(scan(), "wreck ");
}

TEST_F(UsableObjectTest, SelectingKeepsTheLastFreeCharactersInRange) {
    const CharacterList units{AddUnit(kMiddle + Vec2(10, 20)), AddUnit(kMiddle + Vec2(20, 20)),
                              AddUnit(kMiddle + Vec2(-10, 20)), AddUnit(kMiddle + Vec2(-20, 20)),
                              AddUnit(kMiddle + Vec2(90, 0))};
    // Knocked out, this unit is not free to be selected, though it is in range.
    units[3]->brain->KnockOutFor(500);
    // The first three units are about 22, 28 and 22 away and free, the fourth is down, and the
    // fifth is 90 away, beyond the range of 50. With a limit of 2 the last two of the three are
    // kept, so the first one drops out.
    UsableObject::SelectCharacters(*AddProbe(kMiddle), NpcTreeId::Search, 50, std::nullopt, 2);

    std::vector<bool> scared;
    for (const CharacterPtr& unit : units) scared.push_back(unit->state.IsAgitated());
    EXPECT_THAT(scared, testing::ElementsAre(false, true, true, false, false));
}

TEST_F(UsableObjectTest, ADisposerThatCannotReachTheCarriedCharacterStaysUsable) {
    const CharacterPtr load = AddUnit(kMiddle + Vec2(6, 0));
    // Long enough to keep the unit down while it is picked up and carried.
    load->brain->KnockOutFor(1000);
    Step(60);
    Press(Key::R);
    ASSERT_TRUE(StepUntil([] { return Player()->state.GetLinkedCharacter() != nullptr; }, 100));

    const Ref<Probe> disposer = AddProbe(kMiddle + Vec2(60, 0));
    disposer->SetStimulus(StimulusType::Dispose);
    // The disposer is 60 from the player, too far to take the load. After such a failed use it
    // must be open to another try, not spent.
    disposer->Use();
    EXPECT_FALSE(disposer->EmitForPlayer());
    EXPECT_TRUE(disposer->IsUsable());
}

}  // namespace
