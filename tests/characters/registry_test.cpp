/*
 * Exercises the registry's shared services: places in the character list, reports, the meter,
 * sight, speech and the handing out of items. Most calls are static and act on one registry for
 * the whole level, so what one character does can hold back or free another, as with the speech
 * throttle and the items. The player and lastTarget are there from the start and count in the
 * totals and lists.
 */
#include "characters/character_test.h"
#include "characters/items/item_registry.h"
#include "characters/items/level_item.h"
#include "foundation/scene_names.h"
#include "ui/hud/speech_bubble.h"

namespace {

using testing::ElementsAre;
using RegistryTest = CharacterTest;

TEST_F(RegistryTest, AMissingBodyLeavesNothingBehind) {
    EXPECT_EQ(CharacterRegistry::SpawnCharacter(nullptr, CharacterRole::Crowd, {}, {}, 0, 0), nullptr);
    // The failed spawn has to log exactly one error. The counts that follow are those of the
    // player and lastTarget alone.
    EXPECT_EQ(TakeErrors().size(), 1U);
    EXPECT_EQ(CharacterRegistry::CountCharacters(), 2);
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 1);
    // Runs on for a while, so that anything half built would have frames in which to fail.
    Step(50);
}

TEST_F(RegistryTest, ANewcomerTakesTheLastVacatedPlace) {
    const CharacterPtr a = AddUnit(kHall), b = AddUnit(kHall), c = AddUnit(kHall);
    CharacterRegistry::UnlinkCharacter(a);
    CharacterRegistry::UnlinkCharacter(b);
    const CharacterPtr d = AddUnit(kHall), e = AddUnit(kHall), f = AddUnit(kHall);
    // The places start as player, lastTarget, a, b, c. With a and then b gone, d takes b's place,
    // e takes a's, and f finds none free and goes to the end.
    EXPECT_THAT(CharacterRegistry::GetAllCharacters(), ElementsAre(player, lastTarget, e, d, c, f));
    // The number limits how many are returned, in list order and without the player. A negative
    // one gives an empty list.
    EXPECT_THAT(CharacterRegistry::FindAliveCharacters(2), ElementsAre(lastTarget, e));
    EXPECT_THAT(CharacterRegistry::FindAliveCharacters(-1), ElementsAre());
}

TEST_F(RegistryTest, ReportsOfThePlayerRaiseTheAlertAndCannotBeOverruled) {
    CharacterRegistry& registry = CharacterRegistry::GetInstance();
    const CharacterPtr warden = AddWarden(kHall);
    registry.Report(lastTarget);
    EXPECT_EQ(Session().alertSource, lastTarget);
    EXPECT_EQ(Session().alertLevel, 300);

    registry.Report(player);
    EXPECT_FALSE(lastTarget->state.IsReporting());
    EXPECT_EQ(warden->params.GetWalkTimeLimit(), 450);
    // A report of anyone else must not take the alert away from the player, though the player's
    // took it from lastTarget.
    registry.Report(lastTarget);
    EXPECT_EQ(Session().alertSource, player);
    for (int i = 0; i < 6; ++i) registry.Report(player);
    EXPECT_EQ(Session().alertLevel, 1200);
}

TEST_F(RegistryTest, TheMeterStopsAtTheWarningBeforeItFills) {
    const struct {
        int amount, meter;
    } steps[] = {{10, 10}, {-30, 0}, {79, 79}, {30, 80}, {30, 100}, {30, 100}, {-10, 90}};
    for (const auto& step : steps) {
        ASSERT_TRUE(CharacterRegistry::AddToMeter(lastTarget, step.amount));
        StatusEffects::Tick(lastTarget);
        EXPECT_EQ(lastTarget->state.GetMeter(), step.meter);
        EXPECT_EQ(lastTarget->state.IsMeterFull(), step.meter == 100);
        EXPECT_EQ(StatusEffects::Find(lastTarget, StatusEffectId::MeterFull) != nullptr, step.meter == 100);
    }
    // A Warden takes nothing on its meter, and the call says so.
    EXPECT_FALSE(CharacterRegistry::AddToMeter(AddWarden(kHall), 30));
}

