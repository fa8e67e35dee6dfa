/*
 * Plays machines that the player uses or walks up to: disposers, passages, doors, a conveyor, a
 * bell, lures, spawners and pickups. The disposers run as parameterised suites, one machine to a
 * test, while the other tests start either the plain arena or the house from StartHouse. A test
 * sets its machine off with a key or a direct Use, steps a number of frames, and then reads
 * behaviour trees, sprites, positions or counts. Many of those numbers sit just before and just
 * after a moment in a machine's sequence, so a change of timing shows up here.
 */
#include <fmt/core.h>

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/action_entry.h"
#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "npc/brain/npc_brain.h"
#include "objects/kinds/automatic_doors.h"
#include "platform/physics/collider.h"
#include "platform/render/scene_composer.h"
#include "platform/render/sprite.h"
#include "session/level_session.h"
#include "session/objectives/objective_manager.h"
#include "session/profile/save_manager.h"
#include "support/object_case.h"
#include "ui/hud/action_bar.h"
#include "ui/hud/speech_bubble.h"

using Type = ObjectType;

namespace {

struct Machine {
    std::string prefab;
    Type type;
};

// GoogleTest finds this by the namespace of Machine and builds the test names from it. A prefab
// may therefore appear only once in a suite and must consist of letters, digits and underscores.
void PrintTo(const Machine& machine, std::ostream* out) {
    *out << machine.prefab;
}

// The tree a unit is running stands for what it is doing. The character must have a brain with a
// tree, as nothing on the way is checked for null.
std::string TreeOf(const CharacterPtr& character) {
    return character->brain->behavior->Tree()->Name();
}

}  // namespace

// Each test gets an arena with one machine 8 above the middle, within the player's reach.
class DisposerTest : public ArenaTest, public testing::WithParamInterface<Machine> {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StartArena();
        disposer = AddObject(GetParam().prefab, GetParam().type, kMiddle + Vec2(0, 8));
    }
    // Holds for the machines listed for DisposerTest. The longer list of WreckDisposalTest has a
    // reusable kind that this does not cover.
    static bool IsReusable() { return GetParam().type == Type::RearmingBodyDisposer; }
    // A body that a machine has taken is still a valid character. Only the object of its sprite is
    // switched off.
    static bool IsVisible(const CharacterPtr& unit) { return unit->GetSprite()->Object().ActiveSelf(); }

    Ref<UsableObject> disposer;
};

INSTANTIATE_TEST_SUITE_P(, DisposerTest,
                         testing::Values(Machine{"furnace", Type::RearmingBodyDisposer},
                                         Machine{"shredder", Type::RearmingBodyDisposer},
                                         Machine{"wood_chipper", Type::CapturingBodyDisposer},
                                         Machine{"tumble_dryer", Type::TalkingBodyDisposer},
                                         Machine{"claw_machine", Type::ObjectiveBodyDisposer},
                                         Machine{"blast_freezer", Type::WideBodyDisposer}),
                         testing::PrintToStringParamName());

TEST_P(DisposerTest, WaitsForAVolunteerThenTakesWhoeverStandsBesideThePlayer) {
    const CharacterPtr onlooker = AddUnit(kMiddle + Vec2(-36, 0));
    const CharacterPtr farOnlooker = AddUnit(kMiddle + Vec2(56, 0));
    // The nearest other unit is 36 away, too far to be taken, so the player only speaks and the
    // machine is not spent.
    UseNearest();
    EXPECT_TRUE(Player()->GetSpeechBubble()->IsShowing());
    ASSERT_TRUE(disposer->IsUsable());

    // At 9 this unit stands right beside the player, unlike the two onlookers.
    const CharacterPtr victim = AddUnit(kMiddle + Vec2(9, 0));
    UseNearest();
    EXPECT_TRUE(victim->state.IsDead());
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(sounds::kSound080));
    EXPECT_EQ(LevelSession::Instance().GetObjectScore(), 23);
    // The body is still seen 15 frames after the use and gone 5 frames later, so it vanishes
    // between frames 15 and 20.
    Step(15);
    EXPECT_TRUE(IsVisible(victim));
    const bool entertains = GetParam().type == Type::ObjectiveBodyDisposer;
    // The claw machine draws both onlookers. The reusable machines disturb nobody, and the
    // remaining ones send only the onlooker at 36 searching, not the one at 56.
    EXPECT_EQ(TreeOf(onlooker), entertains ? "Gawk" : IsReusable() ? "PlayerIdle" : "Search");
    EXPECT_EQ(TreeOf(farOnlooker), entertains ? "Gawk" : "PlayerIdle");
    Step(5);
    EXPECT_FALSE(IsVisible(victim));

    // This makes 115 frames since the use, when every machine is still busy or spent. After 60
    // more, at 175, the reusable ones must be ready again.
    Step(95);
    EXPECT_FALSE(disposer->IsUsable());
    Step(60);
    EXPECT_EQ(disposer->IsUsable(), IsReusable());
    EXPECT_EQ(Shows(disposer, "Used"), !IsReusable());
    // Spent, it shows nothing of its work: no running look and no capture.
    if (!IsReusable()) {
        EXPECT_FALSE(Shows(disposer, "Active") || Shows(disposer, "Sequence"));
    }
    EXPECT_FALSE(Player()->state.IsDead());
}

