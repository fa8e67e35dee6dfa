/*
 * Starts a small yard level for each of its tests and drives the level's registries directly:
 * rooms are asked who and what they hold, items are handed out, and spawners, zones and tasks are
 * made to run. The tests then read the effect back through the same static registries, often as a
 * count taken before and after. Frames are stepped only where an effect is checked after them. The
 * last test, on sprite settings, needs no level and runs on a plainer fixture.
 */
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "characters/rooms/level_map.h"
#include "characters/spawners/object_spawner.h"
#include "characters/spawners/spawn_zone.h"
#include "characters/spawners/spawner.h"
#include "characters/spawners/spawner_registry.h"
#include "npc/brain/npc_brain.h"
#include "npc/tasks/level_tasks.h"
#include "objects/base/usable_object.h"
#include "platform/assets/settings.h"
#include "platform/behaviour/behavior.h"
#include "platform/behaviour/task_registry.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_grid.h"
#include "platform/render/sprite.h"
#include "session/layout/layout_root.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr RoomId kHall = RoomId::Area2;
constexpr RoomId kBackRoom = RoomId::Area3;
// The free spots each room offers before anyone takes one. They follow from the yard's content, so
// a spot added there changes these numbers too.
constexpr int kHallSpots = 9;
constexpr int kBackRoomSpots = 4;

/// The test yard with a crowd that stands still: four in the hall and two in the back room.
class YardTest : public PlayTest {
protected:
    // The content is set before StartLevel, so that the level opens with it. The pair spawner is
    // marked later and makes nobody at the start, which leaves its whole allowance of 7 to the
    // test that runs it.
    void SetUp() override {
        PlayTest::SetUp();
        SetContent("levels/canteen", R"(
extends: test_yard
spots: {outside: {kind: spot, from: [200, 76], to: [300, 76], count: 4}}
cast:
  crowd: [{at: [200, 200], count: 4, tree: Dummy}, {at: [450, 200], count: 2, tree: Dummy}]
  pair: {kind: crowd, at: [300, 200], count: 2, bodies: [unit_20, unit_21], passes: 2, maxCount: 7, later: true}
)");
        StartLevel(1);
    }

    // Counts over the whole registry, whatever room a character is in. Nothing in the chain is
    // tested for null, so each registered character needs a brain with a behaviour tree.
    static int CountOnTree(std::string_view tree) {
        return static_cast<int>(std::ranges::count_if(
            CharacterRegistry::GetAllCharacters(),
            [&](const CharacterPtr& character) { return character->brain->behavior->Tree()->Name() == tree; }));
    }
};

// The point at x 130 shows the order of rooms: it goes to the hall though the new part reaches
// over it. At x 119.8 the pool holds the point at y 200 and wins over a mere near miss; at y 260
// nothing holds it, and the hall is near enough. At x 119 the hall is too far away, and the answer
// is None.
TEST_F(YardTest, APointBelongsToTheLowestRoomThatHoldsItOrElseOneItAlmostTouches) {
    Spawn("{name: Pool, at: [120, 200], children: {Part: {RoomPart: [40, 40]}}}", FindInLayout(names::kLayoutRooms));
    // Binding again after the spawn lets the map take in the part just added under the rooms'
    // root.
    LevelMap::BindLevelRoot();
    const std::pair<Vec2, RoomId> cases[] = {
        {{130, 200}, kHall},        {{119.8F, 200}, RoomId::Pool}, {{119.8F, 260}, kHall},
        {{119, 260}, RoomId::None}, {{450, 200}, kBackRoom},       {{364, 200}, kBackRoom},
    };
    for (const auto& [point, room] : cases) EXPECT_EQ(LevelMap::FindRoomAt(point), room) << point.x << " " << point.y;
    EXPECT_TRUE(LevelMap::IsSealedRoom(RoomId::Vault2));
    EXPECT_FALSE(LevelMap::IsSealedRoom(RoomId::Pool));
}

