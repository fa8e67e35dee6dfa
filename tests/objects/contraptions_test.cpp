// Disposals, presence traps, area emitters, moving hazards, the sentry, switches and props.

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "characters/rooms/level_map.h"
#include "characters/spawners/spawn_spec.h"
#include "foundation/effects/sprite_particle.h"
#include "foundation/localized_text.h"
#include "input/touch/control_scheme_prefs.h"
#include "platform/assets/resources.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "session/level_session.h"
#include "session/objectives/objective_keys.h"
#include "session/objectives/objective_manager.h"
#include "support/object_case.h"

using enum Fate;
using enum ObjectType;
using End = ObjectCase::End;
using Start = ObjectCase::Start;

// clang-format off
OBJECT_CASES(Contraptions,
    {.name = "PotMeltsOnlyWhoIsBesideThePlayer", .prefab = "slag_pot", .type = BodyDisposal,
     .units = {{{30, -8}}, {{6, -8}, {Killed, 0}}}, .score = 23, .end = End::Usable},
    {.name = "PotWaitsForSomebody", .prefab = "slag_pot", .type = BodyDisposal, .end = End::Usable, .frames = 2},
    {.name = "WrapperPostsOneAndRearms", .prefab = "parcel_wrapper", .type = WatchedBodyDisposal,
     .units = {{{6, -8}, {Killed, 0}}}, .score = 23, .end = End::Usable, .frames = 140},
    {.name = "WakingTheHeapHarmsNobody", .prefab = "compost_heap", .type = SwallowTrap,
     .units = {{{6, -8}}}, .end = End::Usable},
    {.name = "PlugholeTakesOneVictim", .prefab = "plughole", .type = ProximityTrap, .player = {{20, -4}},
     .units = {{{0, 0}, {Killed, 11}}, {{-6, 0}}}, .score = 23},
    {.name = "ArchIgnoresAHealthyUnit", .prefab = "hygiene_arch", .type = HiddenTargetTrap, .player = {{38, -8}},
     .units = {{{0, 0}}}},
    {.name = "EjectorPaysNothing", .prefab = "pallet_ejector", .type = RearmableMine, .start = Start::ByItself,
     .player = {{60, 0}}, .units = {{{4, 0}, {Killed, 9}}, {{-4, 0}}}, .end = End::Usable},
    {.name = "EjectorTakesThePlayerToo", .prefab = "pallet_ejector", .type = RearmableMine, .start = Start::ByItself,
     .player = {{0, -4}, {Killed, 9}}, .end = End::Usable},
    {.name = "SnapdragonEatsOneAtEachScan", .prefab = "snapdragon", .type = PopUpAmbush, .start = Start::ByItself,
     .player = {{60, 0}}, .units = {{{22, 0}, {Killed, 69}}, {{-8, 0}, {Killed, 79}}, {{0, -24}}}},
    {.name = "SnapdragonOverlooksThePlayer", .prefab = "snapdragon", .type = PopUpAmbush, .start = Start::ByItself},
    {.name = "FlashbulbKnocksOutAllRoundIt", .prefab = "flashbulb", .type = DelayedKnockoutBlast, .start = Start::ByItself,
     .player = {{0, -8}, {KnockedOut, 359}}, .units = {{{95, 0}, {KnockedOut, 359}}, {{-105, 0}}}, .frames = 400},
    {.name = "LeakSparesThePlayer", .prefab = "coolant_tank", .type = LeakEmitter,
     .units = {{{40, 0}, {Killed, 31}}, {{52, 0}, {Killed, 31}}, {{58, 0}}}, .score = 46},
    {.name = "CannonClearsItsLineAndPaysNothing", .prefab = "memo_cannon", .type = PathSweeper, .player = {{-10, -8}},
     .units = {{{60, 4}, {Killed, 37}}, {{260, 4}, {Killed, 49}}, {{160, -24}}, {{-60, 4}}}},
    {.name = "MirroredCannonFiresLeft", .prefab = "memo_cannon", .type = PathSweeper, .mirrored = true, .player = {{10, -8}},
     .units = {{{-60, 4}, {Killed, 37}}, {{60, 4}}}},
    {.name = "TwineRollsDownAStep", .prefab = "twine_ball", .type = ChainRoller, .player = {{-32, 0}},
     .units = {{{200, -20}, {Killed, 97}}, {{200, 12}}}, .frames = 200},
    {.name = "RiveterIgnoresOtherSorts", .prefab = "riveter", .type = SentryGun, .start = Start::ByItself,
     .player = {{0, -80}}, .units = {{{-200, 0}}, {{-42, 0}}}, .frames = 450},
    {.name = "AdvertGoesAway", .prefab = "holo_advert", .type = FadingTemporaryProp, .start = Start::ByItself,
     .end = End::Gone, .frames = 2535});