/// Every machine that takes a body, whatever it does about the living.
class WreckDisposalTest : public DisposerTest {
protected:
    /// The player picks up a wreck that lies below the machine, out of its reach.
    CharacterPtr PickUpAWreck() {
        if (GetParam().type == Type::SwallowTrap) disposer->Use();
        // At 40 below the middle the player is 48 from the machine, so the wreck is picked up and
        // not disposed of.
        Place(Player(), kMiddle + Vec2(0, -40));
        const CharacterPtr wreck = AddUnit(kMiddle + Vec2(9, -40));
        CharacterRegistry::KillCharacter(wreck);
        Step(60);
        Hold(Key::R, 2);
        Step(60);
        return wreck;
    }

    /// Walks up with the wreck until the machine is in reach.
    bool WalkIntoReach() {
        // The key stays down across frames until the machine is highlighted. It is released even
        // when the limit runs out, so that no walking is left over for the steps that follow.
        Input::Push(KeyEvent{Key::W, true});
        const bool reached = StepUntil([&] { return disposer->highlighted; }, 200);
        Input::Push(KeyEvent{Key::W, false});
        return reached;
    }
};

// The six disposers again, and six more kinds that also take a wreck. The tests of DisposerTest do
// not run for this fixture, so the added kinds are held only to the wreck tests.
INSTANTIATE_TEST_SUITE_P(
    , WreckDisposalTest,
    testing::Values(Machine{"furnace", Type::RearmingBodyDisposer}, Machine{"shredder", Type::RearmingBodyDisposer},
                    Machine{"wood_chipper", Type::CapturingBodyDisposer},
                    Machine{"tumble_dryer", Type::TalkingBodyDisposer},
                    Machine{"claw_machine", Type::ObjectiveBodyDisposer},
                    Machine{"blast_freezer", Type::WideBodyDisposer}, Machine{"slag_pot", Type::BodyDisposal},
                    Machine{"parcel_wrapper", Type::WatchedBodyDisposal}, Machine{"compost_heap", Type::SwallowTrap},
                    Machine{"vacuum_packer", Type::ReusableCloseKill}, Machine{"waffle_iron", Type::CloseKill},
                    Machine{"reviewer", Type::HazardController}),
    testing::PrintToStringParamName());

TEST_P(WreckDisposalTest, TakesACarriedWreckForGoodFromTheEdgeOfItsReach) {
    const CharacterPtr wreck = PickUpAWreck();
    ASSERT_EQ(Player()->state.GetLinkedCharacter(), wreck);
    ASSERT_TRUE(WalkIntoReach());

    // The same key picks wrecks up and hands them over. Holding it for 120 frames, well past the
    // disposal, shows that the player does not lift the wreck out again.
    Hold(Key::R, 120);
    EXPECT_FALSE(IsVisible(wreck));
    EXPECT_FALSE(Player()->state.GetLinkedCharacter()) << "picked up again";
    EXPECT_TRUE(wreck->state.IsHandled());
    EXPECT_TRUE(LevelSession::Instance().inputEnabled);
}