TEST_F(YardTest, ClosingARoomEmptiesItUntilItIsReleased) {
    // Somebody who is only on the way there is turned back too.
    const CharacterPtr headingThere = LevelMap::GetCharactersInRooms({kHall}).front();
    const Ref<LevelItem> spot = ItemRegistry::GetFreeItemsInRooms({kBackRoom}).front();
    // Holding a spot in the back room is what counts him as on his way there; he still stands in
    // the hall.
    ItemRegistry::GiveItem(spot, headingThere);

    LevelMap::RunRoomCommand(RoomCommandKind::HideAndVacate, {kBackRoom});
    // Two who stand in the back room and the one who holds a spot in it: 2 + 1 = 3.
    EXPECT_EQ(CountOnTree("Vacate"), 3);
    EXPECT_FALSE(spot->Object().ActiveSelf());
    // Leaving takes time, so the room is given up to 900 frames. The query also counts holders of
    // the room's items, so it is empty only when the spot has been given up as well.
    EXPECT_TRUE(StepUntil([] { return LevelMap::GetCharactersInRoomsWithItems({kBackRoom}).empty(); }, 900));
    EXPECT_THAT(ItemRegistry::GetFreeItemsInRooms({kBackRoom}), IsEmpty());

    // The back room is not named here, yet it is released: a list of None reaches rooms closed
    // earlier. An empty list is no substitute, and throws, as the last line shows.
    LevelMap::RunRoomCommand(RoomCommandKind::UnblockAndShow, {RoomId::None});
    EXPECT_THAT(ItemRegistry::GetFreeItemsInRooms({kBackRoom}), SizeIs(kBackRoomSpots));
    EXPECT_TRUE(spot->Object().ActiveSelf());
    EXPECT_THROW(LevelMap::RunRoomCommand(RoomCommandKind::Vacate, {}), std::invalid_argument);
}

TEST_F(YardTest, ACallFetchesOutsidersOnlyAndItsLimitsLastForOneCommand) {
    ItemRegistry::BlockItemsInRooms({kBackRoom});
    LevelMap::RunRoomCommand(RoomCommandKind::FetchOneEach, {kBackRoom});
    // The filter matches nobody, so this call gathers no one. It is not cleared by hand: the next
    // command finds somebody, which shows that the filter went with the command it was set for.
    LevelMap::SetNameFilter("nobody");
    LevelMap::RunRoomCommand(RoomCommandKind::GatherAll, {kBackRoom});
    EXPECT_EQ(CountOnTree("Gather"), 0);

    LevelMap::SetMaxCount(1);
    LevelMap::RunRoomCommand(RoomCommandKind::GatherAll, {kBackRoom});
    EXPECT_EQ(CountOnTree("Gather"), 1);

    LevelMap::RunRoomCommand(RoomCommandKind::GatherAllAndCloseOthers, {kBackRoom});
    // The limit of one is gone too. The four are the hall's whole crowd; the two who already stand
    // in the back room are not called.
    EXPECT_EQ(CountOnTree("Gather"), 4);
    EXPECT_THAT(ItemRegistry::GetFreeItemsInRooms({kHall}), IsEmpty());
}

TEST_F(YardTest, TakingASecondItemFreesTheFirst) {
    const CharacterPtr unit = LevelMap::GetCharactersInRooms({kHall}).front();
    const ItemList spots = ItemRegistry::GetFreeItemsInRooms({kHall});
    ASSERT_THAT(spots, SizeIs(kHallSpots));  // The call box is not on offer.

    ItemRegistry::GiveItem(spots[0], unit);
    unit->UseCarriedItem();
    EXPECT_FALSE(spots[0]->IsFree());
    // With marksHeld off, an item stays on offer while somebody holds it. That is why spots[1] is
    // expected to be free and to have a holder at once.
    spots[1]->marksHeld = false;
    ItemRegistry::GiveItem(spots[1], unit);
    EXPECT_TRUE(spots[0]->IsFree() && !spots[0]->IsUsed() && spots[1]->IsFree());
    EXPECT_EQ(spots[1]->GetHolder(), unit);

    // The previous item is still remembered after it was freed, so the unit can be sent back to
    // the spot it left.
    ItemRegistry::GiveItem(unit->GetPreviousItem(), unit);
    EXPECT_EQ(spots[0]->GetHolder(), unit);
}