// clang-format on

class ContraptionTest : public ArenaTest {
protected:
    static int Score() { return LevelSession::Instance().GetObjectScore(); }
    // Counts what the factory lists at the moment, so an object taken out with Remove no longer
    // counts.
    static std::ptrdiff_t CountOf(ObjectType type) {
        return std::ranges::count(UsableObjectFactory::GetInstance().GetAll(), type,
                                  [](const Ref<UsableObject>& object) { return object->typeId; });
    }
    // Uses a foundry body where AddUnit gives the ordinary one, because the riveter tells the two
    // sorts apart. Both trees are the idle one, so the hand stays where it is put.
    static CharacterPtr AddFoundryHand(Vec2 point) {
        const TreeRef standStill = LoadTree("PlayerIdle");
        return CharacterRegistry::SpawnCharacter(Resources::GetInstance().LoadPrefab("characters/foundry_1"),
                                                 CharacterRole::Crowd, standStill, standStill, point.x, point.y);
    }
};

TEST_F(ContraptionTest, AWokenHeapSurvivesAnEmptyFeedAndEatsAgainAndAgain) {
    StartArena();
    const Ref<UsableObject> heap = AddObject("compost_heap", SwallowTrap, kMiddle + Vec2(0, 8));
    UseNearest();
    // The first use wakes the heap and the second feeds it with nobody near. Units are added
    // later, inside the loop, so that this feed is sure to be empty. It must leave the heap awake,
    // not spent or asleep.
    UseNearest();
    EXPECT_TRUE(Shows(heap, "Active"));
    EXPECT_FALSE(Shows(heap, "Idle"));
    for (int meal = 1; meal <= 2; ++meal) {
        Scan();
        EXPECT_EQ(Prompt("ObjectPrompt"), "KeyUse FEED");
        // Added after the prompt was read, so the offer to feed is known to appear without a
        // victim in reach.
        const CharacterPtr unit = AddUnit(kMiddle + Vec2(6, 0));
        Press(Key::Space);
        EXPECT_TRUE(unit->state.IsDead());
        ASSERT_TRUE(StepUntil([&] { return heap->IsUsable(); }, 200));
        // The score grows by 23 a meal: 23 after the first and 46 after the second. A heap that
        // paid once would stop at 23.
        EXPECT_EQ(Score(), 23 * meal);
        EXPECT_TRUE(Shows(heap, "Used"));
    }
}

TEST_F(ContraptionTest, ARearmedTrapStillTakesOneVictimEachTime) {
    StartArena();
    const Vec2 plate = kMiddle + Vec2(-38, 8);
    // The explicit pair fixes the element type of the list, which lets the second entry be written
    // with bare braces.
    for (const auto& [prefab, type] :
         {std::pair{"hygiene_arch", HiddenTargetTrap}, {"pallet_ejector", RearmableMine}}) {
        const Ref<UsableObject> trap = AddObject(prefab, type, plate);
        CharacterList units;
        // All four stand on the same spot, so the trap has several victims to choose from at every
        // cycle. They are marked because the arch passes over a healthy unit. With four units and
        // three cycles, one too many in the last cycle still shows in the count.
        for (int i = 0; i < 4; ++i) units.emplace_back(AddUnit(plate))->state.SetMarked(true);
        for (int cycle = 1; cycle <= 3; ++cycle) {
            // The ejector first goes off by itself and only then becomes usable, while the arch
            // waits to be used. The question lets one loop serve both.
            if (trap->IsUsable()) UseNearest();
            Step(150);
            EXPECT_EQ(std::ranges::count_if(units, [](const auto& unit) { return unit->state.IsDead(); }), cycle)
                << prefab;
        }
        // Takes the last unit off the plate and the trap out of the factory, so the next trap
        // starts without them.
        Place(units.back(), {40, 40});
        UsableObjectFactory::GetInstance().Remove(trap);
    }
}