TEST_P(WreckDisposalTest, AWreckSeenOnItsWayInIsNotSentForOnceItIsGone) {
    const CharacterPtr wreck = PickUpAWreck();
    ASSERT_EQ(Player()->state.GetLinkedCharacter(), wreck);
    const CharacterPtr witness = AddUnit(kMiddle + Vec2(-40, 0));
    witness->state.SetOnRoute(true);
    witness->brain->FaceTowards(wreck);
    ASSERT_TRUE(WalkIntoReach());
    // The witness must have seen the wreck before it goes in, or the last check would pass for a
    // wreck that nobody had found.
    ASSERT_TRUE(wreck->state.IsDiscovered());

    Hold(Key::R, 1);
    Step(120);
    EXPECT_FALSE(IsVisible(wreck));
    EXPECT_FALSE(LevelSession::Instance().IsDiscoveredBody(wreck)) << "Haulers would be sent for it";
}

// No level is started during set-up, so a test begins with StartHouse or StartArena.
class UtilityMachineTest : public ArenaTest {
protected:
    /// Two rooms above one another and a third beside them, with no doors, and the level's own `objects`.
    void StartHouse(std::string_view objects, std::string_view yardId = "Area9") {
        // The text goes through fmt, so braces that belong to the level are doubled. The two
        // single pairs take the yard's id and the objects, in that order.
        SetContent("levels/canteen", fmt::format(R"(
mood: bright
facade: brick
rooms:
  yard: {{rect: [400, 40, 600, 200], floor: pavement, id: {}}}
  south: {{rect: [80, 80, 200, 160], floor: planks, wall: plaster}}
  north: {{rect: [80, 192, 200, 280], floor: planks, wall: plaster}}
  east: {{rect: [208, 80, 320, 160], floor: planks, wall: plaster}}
objects: {}
spots: {{spot: [300, 140]}}
cast:
  player: [140, 120]
  crowd: {{at: [300, 100], count: 1, tree: Dummy}}
  welders: [100, 100]
  stowaways: {{kind: crowd, name: Stowaways, at: [580, 180], tree: Dummy, later: true}}
)",
                                                 yardId, objects));
        // Ends that lead far off, each of them its own prefab.
        SetContent("prefabs/objects/linked", R"(
prefabs:
  manhole_1: {extends: objects/manhole, children: {ExitB: {at: [400, -27]}}}
  manhole_2: {extends: objects/manhole, children: {ExitB: {at: [-400, 13]}}}
  chute_1: {extends: objects/chute, children: {ExitB: {at: [0, 113]}}}
  chute_2: {extends: objects/chute, children: {ExitB: {at: [0, -127]}}}
  lift_1: {extends: objects/service_lift, children: {ExitB: {at: [80, -7]}}}
  lift_2: {extends: objects/service_lift, children: {ExitB: {at: [-80, -7]}}}
)");
        // All content has to be in place by now, since the objects of the house may name the
        // linked prefabs.
        StartLevel(level_ids::kFirst);
    }
    /// Walks that way until something is in reach, uses it, and tells where the player comes out.
    Vec2 Through(Key direction) {
        // The walk starts from wherever the last trip ended, so consecutive calls form one route.
        // Input must be enabled again by the end of a trip.
        Hold(direction, 90);
        UseNearest();
        Step(100);
        EXPECT_TRUE(LevelSession::Instance().inputEnabled);
        return Player()->GetPosition();
    }
    // The first entry stands for what is held, so the player must hold an action.
    static ActionKind HeldAction() { return Player()->GetActions().GetEntries().at(0)->GetId(); }
};

TEST_F(UtilityMachineTest, WallPassagesAreReachedFromEitherSide) {
    // The vent lies between the south room, which ends at y 160, and the north room, which begins
    // at 192. The hatch lies between the south room's edge at x 200 and the east room's at 208.
    StartHouse("{vent: [140, 160], service_hatch: [204, 152]}");
    EXPECT_EQ(Through(Key::W), Vec2(140, 200));
    EXPECT_EQ(Through(Key::S), Vec2(140, 152));
    EXPECT_EQ(Through(Key::D), Vec2(218, 152));
    EXPECT_EQ(Through(Key::A), Vec2(190, 152));
}