TEST_F(RegistryTest, AStandingUnitSeesAheadAndAtArmsLengthButNotThroughWalls) {
    const Vec2 at{330, 150};
    // From the viewer, ahead is about 29 away, behind 22, close 14 and pastTheWall 50, so all four
    // are within the radius of 75. The last stands in the pool, beyond the wall.
    const CharacterPtr viewer = AddUnit(at), ahead = AddUnit(at + Vec2(15, 25)), behind = AddUnit(at + Vec2(-20, 10)),
                       close = AddUnit(at + Vec2(-10, -10)), pastTheWall = AddUnit(at + Vec2(50, 0));
    Step();
    const auto seen = [&](SightTests tests) {
        return CharacterRegistry::GetCharactersInRadius(viewer, ConditionCode::Always, tests, layers::kCharactersMask,
                                                        75);
    };
    EXPECT_THAT(seen({}), ElementsAre(ahead, behind, close, pastTheWall));
    // Close is at the viewer's back as well, but near enough to be noticed; behind, at 22, is not.
    EXPECT_THAT(seen({.lineOfSight = true, .facing = true}), ElementsAre(ahead, close));
    // In this clip the viewer no longer misses what is at its back, but the wall still hides the
    // fourth unit.
    viewer->PlayAnimation(CharacterAnimation::Fidget);
    EXPECT_THAT(seen({.lineOfSight = true, .facing = true}), ElementsAre(ahead, behind, close));
    // The player stands at the very centre of the sphere and is still not returned.
    EXPECT_THAT(CharacterRegistry::FindInSphere(ConditionCode::Always, {}, player->GetPosition(), 30), ElementsAre());
}

TEST_F(RegistryTest, OneThrottleHoldsEverybodyBack) {
    Step(30);
    const CharacterPtr near = AddUnit(Vec2(player->GetPosition()) + Vec2(50, 0));
    // Refused for distance, with the player some 540 away. A refused line must not start the
    // throttle, or the next one would be held back.
    CharacterRegistry::SayThrottled(lastTarget, "Too far off.", {.nearPlayerOnly = true, .minFrames = 30});
    CharacterRegistry::SayThrottled(near, "Heard.", {.nearPlayerOnly = true, .minFrames = 30});
    // Has no distance rule, so only the line just spoken by the other unit can stop it.
    CharacterRegistry::SayThrottled(lastTarget, "Too soon.", {.minFrames = 30});
    EXPECT_TRUE(near->GetSpeechBubble()->IsShowing());
    EXPECT_FALSE(lastTarget->GetSpeechBubble()->IsShowing());
}

TEST_F(RegistryTest, ItemsAreGivenByRoomAndAvailability) {
    const CharacterPtr unit = AddUnit(kHall);
    const std::array pool{RoomId::Pool};
    ASSERT_TRUE(CharacterRegistry::GiveItemTo(unit, ItemPool::FreeOnly, pool));
    const Ref<LevelItem> item = unit->GetCarriedItem();
    EXPECT_EQ(item->room, RoomId::Pool);
    // The pool has a single spot, and the first unit now has its item.
    EXPECT_FALSE(CharacterRegistry::GiveItemTo(lastTarget, ItemPool::FreeOnly, pool));
    EXPECT_FALSE(CharacterRegistry::ItemAllowed(item, lastTarget, {}));
    EXPECT_TRUE(CharacterRegistry::ItemAllowed(item, lastTarget, {.allowHeld = true}));
    // Being held is excused here, but the pool's spot at {440, 220} is about 215 from lastTarget,
    // beyond the 100 allowed.
    EXPECT_FALSE(CharacterRegistry::ItemAllowed(item, lastTarget, {.allowHeld = true, .maxDistance = 100}));

    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(CharacterRegistry::GiveItemFromOtherRoom(unit, ItemPool::All));
        EXPECT_NE(unit->GetCarriedItem()->room, unit->GetRoom());
    }
}

TEST_F(RegistryTest, AUnitThatLeavesGivesUpItsSpot) {
    const CharacterPtr visitor = AddUnit(kHall);
    const std::array pool{RoomId::Pool};
    ASSERT_TRUE(CharacterRegistry::GiveItemTo(visitor, ItemPool::FreeOnly, pool));
    ASSERT_FALSE(CharacterRegistry::GiveItemTo(lastTarget, ItemPool::FreeOnly, pool));
    // The local pointer keeps the visitor alive, so it is the unlinking and not its destruction
    // that frees the item.
    CharacterRegistry::UnlinkCharacter(visitor);
    EXPECT_TRUE(CharacterRegistry::GiveItemTo(lastTarget, ItemPool::FreeOnly, pool));
}

}  // namespace