TEST_F(ContraptionTest, ASnapdragonWiltsAndASharkComesLateAndBitesOnce) {
    StartArena();
    AddObject("snapdragon", PopUpAmbush, {100, 200});
    const Ref<UsableObject> shark = AddObject("pool_shark", LurkerAmbush, {100, 100});
    const CharacterPtr bather = AddUnit({140, 100});
    const CharacterPtr second = AddUnit({142, 100});
    // The plant gets no victim during these frames. The latecomer then stands right on it for 4300
    // frames and must live, which shows that the plant had wilted by frame 665.
    Step(665);
    const CharacterPtr latecomer = AddUnit({100, 200});
    Step(4300);
    EXPECT_FALSE(latecomer->state.IsDead());
    EXPECT_FALSE(Shows(shark, "Idle"));

    // The shark has been waiting for 4965 frames by now and has up to 5200 more to strike.
    ASSERT_TRUE(StepUntil([&] { return bather->state.IsDead(); }, 5200));
    // The second bather stands 2 further out than the first, well within reach of another bite if
    // there were one.
    Step(200);
    EXPECT_FALSE(second->state.IsDead());
    EXPECT_FALSE(Shows(shark, "Idle"));
}

TEST_F(ContraptionTest, CloudsHideWhoIsInThemUntilTheyEnd) {
    StartArena();
    // 50 from the smoke can, against 65 for the one kept clear, so the edge of the cloud lies
    // between them.
    const CharacterPtr inSmoke = AddUnit({100, 100});
    const CharacterPtr clear = AddUnit({115, 100});
    AddObject("smoke_can", TimedStatusCloud, {50, 100});
    AddObject("steam_cabinet", ShakingCloudMachine, kMiddle + Vec2(0, 8));
    UseNearest();
    Step(1150);
    EXPECT_TRUE(inSmoke->state.IsConcealed());
    EXPECT_FALSE(clear->state.IsConcealed());
    // 1990 frames in, the smoke has ended while the steam round the player still hides him and its
    // sound plays on. The two clouds are timed apart so that each ending can be seen separately.
    Step(840);
    EXPECT_FALSE(inSmoke->state.IsConcealed());
    EXPECT_TRUE(Player()->state.IsConcealed());
    EXPECT_TRUE(AudioManager::Instance().IsPlaying(sounds::kSound172));
    // The sound must stop together with the steam, by frame 2060.
    Step(70);
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(sounds::kSound172));
    EXPECT_FALSE(Player()->state.IsConcealed());
}

TEST_F(ContraptionTest, ARollerUsesWhatItTouchesOnceEach) {
    StartArena();
    const Vec2 start{60, 100};
    const Ref<UsableObject> roller = AddObject("twine_ball", ChainRoller, start);
    // Its control lies where the first ball begins, so the two touch for many frames.
    const Ref<UsableObject> second = AddObject("twine_ball", ChainRoller, start + Vec2(20, 0));
    // The props lie 20 lower than the start because the ball drops by a step on its way and would
    // pass above props placed level with it.
    const Ref<UsableObject> parcels = AddObject("parcel_stack", SilentRevealProp, start + Vec2(200, -20));
    const Ref<UsableObject> ink = AddObject("ink_pots", InertProp, start + Vec2(300, -20));
    const Ref<UsableObject> gramophone = AddObject("gramophone", InertSoundProp, start + Vec2(400, -20));
    // None of these can be used by the player, so whatever they show later must come from the
    // ball.
    EXPECT_FALSE(parcels->IsUsable() || ink->IsUsable() || gramophone->IsUsable());
    roller->Use();
    Step(400);

    // The second ball is never used directly. It must end 1100 beyond its own start, at 60 + 20 +
    // 1100 = 1180, so the touch set it rolling for one full run.
    EXPECT_NEAR(second->GetPosition().x, start.x + 20 + 1100, 1);
    EXPECT_FALSE(Shows(parcels, "Cover"));
    EXPECT_TRUE(Shows(ink, "Active"));
    EXPECT_TRUE(Shows(gramophone, "Sequence"));
}