TEST_F(UtilityMachineTest, LinkedEndsLeadToOneAnotherAndRestAfterEachTrip) {
    StartHouse(R"({manhole: [{at: [100, 120], prefab: linked/manhole_1}, {at: [500, 100], prefab: linked/manhole_2}],
                   chute: [{at: [140, 150], prefab: linked/chute_1}, {at: [140, 270], prefab: linked/chute_2}],
                   service_lift: [{at: [180, 150], prefab: linked/lift_1}, {at: [260, 150], prefab: linked/lift_2}]})");
    // Each exit is the machine's place plus its ExitB offset. The first manhole leads from [100,
    // 120] by [400, -27] to [500, 93], and its twin from [500, 100] by [-400, 13] back to [100,
    // 113]. The chutes and lifts are paired in the same way.
    const std::pair<Vec2, Vec2> trips[] = {{{100, 113}, {500, 93}}, {{140, 143}, {140, 263}}, {{180, 143}, {260, 143}}};
    for (const auto& [here, there] : trips) {
        Place(Player(), here);
        Scan();
        const auto trip = [&] {
            Press(Key::Space);
            Step(38);
            return Vec2(Player()->GetPosition());
        };
        EXPECT_EQ(trip(), there);
        // Back at the end just used, the next press does nothing, as that end is resting. The 38
        // frames of the failed trip are enough to finish the rest, so the third press works.
        Place(Player(), here);
        Scan();
        EXPECT_EQ(trip(), here) << "resting";
        Scan();
        EXPECT_EQ(trip(), there);
        // The player now stands at the twin, which has not been used yet and so takes the player
        // back without a wait.
        Scan();
        EXPECT_EQ(trip(), here) << "by the twin";
    }
}

TEST_F(UtilityMachineTest, OnlyNoisyAndAlarmedPassagesBringAWelderAfterAHuntedPlayer) {
    StartHouse(
        "{vent: [140, 160], manhole: {at: [100, 120], prefab: linked/manhole_1}, "
        "chute: {at: [140, 150], prefab: linked/chute_1}}");
    UsableObjectFactory& factory = UsableObjectFactory::GetInstance();
    AddUnit({580, 60}, CharacterRole::Responder);
    // Makes the player the one who is hunted. The welders are to follow only then.
    LevelSession::SetAlertSource(Player());
    // The counts add up over the rounds: the plain passage is not tagged, the alarmed one makes
    // one entry and the noisy one makes two.
    for (const auto& [type, tagged] :
         {std::pair{Type::Passage, 0}, {Type::AlarmedPassage, 1}, {Type::NoisyPassage, 2}}) {
        factory.FindByTypeId(type)->Use();
        EXPECT_EQ(std::ssize(factory.GetTaggedList()), tagged);
    }
    const Ref<UsableObject> manhole = factory.FindByTypeId(Type::AlarmedPassage);
    EXPECT_TRUE(StepUntil([&] { return !manhole->IsUsable(); }, 600));
}

TEST_F(UtilityMachineTest, DoorsOpenForTheLivingUnlessHeld) {
    StartArena();
    for (const Machine& kind : {Machine{"sliding_door", Type::SlidingDoor},
                                {"strip_curtain", Type::AutomaticDoor},
                                {"side_door", Type::AutomaticDoor}}) {
        SCOPED_TRACE(kind.prefab);
        const Vec2 doorway{100, 100};
        // Both types are doors that react to presence, so one set of checks serves all three
        // prefabs.
        const auto door = AddObject(kind.prefab, kind.type, doorway).As<PresenceDoor>();
        const auto isShut = [&] {
            const Ref<GameObject> panel = door->levelObject->FindChild("Idle");
            // An open door may hide its panel or move it aside. It counts as shut only when the
            // panel is both shown and at its own origin.
            const bool looksShut = panel->ActiveSelf() && Vec2(panel->LocalPosition()) == Vec2();
            // Each look at the door also checks that the collider agrees with the picture, so no
            // open door blocks and no shut one lets through.
            EXPECT_EQ(door->levelObject->GetComponent<BoxCollider>()->Enabled(), looksShut);
            return looksShut;
        };
        const CharacterPtr unit = AddUnit(doorway - Vec2(0, 10));
        Step(60);
        EXPECT_FALSE(isShut());
        // The unit has not left, so it is the hold alone that shuts the door, and releasing it
        // must open the door again.
        door->SetHeld(true);
        Step(60);
        EXPECT_TRUE(isShut());
        EXPECT_EQ(door->levelObject->Layer(), layers::kWalls);
        door->SetHeld(false);
        Step(60);
        EXPECT_FALSE(isShut());
        // A wreck in the same place does not keep the door open.
        CharacterRegistry::KillCharacter(unit);
        Step(60);
        EXPECT_TRUE(isShut());
        // Clears the doorway for the next kind, which is placed at the same point.
        UsableObjectFactory::GetInstance().Remove(door);
    }
}

