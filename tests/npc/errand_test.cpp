/*
 * Sends characters on whole errands in the yard level and checks what shows from outside: where
 * they stand, which tree they run and which achievements were completed. A test starts the yard,
 * adds a character with the behaviour tree in question, then steps until a condition holds or a
 * frame limit runs out, so a stalled errand fails instead of hanging. Achievement names arrive
 * through a callback, so listening has to begin before the frames that may complete one.
 */
#include "characters/actions/character_actions.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "input/touch/touch_input_state.h"
#include "npc/yard_test.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/services/achievement_service.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The trees that are not part of the alarm.
class ErrandTest : public YardTest {
protected:
    // The kerb is both the starting point and the spawner, so a character that goes back to where
    // it came from ends near (240, 60).
    static CharacterPtr AddFromStreet(std::string_view tree, CharacterRole role) {
        const Ref<GameObject> kerb = GameObject::Create("Kerb");
        kerb->SetPosition({240, 60, 0});
        CharacterPtr character = Add(kerb->Position(), tree, role);
        character->spawner = kerb;
        return character;
    }
    // The callback holds the fixture and appends names in order of completion, repeats included,
    // so an ElementsAre check also fails when an achievement is reported twice.
    void ListenForAchievements() {
        Service<AchievementService>().completed.Add([this](std::string_view name) { earned.emplace_back(name); });
    }

    std::vector<std::string> earned;
};

TEST_F(ErrandTest, AVisitorLooksRoundAndLeaves) {
    StartYard();
    const CharacterPtr visitor = AddFromStreet("Visitor", CharacterRole::Visitor);
    // The visitor starts at y 60. Passing 130 proves that it went in first; otherwise one that
    // never moved could pass the distance check below.
    ASSERT_TRUE(StepUntil([&] { return visitor->GetPosition().y > 130; }, 900));
    Vec2 lastPlace;
    while (!visitor->IsDespawned() && Session().levelTime < 90) {
        // Read before the step, so after the despawn it still holds a place where the visitor was
        // present. The time limit ends the loop for a visitor that stays, and the next check then
        // fails.
        lastPlace = visitor->GetPosition();
        Step();
    }
    EXPECT_TRUE(visitor->IsDespawned());
    EXPECT_LT(FlatDistance(lastPlace, {240, 60}), 15);
}

TEST_F(ErrandTest, AWelderSeesToEveryTaggedObjectAndLeaves) {
    StartYard();
    UsableObjectFactory& factory = UsableObjectFactory::GetInstance();
    // A passage blown away after it was used is no longer there to seal.
    const Ref<UsableObject> gone = GameObject::Create("Hatch")->AddComponent<UsableObject>();
    factory.AddTagged(gone);
    gone->Object().Destroy();
    Step();
    for (const float x : {200.0F, 450.0F}) {
        const Ref<UsableObject> hatch = GameObject::Create("Hatch")->AddComponent<UsableObject>();
        hatch->Object().SetPosition({x, 200, 0});
        factory.AddTagged(hatch);
    }
    const CharacterPtr welder = AddFromStreet("Welder", CharacterRole::Reinforcement);
    ASSERT_TRUE(StepUntil([&] { return factory.GetTaggedList().empty(); }, 1200));
    // The hatch at x 200 is both tagged first and nearer to the kerb (about 146 against 252), so
    // the round should end at x 450.
    EXPECT_LT(FlatDistance(welder->GetPosition(), {450, 200}), 10);
    EXPECT_TRUE(StepUntil([&] { return welder->IsDespawned(); }, 1200));
}

TEST_F(ErrandTest, TheTouchTreeWalksThePlayerToTheMarkerAndGivesTheControlsBack) {
    StartYard();
    ItemRegistry::SpawnItem({.position = {200, 200, 0}, .name = "TapMarker", .blocked = true});
    Character::SwitchTree(Player()->brain, LoadTree("PlayerTouch"));
    Step(60);
    EXPECT_TRUE(TouchInputState::IsWalking());
    // The marker is about 187 from the start at (60, 76), so less than 90 after 60 frames means a
    // walk under way, not a jump.
    EXPECT_LT(FlatDistance(Player()->GetPosition(), {60, 76}), 90);
    ASSERT_TRUE(StepUntil([] { return Session().inputEnabled; }, 600));
    EXPECT_LT(FlatDistance(Player()->GetPosition(), {200, 200}), 6);
    EXPECT_FALSE(TouchInputState::IsWalking());
}

