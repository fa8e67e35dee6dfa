/*
 * Acts out a player who starts on a new device while a cloud folder already holds a profile from
 * another one. The fixture first plays as the other device, uploads, deletes the local save and
 * relaunches, so that only the cloud copy is left. A level then asks for a touch scheme, and once
 * that is answered the copy is offered. The tests accept it, decline it by touch or by pad, or put
 * unusable bytes in its place.
 */
#include "input/touch/mobile_settings.h"
#include "platform/input/input.h"
#include "platform/services/files.h"
#include "session/level_session.h"
#include "session/profile/cloud_save.h"
#include "session/profile/save_manager.h"
#include "support/menu_test.h"
#include "ui/framework/menu_input_focus.h"

namespace {

/// A new device, whose cloud folder another has already used.
class CloudProfileTest : public MenuTest {
protected:
    static constexpr int kOtherDevicesLevel = 5;

    CloudProfileTest() { options.edition = Edition::Touch; }

    // Relaunching must find the same cloud again, so the store is provided at launch over a folder
    // that the fixture owns and that outlives the launch.
    void OnLaunch() override {
        MenuTest::OnLaunch();
        Provide<CloudStore>(std::make_shared<FolderCloudStore>(cloud.Path()));
    }

    // The order matters: the upload needs the unlocked profile, and the local file must be gone
    // before the relaunch, or the new device would start with the other's progress. Levels 0 to 5
    // are unlocked, and level 5 later tells the two profiles apart.
    void PlayOnAnotherDevice() {
        for (int id = 0; id <= kOtherDevicesLevel; ++id) Profile().UnlockLevel(id);
        SaveManager::Instance().Save(SaveMode::Upload);
        std::filesystem::remove(DataDir() / SaveManager::kFileName);
        Relaunch();
    }

    // Item 0 is tapping to move and item 1 the virtual stick. Answering is also what brings up the
    // offer of the cloud copy.
    void ChooseScheme(int item) {
        AwaitScreen(ScreenType::StartupScheme);
        Tap(ItemOf(ScreenType::StartupScheme, item));
    }

    static Ref<MenuItem> ItemOf(ScreenType type, int index) {
        return static_cast<MenuPage&>(*ScreenManager::GetScreen(type)).GetItems().at(index);
    }
    static bool IsOffered() { return ScreenManager::GetScreen(ScreenType::CloudProfile)->IsVisible(); }
    static PlayerProfile& Profile() { return SaveManager::Instance().GetProfile(); }
    std::filesystem::path CopyPath() const { return cloud.Path() / CloudSave::kKey; }
    // Reads the result without a test, so it may be called only once a copy has been uploaded.
    std::string Copy() const { return *Service<Files>().Read(CopyPath()); }

    TempDir cloud;
};

TEST_F(CloudProfileTest, ANewPlayerIsOfferedTheCopyAndAcceptingItEndsTheLevel) {
    PlayOnAnotherDevice();
    StartAtTitle();
    Step(2);
    Tap(Vec2(320, 180));
    // The screen is looked up anew on each frame and may be null until the level's scene has made
    // it.
    const auto asked = [] {
        const Ref<MenuDialog> screen = ScreenManager::GetScreen(ScreenType::StartupScheme);
        return screen && screen->IsVisible();
    };
    ASSERT_TRUE(StepUntil(asked, 20'000));
    ChooseScheme(0);
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::TapToMove);
    ASSERT_TRUE(IsOffered());

    Tap(ItemOf(ScreenType::CloudProfile, 0));
    AwaitScreen(ScreenType::LevelSelect);
    EXPECT_FALSE(LevelSession::Instance().running);
    // Only a profile written to disk outlives this, so the check below shows that accepting also
    // saved the copy.
    Relaunch();
    StartAtTitle();
    Step(2);
    EXPECT_TRUE(Profile().IsLevelUnlocked(kOtherDevicesLevel));
}

TEST_F(CloudProfileTest, DecliningChangesNeitherProfile) {
    PlayOnAnotherDevice();
    const std::string before = Copy();
    StartLevel(0);
    ChooseScheme(1);
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::VirtualStick);
    ASSERT_TRUE(IsOffered());
    Tap(ItemOf(ScreenType::CloudProfile, 1));
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(LevelSession::Instance().running);
    EXPECT_FALSE(Profile().IsLevelUnlocked(kOtherDevicesLevel));
    // The bytes are compared whole, so even a fresh upload of the new, emptier profile would show.
    EXPECT_EQ(Copy(), before);
}

// Both questions over the level are answered with a pad alone, and the level has the pad back after them.
TEST_F(CloudProfileTest, APadAnswersTheSchemeAndDeclinesTheCopy) {
    PlayOnAnotherDevice();
    StartLevel(0);
    AwaitScreen(ScreenType::StartupScheme);
    Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
    Step(30);
    Press(PadControl::Action1);
    ASSERT_TRUE(IsOffered());
    // Accepting is lit first, so declining takes a move to the right before the button is pressed.
    EXPECT_TRUE(ItemOf(ScreenType::CloudProfile, 0)->IsHighlighted());
    Press(PadControl::DPadRight);
    ASSERT_TRUE(ItemOf(ScreenType::CloudProfile, 1)->IsHighlighted());
    Press(PadControl::Action1);
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(Profile().IsLevelUnlocked(kOtherDevicesLevel));
    EXPECT_FALSE(MenuInputFocus::Instance().HasTarget()) << "the level reads the pad again";
    EXPECT_TRUE(LevelSession::Instance().running);
}

TEST_F(CloudProfileTest, AnAbsentDamagedOrOutdatedCopyIsNotOffered) {
    StartLevel(0);
    ChooseScheme(0);
    EXPECT_FALSE(IsOffered());

    const std::string sound = CloudSave::ProfileToBytes(Profile());
    std::string outdated = sound;
    // The profile's last two members: upgrade stage 2, version 10.
    outdated.at(outdated.find(std::string_view("\2\0\0\0\12\0\0\0", 8)) + 4) = 9;
    // The sound copy comes last, so that each refusal before it is checked while no offer is open.
    for (const std::string& bytes : {std::string(), sound.substr(0, sound.size() / 2), outdated, sound}) {
        Service<Files>().Replace(CopyPath(), bytes);
        CloudSave::Instance().Fetch();
        Step(2);
        EXPECT_EQ(IsOffered(), bytes == sound);
        EXPECT_EQ(SaveManager::Instance().GetCloudProfile().has_value(), bytes == sound);
    }
}

}  // namespace
