#include "app/start_game.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/text_input.h"
#include "session/level_scene.h"
#include "session/scene_code.h"
#include "support/menu_test.h"
#include "support/play_test.h"

namespace {

using DriveTest = PlayTest;

TEST_F(DriveTest, PlaysTheChosenLevelInTheLevelSceneAndPassesOnTheWindowsFocus) {
    StartGame();
    Driver::ChooseLevel(3, PlayMode::Inspector, LevelHost::LevelScene);
    Play("until running 1\nexpect scene level\nexpect level 3\nwait 30\nexpect paused 0");
    EXPECT_EQ(LevelScene::GetCurrentCode(), SceneCode::Baths);

    // Resuming only holds once the window has the focus back.
    Play("focus lost\nwait 2\nexpect paused 1\nkey Return\nwait 30\nexpect paused 1");
    Play("focus gained\nwait 2\nkey Return\nwait 30\nexpect paused 0");
}

// The window types a line end with the return key; a script's return does as well, so that it leaves a field that it
// opened.
TEST_F(MenuTest, AScriptsReturnEndsTheLineBeingTypedAsTheKeyboardDoes) {
    StartAtMap(2);
    const std::string down = "key Down\nwait 5\n";
    Play("key Escape\nwait 40\n" + down + down + "key Return\nwait 30\n" + down + down + down + down +
         "key Return\nwait 30\n" + down + down);
    const Ref<GameObject> field = GameObject::Find("chat_options/Form/chat_form/List/Items/Name");
    ASSERT_TRUE(field && field->ActiveInHierarchy()) << "the voting page is open";
    const Ref<TextInput> name = field->GetComponent<TextInput>();
    Play("key Return\nwait 5");
    EXPECT_TRUE(name->IsEditing()) << "return opens the lit field";
    Play("key Return\nwait 5");
    EXPECT_FALSE(name->IsEditing()) << "and ends its line";
}

}  // namespace