TEST_F(UtilityMachineTest, TheConveyorCarriesOnlyThoseInItsRoom) {
    // The yard gets the id Conveyor, which ties the room to the machine.
    StartHouse("{conveyor: [500, 100]}", "Conveyor");
    const CharacterPtr rider = AddUnit({450, 100});
    Step(60);
    // From 450 to 468 in 60 frames makes 0.3 a frame. The player in the south room stays at 140.
    EXPECT_NEAR(rider->GetPosition().x, 468, 0.01);
    EXPECT_EQ(Player()->GetPosition().x, 140);
}

TEST_F(UtilityMachineTest, TheBellMovesOnThoseInNoRoomAsOftenAsItIsRung) {
    // With the id None, standing in the yard counts as being in no room.
    StartHouse("{departure_bell: [140, 128]}", "None");
    const CharacterPtr indoors = AddUnit({100, 140});
    for (const float x : {450.0F, 550.0F}) {
        // The second unit is added after the first ring, so only a second working ring can send it
        // away.
        const CharacterPtr outdoors = AddUnit({x, 100});
        UseNearest();
        EXPECT_TRUE(StepUntil([&] { return TreeOf(outdoors) == "Vacate"; }, 120));
    }
    EXPECT_EQ(TreeOf(indoors), "PlayerIdle");
}

TEST_F(UtilityMachineTest, TheMeteoriteScaresEachUnitOnceAndCoolsDown) {
    StartArena();
    // Measured from the meteorite, 12 above the middle, this unit is about 32 away and the other
    // about 51. The reach ends between the two.
    const CharacterPtr near = AddUnit(kMiddle + Vec2(30, 0));
    const CharacterPtr far = AddUnit(kMiddle + Vec2(-50, 0));
    const Ref<UsableObject> meteorite = AddObject("meteorite", Type::CrowdAttractor, kMiddle + Vec2(0, 12));
    Step(11);
    EXPECT_EQ(TreeOf(near), "Search");
    const int meter = near->state.GetMeter();
    Step(10);
    // Another scare would push the meter up, so over these frames it may only stay or fall.
    EXPECT_LE(near->state.GetMeter(), meter);
    EXPECT_EQ(TreeOf(far), "PlayerIdle");
    // Brings the total to 1201 frames since the meteorite was placed, by which time it must be
    // spent.
    Step(1180);
    EXPECT_TRUE(Shows(meteorite, "Used"));
}

TEST_F(UtilityMachineTest, TheTannoyBringsTheAstronomersToTheCamera) {
    StartHouse("{group_camera: [440, 100], tannoy: [140, 128]}");
    const Ref<UsableObject> camera = UsableObjectFactory::GetInstance().FindByTypeId(Type::GatheringWatcher);
    const CharacterPtr other = AddUnit({520, 80});
    // The tannoy picks its people by body name. The other unit stands in the same yard without
    // that name and must stay idle.
    for (const float x : {420.0F, 500.0F, 580.0F}) AddUnit({x, 180})->SetBodyName("observatory_1");
    // The camera gets 210 frames by itself first, to show that it does not go off before the
    // tannoy has called.
    Step(210);
    EXPECT_FALSE(Shows(camera, "Used"));
    Press(Key::Space);
    EXPECT_TRUE(StepUntil([&] { return Shows(camera, "Used"); }, 900));
    EXPECT_EQ(TreeOf(other), "PlayerIdle");
}

