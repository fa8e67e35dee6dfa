/*
 * Drives a text field and a scroll view with pushed events and whole frames, then checks their
 * state and which keys the game can see. Events wait until a Step hands them on, so typing and
 * wheel turns are checked after one. A new content height corrects the offset at once.
 */
#include "platform/input/input.h"
#include "platform/render/text.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/text_input.h"
#include "support/engine_test.h"

namespace {

using FormWidgetsTest = EngineTest;

TEST_F(FormWidgetsTest, ATextInputEditsByCharacterAndKeepsTheKeysFromTheGame) {
    const Ref<GameObject> field = Spawn(R"(
        at: [100, 100]
        BoxCollider: {size: [80, 20]}
        Text: {}
        TextInput: {label: ., masked: true, columns: 3, maxLength: 4})");
    const Ref<TextInput> input = field->GetComponent<TextInput>();
    int submitted = 0;
    input->onSubmit.Add([&] { ++submitted; });
    Input::Push(TextEvent{"unheard"});
    Input::PushClick({100, 100});
    Step(4);

    Input::Push(KeyEvent{Key::D, true});
    // Backspace takes away the whole of é, the tab is dropped and maxLength cuts the rest after
    // four characters: dßcd.
    Input::Push(TextEvent{"dé\bß\tcdef"});
    Step();
    EXPECT_EQ(input->GetText(), "dßcd");
    EXPECT_FALSE(Input::GetKey(Key::D) || Input::AnyKeyDown());

    Input::Push(KeyEvent{Key::Return, true});
    Input::Push(TextEvent{"\n"});
    Step();
    EXPECT_EQ(submitted, 1);
    EXPECT_FALSE(Input::GetKeyDown(Key::Return)) << "the key that ends the editing is the field's too";
    // Four characters are held, but three columns have room for three stars.
    EXPECT_EQ(field->GetComponent<Text>()->GetText(), "***");

    // D was never released, so it shows again once the field that kept it is gone.
    input->SetEditing(true);
    field->Destroy();
    Step(2);
    EXPECT_TRUE(Input::GetKey(Key::D));
}

TEST_F(FormWidgetsTest, AScrollViewStaysWithinItsContent) {
    const Ref<ScrollView> view = Spawn(R"(
        at: [100, 100]
        ClipArea: {area: [0, -50, 80, 50]}
        ScrollView: {content: Content}
        children: {Content: {}})")
                                     ->GetComponent<ScrollView>();
    Step();
    view->SetContentHeight(200);
    view->SetVelocity(1000);
    Step(60);
    // 200 of content less 50 of view leaves 150 to scroll.
    EXPECT_EQ(view->Content()->LocalPosition().y, 150);

    Input::Push(MouseMoveEvent{{120, 80}});
    Input::Push(MouseWheelEvent{2});
    Step(10);
    EXPECT_EQ(view->Offset(), 110);
    view->SetContentHeight(30);
    EXPECT_EQ(view->Offset(), 0);
}

}  // namespace
