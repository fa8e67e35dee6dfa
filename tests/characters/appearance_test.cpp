/*
 * Steps a game and reads back what its characters show: icons, notice line and clips. The icon
 * tests change a character's state, let a frame pass and then look up nodes by path below its
 * marker root. The cast tests build no level of their own; they load sprite sheets and prefabs and
 * check the clips in them through ExpectActions.
 */
#include <set>

#include "characters/character_test.h"
#include "platform/assets/resources.h"
#include "platform/render/sprite.h"

namespace {

class IconsTest : public CharacterTest {
protected:
    // The path starts at the marker root, as in "PrimaryIcon/Bar". Callers use the result without
    // a null check, so the node has to exist even while its icon is off.
    static Ref<GameObject> Part(const CharacterPtr& character, std::string_view path) {
        return character->body.markerRoot->FindPath(path);
    }
    /// The clip's name, "bar", or nothing.
    std::string Shown(const CharacterPtr& character, const std::string& slot = "PrimaryIcon") {
        // A state change is looked for only after a frame, so each call moves the level on by one.
        Step();
        // The bar is asked first: if bar and clip were both active, the answer would be "bar".
        if (Part(character, slot + "/Bar")->ActiveInHierarchy()) return "bar";
        const Ref<GameObject> clip = Part(character, slot + "/Clip");
        return clip->ActiveInHierarchy() ? std::string(clip->GetComponent<SpriteAnimator>()->CurrentClipName()) : "";
    }
};

TEST_F(IconsTest, EachSlotShowsTheMostUrgentIcon) {
    const CharacterPtr unit = AddUnit(kHall);
    EXPECT_EQ(Shown(unit), "");
    unit->state.SetAgitated(true);
    EXPECT_EQ(Shown(unit), "Agitated");
    // Agitated is still set here, so the next check shows that being knocked out outranks it.
    unit->state.SetKnockedOut(true);
    unit->state.SetEffectAmount(50);
    EXPECT_EQ(Shown(unit), "KnockedOut");
    EXPECT_EQ(Shown(unit, "SecondaryIcon"), "bar");

    // 92 and 93 lie on either side of the point where the warning comes on. The bar takes the slot
    // from the KnockedOut icon at both values.
    for (const int meter : {92, 93}) {
        unit->state.SetMeter(meter);
        EXPECT_EQ(Shown(unit), "bar");
        EXPECT_EQ(Part(unit, "PrimaryIcon/Extras/FullWarning")->ActiveInHierarchy(), meter == 93);
    }

    unit->Die();
    EXPECT_EQ(Shown(unit) + Shown(unit, "SecondaryIcon"), "");
    // A dead body is asked to idle; the last check wants it still lying.
    unit->PlayAnimation(CharacterAnimation::Idle);
    unit->state.SetDiscovered(true);
    EXPECT_EQ(Shown(unit), "DiscoveredBody");
    EXPECT_EQ(ClipOf(unit), "Lying");
}

TEST_F(IconsTest, TheNoticeLineReachesItsObjectForHalfASecond) {
    const CharacterPtr unit = AddUnit(kHall);
    unit->NoticeObject(AddUnit(kHall + Vec2(40, 37))->body.bodyObject);
    Step(30);
    EXPECT_TRUE(unit->body.noticeMarker->Object().ActiveSelf());
    // The two positions are about 54.5 apart (40² + 37² = 2969), so the line does not run from one
    // to the other. An offset of 40 by 30 gives the 50.
    EXPECT_NEAR(unit->body.noticeMarker->Size().x, 50, 0.01);
    Step();
    EXPECT_FALSE(unit->body.noticeMarker->Object().ActiveSelf());
}

TEST_F(IconsTest, TheNoticeLineGoesWithAnObjectThatLeaves) {
    const CharacterPtr unit = AddUnit(kHall);
    const CharacterPtr seen = AddUnit(kHall + Vec2(40, 37));
    unit->NoticeObject(seen->body.bodyObject);
    Step();
    // Only three frames pass in all, far fewer than the thirty the line would last, so it must go
    // because its object went.
    seen->Despawn();
    Step(2);
    EXPECT_FALSE(unit->body.noticeMarker->Object().ActiveSelf());
}

/// A lethal object may hold on to its victim while its own animation runs; the victim may be gone by then.
TEST_F(IconsTest, ACharacterThatHasLeftTheLevelLeavesNoRemains) {
    const CharacterPtr unit = AddUnit(kHall);
    unit->Despawn();
    EXPECT_NO_THROW(unit->SpawnKillEffect());
    EXPECT_NO_THROW(unit->SpawnKillEffectAlt());
}

using CastTest = GameTest;
using enum CharacterAnimation;

/// Play waits for these clips' ends and events: without them the controls would stay locked.
void ExpectActions(const SpriteSheet& look, std::initializer_list<CharacterAnimation> animations, bool withEvent) {
    for (const CharacterAnimation animation : animations) {
        const ClipData* clip = look.FindClip(NameOf(animation));
        // ASSERT leaves this helper only. It keeps a missing clip from being dereferenced, but the
        // calling test carries on with its next sheet.
        ASSERT_TRUE(clip) << look.Name() << " lacks " << NameOf(animation);
        const auto events = std::count_if(clip->frames.begin(), clip->frames.end(),
                                          [](const ClipFrame& frame) { return frame.event.has_value(); });
        EXPECT_FALSE(clip->loops) << look.Name() << " " << clip->name;
        EXPECT_EQ(events, withEvent ? 1 : 0) << look.Name() << " " << clip->name;
    }
}

TEST_F(CastTest, ThePlayerAndTheWardenHaveEveryClipThatPlayWaitsFor) {
    SpriteSheets& sheets = SpriteSheets::GetInstance();
    for (const std::string mode : {"inspector", "auditor", "phantom", "trainee", "wrecker"}) {
        for (const std::string& look : {mode, mode + "Disguise"}) {
            const SheetRef sheet = sheets.Get("cast/player/" + look);
            ExpectActions(*sheet, {PickUp, Swing, SecondSwing, CloseStrike, UseItem, UsePassage}, true);
            ExpectActions(*sheet, {Fall, GetUp, Lifted, Recover, PowerUp}, false);
        }
    }
    ExpectActions(*sheets.Get("cast/staff/warden"), {TakeDown}, true);
}

TEST_F(CastTest, NoTwoBodiesShareALook) {
    // Sheets are compared by address, so two prefabs clash when they use the same sheet object,
    // not when they merely look alike.
    std::set<const SpriteSheet*> looks;
    for (const std::string& name : Resources::GetInstance().ListPrefabs()) {
        if (!name.starts_with("characters/")) continue;
        const ClipLibrary look =
            Resources::GetInstance().LoadPrefab(name)->FindChild("Figure")->GetComponent<SpriteAnimator>()->Library();
        EXPECT_TRUE(looks.insert(look.get()).second) << name;
        ExpectActions(*look, {Fall, GetUp, Lifted}, false);
    }
    // Without this a listing with no character prefabs would pass, as the loop would check
    // nothing.
    EXPECT_GT(looks.size(), 60U);
}

}  // namespace