TEST_F(UtilityMachineTest, ThePackingCaseLetsOutThreeWhoAreNotTargets) {
    StartArena();
    AddObject("packing_case", Type::SpawnerTrigger, kMiddle + Vec2(0, 8));
    const int before = CharacterRegistry::CountCharacters();
    UseNearest();
    // Nobody is out yet after 150 frames, and all three are 20 frames later.
    Step(150);
    EXPECT_EQ(CharacterRegistry::CountCharacters(), before);
    Step(20);
    EXPECT_EQ(CharacterRegistry::CountCharacters(), before + 3);
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 1);
}

TEST_F(UtilityMachineTest, TheClawTheChargeAndTheCloudAdvanceObjectivesAndTheReviewerSendsForStowaways) {
    StartHouse("{claw_machine: [140, 128], reviewer: [140, 260]}");
    for (const std::string_view key :
         {objective_keys::kBodyDisposed, objective_keys::kChargeDetonated, objective_keys::kCloudReleased}) {
        // All three keys are tied to the same scripted action, so a newly arrived stowaway is the
        // visible sign that a key was advanced.
        ObjectiveManager::Instance().Register({}, key, {}, 1, ScriptedActionId::SpawnStowaways, 1);
    }
    // Measured as a rise over the given frames, so each call counts only what arrives within its
    // own stretch.
    const auto arrivalsWithin = [&](int frames) {
        const int before = CharacterRegistry::GetTargetsRemaining();
        Step(frames);
        return CharacterRegistry::GetTargetsRemaining() - before;
    };
    // Stands 9 from the player, close enough for the claw machine to take.
    AddUnit({149, 120}, CharacterRole::Bystander);
    UsableObjectFactory::GetInstance().FindByTypeId(Type::ObjectiveBodyDisposer)->Use();
    EXPECT_EQ(arrivalsWithin(100), 1);
    AddObject("planted_charge", Type::TimedCharge, {420, 60});
    EXPECT_EQ(arrivalsWithin(400), 1);
    AddObject("fumigator", Type::DelayedLethalCloud, {420, 60})->Use();
    EXPECT_EQ(arrivalsWithin(400), 1);
    // Nothing is set off for this one. The reviewer has been in the level from the start and sends
    // for the stowaway itself, before the waits add up to 3600 frames: 100, 400, 400 and 2700.
    EXPECT_EQ(arrivalsWithin(2700), 1) << "with no coil to fire";
}

TEST_F(UtilityMachineTest, APickupIsSwappedForWhatIsHeld) {
    StartArena();
    Player()->GetActions().AddAndShow(ActionKind::Spanner);
    AddObject("lucky_dip", Type::RandomActionPickup, kMiddle + Vec2(0, 8));
    UseNearest();
    // Landed icons are hidden rather than removed, so the name alone is not enough and the icon
    // must also be active.
    const auto flying = [] {
        for (const Ref<GameObject>& icon : LevelSession::GetHudRoot()->Children()) {
            if (icon->Name() == "FlightIcon" && icon->ActiveSelf()) return icon;
        }
        return Ref<GameObject>();
    };
    const ActionKind won = HeldAction();
    EXPECT_NE(won, ActionKind::Spanner);
    ASSERT_TRUE(flying());
    // The lucky dip sends up an icon with three parts, where a gadget taken from the floor has
    // just one.
    EXPECT_EQ(flying()->Children().size(), 3);
    Step(100);
    EXPECT_FALSE(flying()) << "hidden when it lands";

    // A gadget on the floor flies one icon, which lands on its own slot of the bar.
    for (const ActionKind next : {ActionKind::Spanner, won}) {
        // What the player gave up lies at their feet, so each press swaps the two gadgets: first
        // back to the spanner, then to the prize.
        Press(Key::Space);
        EXPECT_EQ(HeldAction(), next);
        const Ref<GameObject> icon = flying();
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->Children().size(), 1);
        // Only the picture flies, where the icon is: not the glow and badge that it wears over a machine.
        const std::vector<Ref<Sprite>> drawn = icon->GetComponentsInChildren<Sprite>();
        ASSERT_EQ(drawn.size(), 1);
        Vec3 last{};
        // The condition also records. While the icon flies, the comma stores its position and
        // yields false; once the icon is hidden, the test before it ends the wait, so `last` keeps
        // the final position in the air.
        ASSERT_TRUE(
            StepUntil([&] { return !icon->ActiveSelf() || (last = drawn[0]->Object().Position(), false); }, 120));
        // Seen last a frame before it lands, when it is at its fastest.
        EXPECT_LT(glm::distance(Vec2(last), Vec2(LevelSession::GetActionBar().GetSlotPosition(next))), 10);
        Step(10);
    }
}