TEST_F(ContraptionTest, ASnapdragonThatFacesTheOtherWayKeepsItsHintInFrontAndReadable) {
    StartArena();
    int turned = 0;
    // The test does not choose which way a plant faces, so it adds ten and looks at the turned
    // ones. The count at the end makes sure that at least one was checked.
    for (int i = 0; i < 10; ++i) {
        const Ref<UsableObject> plant = AddObject("snapdragon", PopUpAmbush, {60 + 50 * i, 200});
        if (std::abs(plant->levelObject->EulerAngles().y) < 90) continue;
        ++turned;
        const Ref<GameObject> anchor = plant->levelObject->FindChild("HudAnchor");
        // Half a turn about the y axis would carry the hint behind the plant and mirror its text.
        // Its z must therefore stay the smaller one, and its local right must still point to
        // larger x.
        EXPECT_LT(anchor->Position().z, plant->levelObject->Position().z);
        EXPECT_GT(anchor->TransformPoint({1, 0, 0}).x, anchor->Position().x) << "not mirrored";
    }
    EXPECT_GT(turned, 0);
}

TEST_F(ContraptionTest, AMirroredTankLeaksOnItsOwnSide) {
    StartArena();
    for (const bool mirrored : {false, true}) {
        const Ref<UsableObject> tank = AddObject("coolant_tank", LeakEmitter, kMiddle + Vec2(0, 8));
        if (mirrored) {
            // The object and its spawn spec are both mirrored, so that the two agree about the
            // side before the tank is used.
            tank->MirrorHorizontally();
            SpawnSpec spec;
            spec.mirrored = true;
            tank->SetSpawnSpec(spec);
        }
        const Ref<GameObject> cloud = tank->levelObject->FindPath("Idle/Cloud");
        UseNearest();
        Step(90);
        float drift = 0;
        ASSERT_TRUE(tank->IsUsedUp());
        const auto puffs = Scene::FindComponents<SpriteParticle>();
        // Without puffs the drift would stay 0, and the unmirrored case would pass without having
        // tested anything.
        ASSERT_FALSE(puffs.empty());
        // Adds up how far the puffs have moved from the cloud in x. One stray puff cannot change
        // the sign, which is negative for the mirrored tank.
        for (const Ref<SpriteParticle>& puff : puffs) drift += puff->Object().Position().x - cloud->Position().x;
        EXPECT_EQ(drift < 0, mirrored) << "the steam goes out on the side of the valve";
        UsableObjectFactory::GetInstance().Remove(tank);
        // The search for puffs covers the whole scene, so those of the first tank need time to
        // vanish before the second is measured.
        Step(200);
    }
}

TEST_F(ContraptionTest, TheDroneSowsOnlyWhileItIsOverTheLevel) {
    StartArena();
    const Ref<UsableObject> drone = AddObject("seed_drone", DropOffVehicle, {-40, 70});
    Step(1790);
    EXPECT_FALSE(Shows(drone, "Active"));
    // Brings the total to 3210 frames. By then the drone has gone from x -40 to -540 and is out of
    // sight again.
    Step(1420);
    EXPECT_FALSE(Shows(drone, "Active"));
    EXPECT_NEAR(drone->GetPosition().x, -540, 1);
    EXPECT_GE(CountOf(PopUpAmbush), 4);
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        if (object->typeId != PopUpAmbush) continue;
        // The drone starts and ends at negative x, where nothing may be sown. In y the plants may
        // lie up to 60 to either side of its line at 70.
        EXPECT_GE(object->GetPosition().x, 0);
        EXPECT_NEAR(object->GetPosition().y, 70, 60);
    }
}

TEST_F(ContraptionTest, ARiveterThatShootsOnTheMoveKeepsItsMuzzleInPlace) {
    StartArena();
    const Ref<UsableObject> riveter = AddObject("riveter", SentryGun, {500, 80});
    const Ref<GameObject> muzzle = riveter->levelObject->FindPath("Idle/Muzzle");
    const Vec3 rest = muzzle->LocalPosition();
    CharacterList hands;
    for (const float x : {400.0F, 300.0F, 200.0F}) hands.push_back(AddFoundryHand({x, 80}));
    Step(480);
    // Proves that the riveter fired. Had it stayed quiet, the muzzle would not have moved and the
    // check below would say nothing.
    EXPECT_TRUE(std::ranges::any_of(hands, [](const CharacterPtr& hand) { return hand->state.IsDead(); }));
    EXPECT_LT(glm::distance(muzzle->LocalPosition(), rest), 0.01F);
}