TEST_F(ErrandTest, TheTinkererPutsItsToolDownAndMissesItOnceItIsTaken) {
    StartYard();
    const CharacterPtr tinkerer = Add({200, 200}, "Tinkerer");
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Session().droppedObject); }, 1800));
    Place(Player(), Session().droppedObject->Object().Position());
    Play("wait 15\nkey Space\nwait 30");
    EXPECT_TRUE(Player()->GetActions().Has(ActionKind::Mallet));
    EXPECT_EQ(TreeOf(tinkerer), "MissTool");
    EXPECT_TRUE(StepUntil([&] { return TreeOf(tinkerer) == "Base"; }, 600));
}

TEST_F(ErrandTest, TheUpdatersPatientsWakeUpAndCanBeReprogrammed) {
    StartYard("{spots: {spot: [[240, 200]]}}");
    Add({240, 200}, "Updater", CharacterRole::Bystander);
    const CharacterPtr patient = Add({280, 200}, "Stationary");
    ASSERT_TRUE(StepUntil([&] { return patient->state.IsKnockedOut(); }, 900));
    // The knock-out has to be awaited first, because the patient starts awake and this condition
    // would hold at once.
    ASSERT_TRUE(StepUntil([&] { return !patient->state.IsKnockedOut(); }, 1000));

    Player()->GetActions().AddAndShow(ActionKind::Reprogram);
    Place(Player(), Vec2(patient->GetPosition()) + Vec2(0, -9));
    Play("key F\nwait 10");
    EXPECT_EQ(TreeOf(patient), "Converted");
}

TEST_F(ErrandTest, ATouristWithNobodyNearNeverPhotographsWhereItAlreadyStands) {
    StartYard();
    // Out of reach of the player and the dummy, so that the only one close by is the tourist itself.
    const CharacterPtr tourist = Add({330, 40}, "Tourist", CharacterRole::Tourist);
    const auto photographing = [&] { return tourist->IsPlaying(CharacterAnimation::Cheer); };
    Vec2 lastPlace = tourist->GetPosition();
    for (int photo = 0; photo < 6; ++photo) {
        ASSERT_TRUE(StepUntil(photographing, 3600));
        EXPECT_GT(FlatDistance(tourist->GetPosition(), lastPlace), 30) << "photograph " << photo;
        lastPlace = tourist->GetPosition();
        // Waits for the animation to end. Otherwise the next round would find the same photograph
        // still showing and measure a distance of about 0.
        ASSERT_TRUE(StepUntil([&] { return !photographing(); }, 600));
    }
}

TEST_F(ErrandTest, OnlyAListenerWhoStaysHearsThePerformerOut) {
    StartYard("{spots: {spot: [[240, 200]]}}");
    ListenForAchievements();
    const CharacterPtr busker = Add({240, 200}, "Performer");
    const auto takesABow = [&] { return busker->IsPlaying(CharacterAnimation::Cheer); };
    ASSERT_TRUE(StepUntil(takesABow, 1200));
    EXPECT_THAT(earned, IsEmpty());
    Place(Player(), {200, 200});
    Play("wait 120\nkey Right 5");
    ASSERT_TRUE(StepUntil(takesABow, 1500));
    EXPECT_THAT(earned, ElementsAre("encore"));
}

TEST_F(ErrandTest, AnOilBreakHasToBeUnbroken) {
    StartYard();
    ListenForAchievements();
    // The key press splits some 4000 idle frames into two runs of 2000. The 800 frames that follow
    // bring the second run to about 2800, which is enough, although the larger sum of the two runs
    // was not.
    Play("wait 2000\nkey Right 5\nwait 2000");
    EXPECT_THAT(earned, IsEmpty());
    Step(800);
    EXPECT_THAT(earned, ElementsAre("oil_break"));
}

TEST_F(ErrandTest, FiveUnitsTalkingAboutTheirHobbiesEarnTheFieldNotes) {
    StartYard();
    ListenForAchievements();
    for (int i = 0; i < 5; ++i) {
        // Checked before each unit is added, so an award after one to four talks fails here and
        // only the fifth may bring it.
        EXPECT_THAT(earned, IsEmpty());
        const CharacterPtr unit = Add({110, 76});
        unit->state.interactionMark = false;
        Play("key Q 105\nwait 240");
        CharacterRegistry::UnlinkCharacter(unit);
    }
    EXPECT_THAT(earned, ElementsAre("field_notes"));
}

}  // namespace
