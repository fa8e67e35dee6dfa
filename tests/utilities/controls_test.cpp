/*
 * Checks the path from touches, keys, tilt and sliders to the named axes and buttons of one shared
 * registry. On-screen controls register their axes there and write to them as input events are
 * handled during a step, and the tests read the values back. Because an axis name can be taken by
 * one control at a time, a control has to be destroyed before another one uses its axes.
 */
#include "input/virtual/input_relays.h"
#include "input/virtual/on_screen_controls.h"
#include "input/virtual/virtual_input_registry.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "support/game_test.h"

namespace {

using Virtual = VirtualInputRegistry;

class ControlsTest : public GameTest {
protected:
    // The fixed id 3 ties successive calls into one gesture, and the step lets the controls handle
    // the event before the caller reads an axis.
    void Finger(TouchPhase phase, Vec2 position) {
        Input::Push(TouchEvent{3, phase, position});
        Step();
    }
    static Vec2 Axes() { return {Virtual::GetAxis("Horizontal"), Virtual::GetAxis("Vertical")}; }
};

TEST_F(ControlsTest, AVirtualPressIsReportedOnceAFrameLateAndReloadsTheSceneOnce) {
    SetContent("scenes/test", "children: {Reset: {SceneResetWatcher: {}, ButtonEventRelay: ResetScene}}");
    Scene::Load("test");
    Step(2);
    const auto first = GameObject::Find("Reset");
    first->GetComponent<ButtonEventRelay>()->PressNamed();
    EXPECT_FALSE(Virtual::GetButtonDown("ResetScene"));
    Step();
    EXPECT_FALSE(first);
    const auto second = GameObject::Find("Reset");
    // The button is never released, so it is still held after these frames. `second` being alive
    // shows that the reload follows the press and not the holding.
    Step(5);
    EXPECT_TRUE(second && Virtual::GetButton("ResetScene"));

    Virtual::SelectBackend(Virtual::BackendKind::Device);
    Input::Push(KeyEvent{Key::Left});
    Step();
    EXPECT_EQ(Axes(), Vec2(-1, 0));
    // With the device backend the axes come from real input, so writing one by hand is refused.
    EXPECT_THROW(Virtual::SetAxisPlusOne("Horizontal"), std::logic_error);
}

TEST_F(ControlsTest, AStickGivesItsClampedOffsetAndAPadOnlyADirection) {
    const auto stick = Spawn("{at: [100, 100], BoxCollider: [40, 40], DragStick: {}}");
    Finger(TouchPhase::Began, {100, 100});
    Finger(TouchPhase::Moved, {350, 69.1F});
    // The offset is (250, -30.9). The first part is clamped to 1, and the second loses its
    // fraction and gives -30 / 100 = -0.3.
    EXPECT_EQ(Axes(), Vec2(1, -0.3F));
    Finger(TouchPhase::Ended, {350, 70});
    EXPECT_EQ(Axes(), Vec2());
    EXPECT_EQ(stick->Position(), Vec3(100, 100, 0));

    Spawn("DragStick: {axesToUse: Vertical}")->DestroyImmediate();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Vertical is registered already")));
    // The stick has to go first, or the pad would find both axes taken.
    stick->DestroyImmediate();
    Spawn("{at: [100, 100], BoxCollider: [40, 40], PointerPad: Relative}");
    Finger(TouchPhase::Began, {110, 110});
    Finger(TouchPhase::Moved, {140, 70});
    // Measured from the point of the press, the offset is (30, -40) with length 50, so (0.6,
    // -0.8). From the pad's centre it would have been (40, -30).
    EXPECT_LT(FlatDistance(Axes(), {0.6F, -0.8F}), 1e-5F);
}

TEST_F(ControlsTest, ButtonsSlidersAndTiltFeedTheirAxes) {
    Spawn("{at: [100, 100], BoxCollider: [40, 40], AxisPressButton: {}, TiltAxisSource: Vertical}");
    Input::Push(AccelerationEvent{{-1, -1, 0}});
    Finger(TouchPhase::Began, {100, 100});
    Step(10);
    // Eleven frames have passed, yet Horizontal holds 3 / 60 = 0.05: the value does not build up
    // while the button is held.
    EXPECT_LT(FlatDistance(Axes(), {3.0F / 60, -1}), 1e-5F);
    Spawn("AxisSliderRelay: Throttle")->GetComponent<AxisSliderRelay>()->OnSliderValue(0.25F);
    // The slider's range 0 to 1 is spread over -1 to 1: 0.25 * 2 - 1 = -0.5.
    EXPECT_EQ(Virtual::GetAxis("Throttle"), -0.5F);
}

TEST_F(ControlsTest, TheSetUpShowsControlsHidesDesktopContentAndMakesOneEventSystem) {
    Spawn(R"(
children:
  Root: {OnScreenControlsRoot: {}, EventSystemBootstrap: {}, children: {Stick: {active: false}}}
  Switch: {PlatformContentSwitch: {includeChildren: true}, children: {Hint: {}}})");
    Step();
    // Find passes over inactive objects, so finding Stick means that it was switched on, and
    // missing Hint that it was switched off.
    EXPECT_TRUE(GameObject::Find("Stick"));
    EXPECT_FALSE(GameObject::Find("Hint"));
    EXPECT_EQ(Scene::FindComponents<EventSystem>().size(), 1);
}

}  // namespace