TEST_F(ContraptionTest, TheRiveterShootsItsOwnSortAndBystandersUntilThreeGather) {
    StartArena();
    const Vec2 ring{110, 80};
    const Ref<UsableObject> riveter = AddObject("riveter", SentryGun, ring + Vec2(390, 0));
    // Lets the riveter run with nobody in the ring before the first target appears.
    Step(480);
    const CharacterPtr bystander = AddUnit(ring + Vec2(10, 0));
    // The hand draws the fire. The bystander, 22 away from it, is of the sort that the riveter
    // leaves alone, so it can die only as a consequence of that.
    const CharacterPtr hand = AddFoundryHand(ring + Vec2(-12, 0));
    AddFoundryHand(ring + Vec2(0, 40));
    ASSERT_TRUE(StepUntil([&] { return hand->state.IsDead(); }, 100));
    EXPECT_TRUE(bystander->state.IsDead());

    AddFoundryHand(ring + Vec2(0, -40));
    Step(40);
    // Two more hands have been added besides the one that was shot, and that must not be enough to
    // stop the riveter.
    EXPECT_FALSE(Shows(riveter, "Used"));
    AddFoundryHand(ring + Vec2(40, 0));
    Step(20);
    // Arrives 20 frames after the third extra hand and stands closest to the centre of the ring.
    // It would be an easy target, so its survival shows that the shooting has ended.
    const CharacterPtr safe = AddFoundryHand(ring + Vec2(0, 14));
    Step(100);
    EXPECT_TRUE(Shows(riveter, "Used"));
    EXPECT_FALSE(safe->state.IsDead());
}

TEST_F(ContraptionTest, TheShutterOpensAWayAndTheScalePaysOnce) {
    StartArena();
    AddObject("roller_shutter", RevealProp, kMiddle + Vec2(0, 8));
    const auto blocked = [] { return Physics::AnyInCircle(kMiddle + Vec2(0, 11), 1, layers::kObstaclesMask); };
    UseNearest();
    // The way is still blocked in the frame of use, because the shutter needs time to open; 40
    // frames later the same probe must find nothing.
    EXPECT_TRUE(blocked());
    Step(40);
    EXPECT_FALSE(blocked());

    AddObject("scrap_scale", BodyDetector, {100, 100});
    const CharacterList units{AddUnit({110, 100}), AddUnit({90, 100})};
    Step(30);
    // Living units beside the scale are worth nothing, so the 37 below comes from a body.
    EXPECT_EQ(Score(), 0);
    for (const CharacterPtr& unit : units) {
        CharacterRegistry::KillCharacter(unit);
        Step(10);
        // 37 after the first death and still 37 after the second. A scale that paid for each body
        // would show 74.
        EXPECT_EQ(Score(), 37);
    }
}

TEST_F(ContraptionTest, LampsSwingAtTwoSpeeds) {
    StartArena();
    const auto sideOf = [](const Ref<UsableObject>& lamp) {
        return lamp->levelObject->FindPath("Idle/Tip")->Position().x - lamp->GetPosition().x;
    };
    const Ref<UsableObject> search = AddObject("searchlight", PendulumProp);
    const Ref<UsableObject> stage = AddObject("stage_lamp", CounterPendulumProp);
    Step(180);
    // Both lamps have finished one swing and hang on opposite sides.
    EXPECT_LT(sideOf(search), -70);
    EXPECT_GT(sideOf(stage), 40);
    // Four slow swings are over; the searchlight's fifth takes a second, and the other lamp's three.
    Step(3 * 180 + 60);
    // The sides alternate, so after its fifth swing the searchlight is on the left again. The
    // stage lamp ended its fourth swing on the left and is a third of the way through its fifth,
    // so it has not crossed the middle yet.
    EXPECT_LT(sideOf(search), -65);
    EXPECT_LT(sideOf(stage), 0);
}

TEST_F(ContraptionTest, TheBirdSipsAtItsIntervalAndTheSignCallsToItsOwnRoom) {
    StartArena();
    // An interval with equal ends leaves nothing to chance, so the sip can be predicted to the
    // frame. The content has to be in place before AddObject loads it.
    SetContent("prefabs/objects/steady_bird",
               "{extends: objects/drinking_bird, UsableObjectSettings: {interval: [120, 120]}}");
    const Ref<UsableObject> bird = AddObject("steady_bird", AmbientAnimatedProp);
    AddObject("open_sign", RoomSwitch, kWalledRoom.Centre());
    const Ref<SpriteAnimator> animator = bird->levelObject->GetComponentInChildren<SpriteAnimator>();
    // A timer set from within a timer counts the frame it was set in.
    Step(120 + 2 * 119 - 1);
    // Frame 357. The sips start at 120, 239 and 358, so the second must be over and the third must
    // begin with the next step.
    EXPECT_FALSE(animator->IsPlaying());
    Step();
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(LevelMap::GetFocusRoom(), RoomList{LevelMap::FindRoomAt(kWalledRoom.Centre())});
}