TEST_F(YardTest, SpawnedItemsAreNumberedFoundAndDestroyedByName) {
    // The first item takes the plain name. Later ones take nameKey and their number, and the first
    // is counted, so the second is Cup_2 and there is no Cup_1.
    const ItemSpec spec{.position = {200, 200, 0}, .name = "First", .nameKey = "Cup"};
    std::vector<std::string> given;
    for (int i = 0; i < 3; ++i)
        given.push_back(ItemRegistry::SpawnItem(spec, ItemRegistry::Naming::Counted)->Object().Name());
    EXPECT_THAT(given, ElementsAre("First", "Cup_2", "Cup_3"));
    EXPECT_THAT(ItemRegistry::FindMatching("Cup"), SizeIs(2));

    // A search that finds nothing must not draw a random number, or it would shift the random
    // choices made after it. Comparing the generator's state before and after shows that none was
    // drawn.
    const auto before = Random::Generator().State();
    EXPECT_FALSE(ItemRegistry::FindRandomMatching("Cup"));
    EXPECT_EQ(Random::Generator().State(), before);

    ItemRegistry::DestroyItemsNamed("Spot");
    // The three items spawned above and one more that is not a spot.
    EXPECT_EQ(ItemRegistry::GetCount(), 4);
    // The list is taken before the destruction, because the registry could no longer name the
    // items afterwards. Its references turn false once their objects are gone.
    const ItemList left = ItemRegistry::GetItems();
    ItemRegistry::DestroyAll();
    Step();
    EXPECT_THAT(left, testing::Each(testing::IsFalse()));
}

TEST_F(YardTest, ANewObstacleIsSeenOnlyOnceAChangeIsMarked) {
    // The cell is worked out once, so both checks ask about the same place on the grid before and
    // after the change is marked.
    const int cell = NavGrid::CellAt({300, 140});
    Spawn("{at: [300, 140], layer: 10, BoxCollider: {size: [8, 8]}}");
    Step();
    EXPECT_TRUE(NavGrid::Active()->IsWalkable(cell));
    ItemRegistry::MarkChanged();
    Step();
    EXPECT_FALSE(NavGrid::Active()->IsWalkable(cell));
}

TEST_F(YardTest, EachRunOfASpawnerRepeatsItsPlacesUntilItsLimit) {
    const Ref<Spawner> spawner = FindInLayout(names::kLayoutSpawners)->FindChild("pair")->GetComponent<Spawner>();
    const CharacterList first = spawner->Spawn();
    std::vector<std::string> given;
    for (const CharacterPtr& unit : first) given.push_back(unit->body.bodyObject->Name());
    // A body is named after its prefab and its place in the pass: unit_20 at place 0 gives
    // unit_200, unit_21 at place 1 gives unit_211. The second pass starts again at place 0, so the
    // names repeat.
    EXPECT_THAT(given, ElementsAre("unit_200", "unit_211", "unit_200", "unit_211"));

    const int before = CharacterRegistry::CountCharacters();
    SpawnerRegistry::SpawnByName("pair");
    // Two passes of two made 4, and maxCount is 7, so only 3 are left for this run and none for
    // the one after it.
    EXPECT_EQ(CharacterRegistry::CountCharacters(), before + 3);
    // New characters join the end of the list, so the old count is the index of the first new one.
    // No frame is stepped in between, so the first run's units are still where they were put.
    EXPECT_EQ(CharacterRegistry::GetAllCharacters()[before]->GetPosition(), first[0]->GetPosition());
    EXPECT_THAT(spawner->Spawn(), IsEmpty());
}

TEST_F(YardTest, AListingTaskRunsItsSpawnersOnlyWhenAsked) {
    for (const auto& [names, added] : {std::pair{"[pair]", 4}, {"[]", 0}}) {
        const std::shared_ptr<Task> task = Service<TaskRegistry>().MakeTask(Node::Parse("ListIterate", "task"));
        Settings settings;
        // Declare ties the task's fields to the settings, so it has to come before Read, which
        // fills them.
        task->Declare(settings);
        settings.Read(Node::Parse(std::string("{names: ") + names + "}", "settings"));
        const int before = CharacterRegistry::CountCharacters();
        // A tick succeeds at once and spawns nobody; only SpawnListed does.
        EXPECT_EQ(task->Tick(), TaskStatus::Success) << names;
        EXPECT_EQ(CharacterRegistry::CountCharacters(), before) << names;
        std::static_pointer_cast<ListIterateTask>(task)->SpawnListed();
        EXPECT_EQ(CharacterRegistry::CountCharacters(), before + added) << names;
    }
}