TEST_F(UtilityMachineTest, AnIconInTheAirStaysUnderThePauseScreen) {
    StartArena();
    for (const Type kind : {Type::RandomActionPickup, Type::ActionPickup}) {
        SCOPED_TRACE(NameOf(kind));
        const Ref<UsableObject> pickup = AddObject("lucky_dip", kind, kMiddle + Vec2(0, 8));
        pickup->SetGrantedAction(ActionKind::Spanner);
        UseNearest();
        // Pauses 20 frames after the use, while the icon is still on its way.
        Step(20);
        Press(Key::Escape);
        Step(10);
        ASSERT_TRUE(LevelSession::Instance().paused);

        const Ref<GameObject> shade = GameObject::Find("pause/Shade");
        ASSERT_TRUE(shade);
        // Sprites are told apart by the address of their sheet, not by its contents, so two layers
        // with the same picture are not confused.
        const SheetRef* shadeSheet = &shade->GetComponent<Sprite>()->Sheet();
        std::vector<const SheetRef*> icon;
        for (const Ref<GameObject>& flying : LevelSession::GetHudRoot()->Children()) {
            if (flying->Name() != "FlightIcon" || !flying->ActiveSelf()) continue;
            for (const Ref<Sprite>& layer : flying->GetComponentsInChildren<Sprite>()) icon.push_back(&layer->Sheet());
        }
        ASSERT_FALSE(icon.empty()) << "still in the air";

        // Back to front: every layer of the icon is drawn before the shade that dims the level and its HUD.
        const std::vector<DrawList::Quad>& quads = SceneComposer().Compose().Quads();
        // Gives the place in the drawing order, or the number of quads when the sheet is not drawn
        // at all.
        const auto drawnAt = [&](const SheetRef* sheet) {
            return std::ranges::find(quads, sheet, &DrawList::Quad::sheet) - quads.begin();
        };
        const auto shadeAt = drawnAt(shadeSheet);
        // Rules out a shade that was never drawn. An undrawn icon layer would get the highest
        // place and so fail the comparison below.
        ASSERT_LT(shadeAt, std::ssize(quads));
        for (const SheetRef* layer : icon) EXPECT_LT(drawnAt(layer), shadeAt);

        Press(Key::Escape);
        // Lets the icon land after the pause, so that the next round finds only its own.
        Step(120);
    }
}

TEST_F(UtilityMachineTest, EveryActionCanBeDroppedAndATinkererMissesOnlyItsOwnTool) {
    StartArena();
    const CharacterPtr tinkerer = AddUnit({100, 100});
    // The unit would otherwise keep the tree it was added with and have no tool to miss.
    Character::SwitchTree(tinkerer->brain, LoadTree("Tinkerer"));
    for (const ActionKind kind : EnumValues<ActionKind>()) {
        // Each gadget is put at the player's feet and taken at once, in place of the one held
        // before.
        if (kind != ActionKind::None) Player()->brain->SpawnObjectHere(kind)->Use();
    }
    Step(5);
    EXPECT_TRUE(SaveManager::Instance().GetProfile().IsActionUnlocked(ActionKind::Mallet));
    // Gadgets of every kind have changed hands by now, but none was the tinkerer's own, so it
    // carries on.
    EXPECT_EQ(TreeOf(tinkerer), "Tinkerer");
    tinkerer->brain->DropObject();
    // The session's last dropped object is now the tinkerer's tool. The player takes it, and only
    // this loss changes the tree.
    LevelSession::Instance().droppedObject->Use();
    Step(5);
    EXPECT_EQ(TreeOf(tinkerer), "MissTool");
}