TEST_F(ContraptionTest, TheHotlineCompletesTheHiddenObjectiveAndLooksGuilty) {
    StartArena();
    AddObject("hotline", ObjectiveSwitch, kMiddle + Vec2(0, 8));
    UseNearest();
    Step(45);
    EXPECT_TRUE(Player()->state.IsAlerted());
    // The guilty look is brief: still there 45 frames after the call, gone by 55.
    Step(10);
    EXPECT_FALSE(Player()->state.IsAlerted());
    EXPECT_FALSE(ObjectiveManager::Instance().Progress(objective_keys::kHidden)) << "nothing is left to complete";
}

TEST_F(ContraptionTest, TheFountainMovesTheLastTenOfTheCrowd) {
    StartArena();
    CharacterList crowd;
    // The row runs from x 40 to 260 in the order of joining, all at y 60.
    for (int i = 0; i < 12; ++i) crowd.push_back(AddUnit({40 + 20 * i, 60}));
    ItemSpec spec;
    spec.prefabName = "spot";
    const Ref<LevelItem> spot = ItemRegistry::SpawnItem(spec);
    // Name and position are set before the fountain is used, since the summoned crowd needs
    // somewhere to go.
    spot->Object().SetName("Attraction");
    spot->Object().SetPosition({320, 260, 0});
    AddObject("oil_fountain", CrowdSummoner, kMiddle + Vec2(0, 8));
    UseNearest();
    Step(240);
    // Counting as moved takes more than 4 in y. Of twelve units the first two must stay, and those
    // from index 2 on must have set off.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(crowd[i]->GetPosition().y > 64, i >= 2) << i;
}

TEST_F(ContraptionTest, GadgetsSpawnTheirObjectsAndOverdriveLocksTheWreckerForAWhile) {
    StartArena(PlayMode::Wrecker);
    // Overdrive comes last because it switches input off, and a gadget after it could not be fired
    // with a key.
    for (const auto& gadget : {std::pair{ActionKind::SmokeCan, TimedStatusCloud},
                               {ActionKind::Flashbulb, DelayedKnockoutBlast},
                               {ActionKind::Overdrive, FinaleStarter}}) {
        Step(60);
        Player()->GetActions().AddAndShow(gadget.first);
        Press(Key::F);
        // Waits for exactly one object of the gadget's type, so a press that spawned two at once
        // would fail too.
        ASSERT_TRUE(StepUntil([&] { return CountOf(gadget.second) == 1; }, 60)) << NameOf(gadget.first);
    }
    EXPECT_FALSE(LevelSession::Instance().inputEnabled);
    // The lock must lift by itself, without any input from the player.
    EXPECT_TRUE(StepUntil([] { return LevelSession::Instance().inputEnabled; }, 400));
}

TEST_F(ContraptionTest, TheHelpPointNeverTeachesTappingOnTheDesktop) {
    StartArena();
    // Asks for the touch scheme on purpose and does so before the sign is added, so that the sign
    // has a reason to teach tapping if it went by the preference alone.
    ControlSchemePrefs::SetSchemeByName(ControlSchemePrefs::SchemeToName(ControlScheme::TapToMove));
    const Ref<UsableObject> sign = AddObject("help_point", ControlHintSign, kMiddle + Vec2(0, 8));
    Scan();
    EXPECT_TRUE(Shows(sign, "Active") && Shows(sign, "IconHolder"));
    EXPECT_FALSE(Shows(sign, "Active/Tap"));
    EXPECT_EQ(sign->levelObject->FindPath("Active/Label")->GetComponent<Text>()->GetText(),
              LocalizedText::GetUpper("object.help_point.button"));
    Place(Player(), {100, 100});
    // The sign reacts to a scan, so after the player has been moved away it takes another one to
    // put its hint out.
    Scan();
    EXPECT_FALSE(Shows(sign, "Active"));
}