TEST_F(YardTest, AZoneRunsAllItsMembersOrOneOfEachKind) {
    // All runs three A spawners and the inner zone's one: 3 + 1 = 4. OneOfEach runs one spawner
    // and one zone: 1 + 1 = 2. The inactive spawner is left out in both modes. Doubled braces in
    // the text are format's way to write a single one.
    for (const auto& [mode, expected] : {std::pair{"All", 4}, {"OneOfEach", 2}}) {
        const Ref<GameObject> zone = Spawn(fmt::format(R"(
at: [250, 200]
SpawnZone: {}
children:
  A$i: {{repeat: 3, Spawner: {{prefabNames: unit_30, tree: Dummy}}}}
  Off: {{active: false, Spawner: {{prefabNames: unit_31, tree: Dummy}}}}
  Inner: {{SpawnZone: All, children: {{B: {{Spawner: {{prefabNames: unit_32, tree: Dummy}}}}}}}}
)",
                                                       mode));
        const int before = CharacterRegistry::CountCharacters();
        zone->GetComponent<SpawnZone>()->Spawn();
        EXPECT_EQ(CharacterRegistry::CountCharacters() - before, expected) << mode;
    }
}

TEST_F(YardTest, AnObjectSpawnerMakesItsChosenEntryAndLeavesARecord) {
    const Ref<GameObject> object = Spawn(R"(
at: [250, 160]
ObjectSpawner: {prefabNames: [press, boiler], nameIndex: 1, typeId: EffectPointBlast, passes: 2, maxCount: 3, mirrored: true}
)");
    const Ref<ObjectSpawner> spawner = object->GetComponent<ObjectSpawner>();
    const auto made = spawner->Spawn();
    // maxCount stops the run at three, in the middle of what two equal passes would make.
    ASSERT_THAT(made, SizeIs(3));
    // The records keep the spawner's own list of names, and see a later change of it.
    spawner->prefabNames->front() = "urn";
    for (const Ref<UsableObject>& machine : made) {
        EXPECT_EQ(machine->levelObject->Name(), "boiler");
        EXPECT_EQ(machine->GetSpawnSpec()->typeName, "EffectPointBlast");
        EXPECT_THAT(*machine->GetSpawnSpec()->prefabNames, ElementsAre("urn", "boiler"));
        EXPECT_TRUE(machine->IsMirrored());
    }
}

using AppearanceTest = GameTest;

// Both targets are given the same settings object in turn. The flip and the size reach both, but
// the position is used up by the first target that is really changed.
TEST_F(AppearanceTest, SettingsShapeEveryTargetButMoveOnlyTheFirst) {
    const Ref<GameObject> first = Spawn("Sprite: scenery/indoor/crate"), second = Spawn("Sprite: scenery/indoor/crate");
    AppearanceData settings;
    settings.flipX = settings.setPosition = true;
    settings.position = {5, 6, 7};
    settings.dimensions = {64, 14};

    // Kind None leaves the sprite as it is and does not use up the move either: the same target is
    // still moved by the next call.
    settings.kind = AppearanceKind::None;
    SpriteSpecUtil::Apply(first, settings);
    EXPECT_FALSE(first->GetComponent<Sprite>()->FlipX());

    settings.kind = AppearanceKind::Tiled;
    SpriteSpecUtil::Apply(first, settings);
    SpriteSpecUtil::Apply(second, settings);
    EXPECT_EQ(first->Position(), Vec3(5, 6, 7));
    EXPECT_EQ(second->Position(), Vec3());
    EXPECT_TRUE(second->GetComponent<Sprite>()->FlipX());
    EXPECT_EQ(second->GetComponent<Sprite>()->Size(), Vec2(64, 14));
}

}  // namespace
