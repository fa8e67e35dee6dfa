/*
 * Checks the small helpers of the foundation layer one at a time, from text, colour and angle
 * functions to screen anchors, item navigation and sprite tools. Most tests spawn objects from
 * short YAML texts, move the engine on by hand with Step and then read back positions, colours or
 * names. Step matters because layout, input, tweens and delayed destruction show their results
 * only after a frame has run. The display resolution, the screen metrics and the forced size class
 * are shared state, so the order in which a test sets them decides what the later lines see.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "foundation/game_object_util.h"
#include "foundation/line_of_sight.h"
#include "foundation/scene_names.h"
#include "foundation/screen_anchor.h"
#include "foundation/screen_metrics.h"
#include "foundation/tools/component_util.h"
#include "foundation/tools/item_navigator.h"
#include "foundation/tools/resource_loader.h"
#include "foundation/tools/shader_cache.h"
#include "foundation/tools/sprite_anchor_tool.h"
#include "foundation/util/hsv_color.h"
#include "foundation/util/math_util.h"
#include "foundation/util/text_util.h"
#include "foundation/widget_util.h"
#include "platform/core/unicode.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

using HelpersTest = GameTest;

TEST_F(HelpersTest, TextsAreFormatted) {
    // One day and four minutes reads "1d 0h", because days are paired with hours and the minutes
    // are dropped. At three days the two odd hours are dropped as well, and a negative duration
    // counts as zero. In the upper case ß becomes two letters, so the result may be longer than
    // the input. Prefix counts characters, not bytes: it keeps two Korean letters of three bytes
    // each, and the invalid byte at the end does not disturb it.
    const std::pair<std::string, const char*> cases[] = {
        {TextUtil::FormatThousands(999), "999"},
        {TextUtil::FormatThousands(-123456), "-123,456"},
        {TextUtil::FormatThousands(1234567), "1,234,567"},
        {TextUtil::FormatDuration(-5), "0 sec"},
        {TextUtil::FormatDuration(61), "1m 1s"},
        {TextUtil::FormatDuration(86400 + 240), "1d 0h"},
        {TextUtil::FormatDuration(3 * 86400 + 7200), "3 days"},
        {TextUtil::ToIdentifier("FloorMagnet"), "floor_magnet"},
        {unicode::ToUpper("größe, ёж"), "GRÖSSE, ЁЖ"},
        {std::string(unicode::Prefix("한국어\xff", 2)), "한국"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // Overlapping matches count: "aa" begins at positions 0, 1 and 2.
    EXPECT_EQ(TextUtil::CountOccurrences("aaaa", "aa"), 3);
    // The entry <end> closes the list, so c is dropped, while the empty entry between the two
    // commas is kept.
    EXPECT_THAT(TextListParser::Split("a,,b,<end>,c", ","), ElementsAre("a", "", "b"));
}

TEST_F(HelpersTest, ColoursRoundTripAndBlendTheShortWay) {
    // Hues from 0.03 to 0.93 put at least one sample into each sixth of the colour wheel, where
    // the conversion takes a different branch.
    for (float hue = 0.03F; hue < 1; hue += 0.1F) {
        const HsvColor back(HsvColor(hue, 0.6F, 0.8F).ToColor());
        EXPECT_NEAR(back.hue, hue, 1e-4);
        EXPECT_NEAR(back.saturation, 0.6, 1e-4);
    }
    // Hue 1 is the same point of the wheel as hue 0, which is red.
    EXPECT_EQ(HsvColor(1, 1, 1).ToColor(), (Color{1, 0, 0}));
    // From 0.9 to 0.1 the short way leads across 1 and is 0.2 long. Three quarters of it is 0.15,
    // which gives 1.05 and wraps to 0.05; the long way would give 0.3.
    EXPECT_NEAR(HsvColor::Lerp({0.9F, 1, 1}, {0.1F, 1, 1}, 0.75F).hue, 0.05, 1e-4);
    // The start is black and has no hue of its own, so the blend takes the target's 0.4 at once
    // instead of moving a tenth of the way to 0.04.
    EXPECT_EQ(HsvColor::Lerp({0, 0, 0}, {0.4F, 1, 1}, 0.1F).hue, 0.4F);
}

TEST_F(HelpersTest, NumbersAndAngles) {
    // Right is 270 and left is 90, so a bearing is not the usual mathematical angle, in which
    // right would be 0.
    EXPECT_FLOAT_EQ(MathUtil::BearingTo({}, {1, 0}), 270);
    EXPECT_FLOAT_EQ(MathUtil::BearingTo({}, {-1, 0}), 90);
    EXPECT_THAT(MathUtil::HexToBytes("0aFf"), ElementsAre(10, 255));
    EXPECT_ANY_THROW(MathUtil::HexToBytes("0g"));
    // One negative axis turns the picture into its mirror image. Two of them amount to a half
    // turn, so testing each sign by itself would give the wrong answer here.
    EXPECT_TRUE(TransformUtil::IsMirrored(glm::scale(glm::mat4(1), {-1, 1, 1})));
    EXPECT_FALSE(TransformUtil::IsMirrored(glm::scale(glm::mat4(1), {-1, -1, 1})));

    // Half the rolls leave no candidate, and then the later of the likeliest wins: three picks in four.
    int seconds = 0;
    for (int i = 0; i < 1000; ++i) seconds += MathUtil::PickByChance(std::array{0, 1}, std::array{50, 50});
    // The sum counts how often 1 was picked, as the other choice is 0. The standard deviation for
    // a thousand picks at three in four is about 14, so the margin of 45 leaves room for chance
    // and still rules out an even split near 500.
    EXPECT_NEAR(seconds, 745, 45);
}

TEST_F(HelpersTest, ObjectsAreParentedAndMissingOnesIgnored) {
    const Ref<GameObject> parent = Spawn("{at: [10, 20], scale: [2, 2, 1], children: {A: {children: {B: {}}}}}");
    const Ref<GameObject> child = Spawn("at: [3, 4, 5]");
    // FindChild looks at direct children only, and B lies one level deeper, below A.
    EXPECT_FALSE(GameObjectUtil::FindChild(parent, "B"));
    // An index outside the range gives an empty reference, and FindChild accepts that and finds
    // nothing.
    EXPECT_FALSE(GameObjectUtil::FindChild(GameObjectUtil::GetChildAt(parent, -1), "B"));
    // With the parent at (10, 20) and scaled by two, an unchanged local position would move the
    // child to (16, 28). Keeping the world position means working out a new local one.
    GameObjectUtil::SetParent(parent, child, Reparent::KeepWorldPosition);
    EXPECT_EQ(child->Position(), Vec3(3, 4, 5));
    GameObjectUtil::SetZ(child, Space::World, GameObjectUtil::GetDepthFor(*child));
    EXPECT_EQ(child->Position().z, 0) << "no level is built";

    GameObjectUtil::Destroy(child);
    Step();
    EXPECT_TRUE(child) << "before Init";
    // The unknown prefab gives an empty reference. The call also leaves the helpers ready for use,
    // since the Destroy after it works where the one before it did nothing.
    EXPECT_FALSE(GameObjectUtil::InstantiatePrefab("no/such/prefab", parent));
    GameObjectUtil::Destroy(child);
    Step();
    // A reference to a destroyed object is the same as nothing, not even as itself.
    EXPECT_FALSE(GameObjectUtil::IsSameObject(child, child));
}

TEST_F(HelpersTest, SightGoesPastItsAimPointButNotPastAWall) {
    const Ref<GameObject> target = Spawn("{at: [100, 0], layer: 9, CircleCollider: {radius: 5}}");
    // The aim point (1, 0) gives only the direction: the ray runs on to the target at 100, and the
    // z of 90 does not tilt it out of the plane.
    EXPECT_TRUE(LineOfSight::CanSee(target, layers::kSightMask, {}, {1, 0, 90}));
    // The target's layer is not in this mask, so the ray does not find it.
    EXPECT_FALSE(LineOfSight::CanSee(target, layers::kObstaclesMask, {}, {1, 0, 0}));
    // This wall stands across the line halfway to the target. The sight mask includes its layer,
    // so the ray ends there; the characters mask leaves it out, and the same ray reaches the
    // target.
    Spawn("{at: [50, 0], layer: 11, BoxCollider: {size: [4, 40]}}");
    EXPECT_FALSE(LineOfSight::CanSeeFrom(target, layers::kSightMask, {}));
    EXPECT_TRUE(LineOfSight::CanSeeFrom(target, layers::kCharactersMask, {}));
}

TEST_F(HelpersTest, TheMetricsStartAtTheWindowAndClassTheWidthUnlessForced) {
    Display::GetInstance().SetResolution({1600, 900}, false);
    EXPECT_EQ(ScreenMetrics::GetUsableWidth(), 1600) << "before any scene has filled them";
    EXPECT_EQ(ScreenMetrics::GetUsableHeight(), 900);

    // Runs Init anew for each width, because the size class follows from the width given there.
    const auto classOf = [](int width) {
        ScreenMetrics::Init(ScreenMetrics::Basis::ReferenceSize, width, 800, 1);
        return ScreenMetrics::GetSizeClass();
    };
    // A width of 2400 would be Large by itself. The forced class wins, and it lasts through
    // further calls of Init until it is cleared.
    EXPECT_EQ(classOf(2400), SizeClass::Medium) << "forced";
    EXPECT_EQ(ScreenMetrics::GetLeft(), 0);
    ScreenMetrics::SetForcedSizeClass(false, {});
    // The bounds are exclusive: above 1500 is Medium and above 2000 is Large. Exactly 2000 belongs
    // to neither and comes out as Small.
    const std::pair<int, SizeClass> cases[] = {{1500, SizeClass::Small},
                                               {1501, SizeClass::Medium},
                                               {1999, SizeClass::Medium},
                                               {2000, SizeClass::Small},
                                               {2001, SizeClass::Large}};
    for (const auto& [width, sizeClass] : cases) EXPECT_EQ(classOf(width), sizeClass) << width;
}

TEST_F(HelpersTest, AnchorsAndRulesFollowTheScreen) {
    Display::GetInstance().SetResolution({1440, 1600}, false);
    ScreenMetrics::Init(ScreenMetrics::Basis::Window, 0, 0, 1);
    EXPECT_EQ(ScreenMetrics::GetLeft(), 0) << "the size class is forced";
    ScreenMetrics::SetForcedSizeClass(false, {});
    // Init runs again after the force is cleared so that the left edge is worked out anew. It now
    // lies at 80 in the 1440 wide window, and the right edge at 1360, which the positions below
    // build on.
    ScreenMetrics::Init(ScreenMetrics::Basis::Window, 0, 0, 1);

    // With a reference height of 800 in a window 1600 high, the offset of 100 doubles, and 1600 -
    // 200 gives 1400. In the last case the rules run by their order, not as listed: the W800 rule
    // sets (1, 2), then order 1 replaces x with 80 + 7. The rule for 1285 applies and the one for
    // 1286 does not, so a width matches up to five units away from the usable 1280.
    const std::pair<const char*, Vec2> cases[] = {
        {"ScreenAnchor: {offsetY: 100, referenceHeight: 800, scaleMode: Vertical}", {80, 1400}},
        // Laid out for the window it was made in, so nothing to scale.
        {"ScreenAnchor: {offsetY: 100, scaleMode: Vertical}", {80, 1500}},
        {"ScreenAnchor: {offsetY: 100, horizontalMode: Right, verticalMode: Bottom}", {1360, 100}},
        {"ScreenSizeLayout: {rules: [{order: 1, customWidth: 1285, setX: true, x: 7, worldSpace: true},"
         " {widthPreset: W800, comparison: Above, setX: true, setY: true, x: 1, y: 2},"
         " {order: 2, customWidth: 1286, setY: true, y: 9}]}",
         {87, 2}},
    };
    for (const auto& [yaml, position] : cases) {
        const Ref<GameObject> object = Spawn(yaml);
        Step();
        EXPECT_EQ(Vec2(object->Position()), position) << yaml;
    }
}

TEST_F(HelpersTest, TheNavigatorMovesOnlyToNeighbours) {
    const Ref<GameObject> menu = Spawn(R"(
ItemNavigator: {current: A}
children:
  A: {SolidRect: {}, NavigationItem: {down: ../B}}
  B: {SolidRect: {}, NavigationItem: {}, at: [0, -2]}
  Marker: {TransformFollower: {}})");
    // Up does nothing on A, Down leads to B, and the last Up stays on B: a link from A down to B
    // does not give B a link back.
    for (const PadControl control : {PadControl::DPadUp, PadControl::DPadDown, PadControl::DPadUp}) {
        Input::PushPadPress(control);
        Step(15);
    }
    // The item left behind rests at half opacity and the current one at full, while the marker has
    // moved to the current item's place.
    EXPECT_EQ(menu->FindChild("A")->GetComponent<Drawable>()->GetColor().a, 0.5F);
    EXPECT_EQ(menu->FindChild("B")->GetComponent<Drawable>()->GetColor().a, 1);
    EXPECT_EQ(menu->FindChild("Marker")->Position(), Vec3(0, -2, 0));
}

TEST_F(HelpersTest, TheNavigatorFollowsWhicheverOfCrossAndStickMovedLast) {
    const Ref<GameObject> menu = Spawn(R"(
ItemNavigator: {current: A}
children:
  A: {SolidRect: {}, NavigationItem: {down: ../B}}
  B: {SolidRect: {}, NavigationItem: {down: ../C}}
  C: {SolidRect: {}, NavigationItem: {}})");
    const auto current = [&] { return menu->GetComponent<ItemNavigator>()->GetCurrent()->Object().Name(); };
    Input::PushLeftStick({0, -1});
    Step(3);
    EXPECT_EQ(current(), "B");
    // The cross takes over, holding what the stick already held: no new press.
    Input::PushPadPress(PadControl::DPadDown);
    Step(3);
    EXPECT_EQ(current(), "B");
    // The cross is in charge by now, so this counts as a press of its own and moves on to C.
    Input::PushPadPress(PadControl::DPadDown);
    Step(3);
    EXPECT_EQ(current(), "C");
}

TEST_F(HelpersTest, AMovedAnchorShowsEverywhereUntilItIsPutBack) {
    // This sprite shares its picture with the tool's object but has no tool itself. A change seen
    // here proves that the shared frame was altered, not one object's copy.
    const Ref<Sprite> other = Spawn("Sprite: effects/ambient/puff")->GetComponent<Sprite>();
    const Rect before = other->LocalBounds();
    // The source entry says where the picture's anchor lies now.
    const FrameData& frame = other->Frame().Data();
    // Doubled braces are how fmt writes single ones. The frame name and its origin are filled in
    // from the live frame, so the entry matches the picture before it is moved.
    const Ref<GameObject> tool = Spawn(fmt::format(
        "{{Sprite: effects/ambient/puff, SpriteAnchorTool: {{anchorKind: BottomLeft, sourceCollection: [{{name: {}, "
        "anchorKind: Custom, customAnchor: [{}, {}]}}]}}}}",
        other->FrameName(), frame.originX, frame.originY));
    tool->SendMessage("SetCustomAnchor");
    EXPECT_EQ(other->LocalBounds().Min(), Vec2());
    tool->SendMessage("Commit");
    EXPECT_EQ(other->LocalBounds(), before);

    // Without a source entry nothing is remembered, and the anchor is taken to be the top left corner.
    const Ref<GameObject> bare = Spawn("{Sprite: effects/ambient/puff, SpriteAnchorTool: {anchorKind: TopLeft}}");
    // The anchor asked for equals the one assumed, so the picture does not move, and Commit has
    // nothing to undo.
    bare->SendMessage("SetCustomAnchor");
    EXPECT_EQ(other->LocalBounds(), before);
    bare->SendMessage("Commit");
    EXPECT_EQ(other->LocalBounds(), before);
}

TEST_F(HelpersTest, ABatchCoversWhatItsSpritesDid) {
    GameObjectUtil::Init();
    // Spawns three puffs, each 20 to the right of and 5 above the last, so both sides of the joint
    // bounds depend on the spread.
    const Ref<GameObject> root =
        Spawn("{at: [50, 50], children: {P$i: {repeat: 3, step: [20, 5], Sprite: effects/ambient/puff}}}");
    // Size and corner are measured before the batching, because the children are gone afterwards.
    const Vec2 size = GameObjectUtil::GetMeshExtentSize(root, GameObject::Search::ActiveOnly);
    const Vec3 corner = GameObjectUtil::GetMeshMinCorner(root, GameObject::Search::ActiveOnly);
    WidgetUtil::BatchChildSprites(root, true);
    Step();
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(GameObjectUtil::GetRendererSize(*root), size);
    EXPECT_EQ(GameObjectUtil::GetMeshMinCorner(root, GameObject::Search::ActiveOnly), corner);
}

TEST_F(HelpersTest, ACopiedAnchorLaysOutAgainOnlyWhenBothSidesOfTheWindowChange) {
    // Setting the resolution alone moves no anchor: the metrics have to be filled for the new
    // window before the registry compares sizes.
    const auto resize = [](Resolution size) {
        Display::GetInstance().SetResolution(size, false);
        ScreenMetrics::Init(ScreenMetrics::Basis::Window, 0, 0, 1);
        ScreenAnchorRegistry::Instance().CheckScreenSize();
    };
    const Ref<GameObject> original = Spawn("ScreenAnchor: {horizontalMode: Right, offsetX: -10}");
    const Ref<GameObject> copy = GameObject::Create("Copy");
    ComponentUtil::CopyComponent(original->GetComponent<ScreenAnchor>(), *copy);
    resize({800, 600});
    // Only the width differs from the last layout at 800x600, so the copy stays at 800 - 10 = 790.
    resize({900, 600});
    EXPECT_EQ(copy->Position(), Vec3(790, 600, 0));
    // The comparison is with the size of the last layout, not of the last check. Against 800x600
    // both sides have changed now, although the width is the same as a moment ago.
    resize({900, 700});
    EXPECT_EQ(copy->Position(), Vec3(890, 700, 0));
}

TEST_F(HelpersTest, ALoaderMakesSpritesOnlyWhileItIsLoaded) {
    GameObjectUtil::Init();
    ResourceLoader loader("effects/ambient", "smoke");
    // A loader that is not loaded answers with an empty reference and does not load by itself.
    EXPECT_FALSE(loader.CreateSprite("puff"));
    loader.Load();
    const Ref<GameObject> puff = loader.CreateSprite("puff");
    // The object's name joins the loader's second argument, the frame name and a fixed ending; the
    // frame keeps its plain name.
    EXPECT_EQ(puff->Name(), "smoke_puff_sprite");
    EXPECT_EQ(puff->GetComponent<Sprite>()->FrameName(), "puff");
    loader.Unload();
    EXPECT_FALSE(loader.CreateSprite("puff"));
}

TEST_F(HelpersTest, EveryKindOfShaderExists) {
    // Runs over the whole enumeration, so a kind added without a shader fails here.
    for (const ShaderKind kind : EnumValues<ShaderKind>()) EXPECT_TRUE(ShaderCache::GetInstance().Get(kind));
}

TEST_F(HelpersTest, KillingATreeStopsItsMovesAndItsSpritesTints) {
    const Ref<GameObject> root = Spawn("children: {Puff: {Sprite: effects/ambient/puff}}");
    const Ref<Sprite> sprite = root->GetComponentInChildren<Sprite>();
    // The two tweens hang on different targets, the root object and a component of its child, and
    // KillTree has to find both. The frames that follow would let a surviving tween show itself.
    Tween::To(Tweened::Position(root), Vec3(60, 0, 0), 1);
    Tween::To(Tweened::Of(sprite, &Sprite::GetColor, &Sprite::SetColor), Color{0, 0, 0}, 1);
    TweenUtil::KillTree(root);
    Step(30);
    EXPECT_EQ(root->Position(), Vec3());
    EXPECT_EQ(sprite->GetColor(), Color{});
}

TEST_F(HelpersTest, TheMajorVersionIsZeroWhenThereIsNone) {
    // Only a number at the very start counts, so the 2 in "beta.2" is ignored.
    for (const auto& [text, number] : {std::pair{"12.0.3", 12}, {"7", 7}, {"beta.2", 0}, {"unknown", 0}}) {
        BuildVersion::Register(text);
        EXPECT_EQ(BuildVersion::GetMajorVersion(), number) << text;
    }
}

}  // namespace
