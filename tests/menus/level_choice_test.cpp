/*
 * Walks from the title over the level map and the mode page into a level, with keys, pad, pointer
 * and touch, and checks what is lit, shown and started on the way. Progress is set up first, in
 * the profile or through StartAtMap, then input is pushed and frames are stepped until the result
 * can be read. Items count from 0 and levels from 1, so item 1 on the map is level 2. What is lit
 * and where the pointer rests carry over from one press to the next, so the order of inputs within
 * a test matters.
 */
#include <variant>

#include <fmt/core.h>

#include "drive/driver.h"
#include "foundation/language.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "platform/services/analytics.h"
#include "platform/services/files.h"
#include "session/achievements/platform_services.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "support/menu_test.h"

namespace {

using enum ScreenType;
using LevelChoiceTest = MenuTest;

// Asks the save manager each time, so a profile replaced by a relaunch is not held on to.
PlayerProfile& Profile() {
    return SaveManager::Instance().GetProfile();
}

// Without earlier progress the click leads straight to the intro, within ten frames and with no
// question in between.
TEST_F(LevelChoiceTest, AClickOnTheTitleStartsAFirstGameWithoutAsking) {
    StartAtTitle();
    Step(2);
    Input::PushClick({20, 340});
    EXPECT_TRUE(StepUntil([] { return Scene::CurrentName() == "intro"; }, 10));
}

TEST_F(LevelChoiceTest, TheStatsFollowTheHighlightOverAWrapAndUnderThePointer) {
    // The scores are 111, 222 and 333, so the number on show tells which level the stats belong
    // to.
    for (const int level : {1, 2, 3}) Profile().FindRecord(level)->SetBestScore(level * 111);
    Profile().FindRecord(3)->SetBestTime(3725);
    StartAtMap(3);
    // 3725 seconds are 3600 + 120 + 5: one hour, two minutes, five seconds.
    EXPECT_EQ(TextAt(LevelSelect, "Stats/Time/Value"), "01:02:05");
    // Level 3 is the newest open one, so a step to the right wraps round to level 1 and its 111.
    Press(Key::Right);
    EXPECT_EQ(TextAt(LevelSelect, "Stats/Score/Value"), "111");
    Hover(CentreOf(Item(1)));
    EXPECT_EQ(TextAt(LevelSelect, "Stats/Score/Value"), "222");

    // Item 3 is level 4, which is still locked, so the click leaves the player on the list.
    Click(Item(3));
    EXPECT_EQ(PageName(), "level_list");
}

// The stops lie in turn on the upper and the lower bank: the choice follows the route, and only left and right move it.
TEST_F(LevelChoiceTest, TheMapIsWalkedAlongItsRouteByLeftAndRightAlone) {
    constexpr int kCanteen = 0, kMarket = 1, kTramDepot = 8, kColdStore = 9;
    StartAtMap(10);
    ASSERT_EQ(Highlighted(), kColdStore) << "the newest place";
    Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});

    using AnyInput = std::variant<Key, PadControl>;
    // Each row starts from the stop that the row before it ended on, so rows cannot be moved or
    // removed on their own.
    const struct {
        AnyInput input;
        int stop;
    } presses[] = {
        {Key::Left, kTramDepot},
        {Key::Up, kTramDepot},
        {Key::Down, kTramDepot},
        {Key::S, kTramDepot},
        {PadControl::DPadUp, kTramDepot},
        {PadControl::DPadDown, kTramDepot},
        {Key::Right, kColdStore},
        // The places after the newest are locked, so the choice goes round to the first.
        {Key::Right, kCanteen},
        // The first place itself can be chosen, so it stays.
        {Key::Left, kCanteen},
        {PadControl::DPadRight, kMarket},
        {Key::A, kCanteen},
        {Key::D, kMarket},
    };
    for (std::size_t i = 0; i < std::size(presses); ++i) {
        SCOPED_TRACE(testing::Message() << "press " << i);
        // Press takes a key or a pad control, and the visit picks the right one for the type that
        // the row holds.
        std::visit([this](auto input) { Press(input); }, presses[i].input);
        EXPECT_EQ(Highlighted(), presses[i].stop);
    }

    // W opens the community list, and leaves the choice on the map where it was.
    Press(Key::W);
    Press(Key::W);
    EXPECT_EQ(PageName(), "level_list");
    EXPECT_EQ(Highlighted(), kMarket);
}

TEST_F(LevelChoiceTest, TheEpilogueIsNeverOfferedAndBadgesKeepTheirOrder) {
    Profile().FindRecord(2)->AddPlayMode(PlayMode::Wrecker);
    Profile().FindRecord(2)->AddPlayMode(PlayMode::Phantom);
    StartAtMap(14);
    // Item 13 is the last one open. One step left of it lands on 11, because item 12, the
    // epilogue, is passed over and its root is switched off.
    EXPECT_EQ(Highlighted(), 13);
    Press(Key::Left);
    EXPECT_EQ(Highlighted(), 11);
    EXPECT_FALSE(Item(12)->GetRoot()->ActiveSelf());

    std::vector<std::string_view> badges;
    for (const auto& badge : Item(1)->GetRoot()->FindChild("Badges")->GetComponentsInChildren<SpriteAnimator>()) {
        badges.push_back(badge->CurrentClipName());
    }
    EXPECT_THAT(badges, testing::ElementsAre("Wrecker", "Phantom"));
}

TEST_F(LevelChoiceTest, TheNewestStretchOfTheRouteDrawsItselfIn) {
    StartAtMap(5);
    const Ref<GameObject> map = ScreenManager::GetScreen(LevelSelect)->GetRoot()->FindChild("Map");
    // The clip's width is the share of the stretch that is drawn: 0 is nothing yet, 1 is the
    // whole.
    const auto drawn = [&](const char* name) { return map->FindChild(name)->GetComponent<Sprite>()->ClipRect().width; };
    EXPECT_EQ(drawn("Stop4Route"), 1);
    EXPECT_EQ(drawn("Stop5Route"), 0);
    // The stop after the newest is hidden altogether, not just left without its route.
    EXPECT_FALSE(map->FindChild("Stop6")->ActiveSelf());
    Step(80);
    EXPECT_EQ(drawn("Stop5Route"), 1);
}

// The pointer over a chosen place or return visit keeps, through the whole of its bob, off the route's stops, off
// every text on the map (the return visits' caption is as wide as its language makes it) and off the way back to the
// menus, which the touch edition puts over the far bank.
TEST_F(LevelChoiceTest, ThePointerOverAChosenPlaceNeverHidesItsStop) {
    struct Kept {
        std::string name;
        Ref<Drawable> drawn;
    };
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        for (int language = 0; language < static_cast<int>(kLanguageCodes.size()); ++language) {
            SCOPED_TRACE(fmt::format("{}, {}", edition == Edition::Touch ? "touch" : "desktop",
                                     NameOf(static_cast<Language>(language))));
            // The edition is set before the relaunch, and the language chosen before the map is
            // opened, so that the map is laid out for both.
            options.edition = edition;
            Relaunch();
            Driver::ChooseLanguage(language);
            StartAtMap(level_ids::kLast);
            const Ref<GameObject> screen = ScreenManager::GetScreen(LevelSelect)->GetRoot();
            const Ref<GameObject> list = Page().GetRoot();
            const Ref<GameObject> way =
                edition == Edition::Touch ? screen->FindChild("BackButton") : list->FindPath("List/Items/Item20");
            ASSERT_TRUE(way && way->ActiveInHierarchy());
            // Collected afresh for each item, after it is lit, because lighting an item can change
            // which texts are on show.
            const auto keptOff = [&] {
                std::vector<Kept> kept;
                for (const Ref<GameObject>& stop : screen->FindChild("Map")->Children()) {
                    // Stretches of the route are left out: the pointer may cross the line, but not
                    // a stop on it.
                    if (stop->ActiveInHierarchy() && !stop->Name().ends_with("Route"))
                        kept.push_back({stop->Name(), stop->GetComponent<Sprite>()});
                }
                // Counted before the texts are added, so that only stops are in the list. A lambda
                // that returns a value cannot use ASSERT, hence the EXPECT.
                EXPECT_EQ(kept.size(), 14U) << "the whole route is open";
                for (const Ref<GameObject>& root : {screen, list}) {
                    for (const Ref<Text>& text : root->GetComponentsInChildren<Text>()) {
                        // An empty text has nothing to hide.
                        if (!text->GetText().empty()) kept.push_back({text->Object().Path(), text});
                    }
                }
                for (const Ref<Sprite>& part : way->GetComponentsInChildren<Sprite>()) {
                    kept.push_back({part->Object().Path(), part});
                }
                return kept;
            };

            for (int item = 0; item < level_ids::kLast; ++item) {
                // Levels count from 1 and items from 0, so the epilogue's item is one below its
                // level number. It is never offered and has no pointer to check.
                if (item == level_ids::kEpilogue - 1) continue;
                // Clears the item lit in the round before, so that only one pointer is up at a
                // time.
                Page().UnhighlightAll();
                Item(item)->Highlight();
                const Ref<GameObject> lit = Item(item)->GetRoot()->FindPath("Looks/Highlight");
                // A workplace's pointer hangs over its building; a return visit's over its tile.
                const Ref<GameObject> arrow =
                    lit->FindChild("Place") ? lit->FindPath("Place/Arrow") : lit->FindChild("Arrow");
                ASSERT_TRUE(arrow) << item;
                const Ref<Sprite> pointer = arrow->GetComponent<Sprite>();
                const std::vector<Kept> kept = keptOff();
                // Started at the opposite ends, so the first frame's value replaces both.
                float lowest = kViewHeight, highest = 0;
                // Through the whole of its bob.
                for (int frame = 0; frame < 30; ++frame) {
                    Step();
                    const Rect drawn = pointer->WorldBounds();
                    lowest = std::min(lowest, drawn.Max().y);
                    highest = std::max(highest, drawn.Max().y);
                    for (const Kept& other : kept) {
                        // The item's own parts are exempt: its pointer may lie over its own tile.
                        if (other.drawn->Object().IsInside(*Item(item)->GetRoot())) continue;
                        EXPECT_FALSE(drawn.Overlaps(other.drawn->WorldBounds()))
                            << "the pointer over item " << item << " meets " << other.name << " at frame " << frame;
                    }
                }
                // Shows that the frames above really caught the pointer moving; one that stood
                // still would pass the overlap check without proving much.
                EXPECT_GE(highest - lowest, 2) << "the pointer over item " << item << " bobs";
            }
        }
    }
}

TEST_F(LevelChoiceTest, TheSortingOfficeIsFirstPlayedAsTheTrainee) {
    // The flag makes Wrecker available, yet on level 6 the step to the right still lands on
    // Trainee. Level 1, tried next, offers Wrecker at the same step.
    PlatformServices::SetPlayModeFlag(PlayMode::Wrecker);
    StartAtMap(6);
    Press(Key::Return);
    Press(Key::Right);
    EXPECT_EQ(Highlighted(), ToInt(PlayMode::Trainee));

    Press(Key::Escape);
    // From item 5 five steps to the left reach item 0, which is level 1.
    Press(Key::Left, 5);
    Press(Key::Return);
    Press(Key::Right);
    EXPECT_EQ(TextAt(LevelSelect, "ModePanel/Mode/Text"), "WRECKER");
    // The first press chooses the mode and lights Start, the second presses it.
    Press(Key::Return, 2);
    AwaitScreen(LevelLoad);
    EXPECT_EQ(LevelSession::GetPlayMode(), PlayMode::Wrecker);
    EXPECT_EQ(LevelSession::Instance().levelId, 1);
}

TEST_F(LevelChoiceTest, TheReportPinsUpOnlyThePicturesThatALevelHas) {
    StartAtMap(1);
    const Ref<GameObject> report = ScreenManager::GetScreen(LevelResult)->GetRoot();
    const auto shown = [&report](std::string_view group) {
        std::vector<std::string> names;
        for (const Ref<GameObject>& picture : report->FindChild(group)->Children()) {
            if (picture->ActiveSelf()) names.push_back(picture->Name());
        }
        return names;
    };
    // Past the last built-in level and short of the community's, there is no picture to show.
    for (const auto& [level, picture] : {std::pair{5, "Level5"}, {601, "Level600"}, {600, ""}, {25, ""}, {-1, ""}}) {
        // Selected before the report is shown, because the report picks its pictures for the
        // selected level.
        Profile().SetSelectedLevel(level);
        ScreenManager::Show(LevelResult, Transition::Instant);
        Step(2);
        std::vector<std::string> expected;
        if (*picture != '\0') expected.emplace_back(picture);
        EXPECT_EQ(shown("Places"), expected) << level;
        EXPECT_EQ(shown("Exhibits"), expected) << level;
        // Going back to the map makes the next round open the report anew.
        ScreenManager::Show(LevelSelect, Transition::Instant);
        Step(2);
    }
}

TEST_F(LevelChoiceTest, HammeringConfirmFromTheTitleStartsTheLevel) {
    StartWithProgress(1);
    // The presses are queued at once, with no frame between them, and there are more than the way
    // needs. The surplus must neither stop the start nor upset the level.
    for (int i = 0; i < 14; ++i) Input::PushKeyPress(Key::Return);
    AwaitScreen(LevelLoad);
    EXPECT_TRUE(LevelSession::Instance().running);
}

TEST_F(LevelChoiceTest, PressesOfStartDuringItsPulseStartTheLevelOnce) {
    StartAtMap(1);
    Press(Key::Return);
    Press(Key::Return);
    // The two presses before this opened the mode page and lit Start. These three arrive two
    // frames apart, while Start is still pulsing from the first of them.
    for (int press = 0; press < 3; ++press) {
        Input::PushKeyPress(Key::Return);
        Step(2);
    }
    AwaitScreen(LevelLoad);
    // Leaves time for a second start to be logged, if there were one.
    Step(400);
    const std::string log = Service<Files>().Read(LocalAnalyticsLog::kFileName).value_or("");
    int starts = 0;
    // Each search begins one character past the last find, so every entry is counted once.
    for (std::size_t at = log.find("level_started"); at != std::string::npos; at = log.find("level_started", at + 1)) {
        ++starts;
    }
    EXPECT_EQ(starts, 1) << log;
    EXPECT_TRUE(LevelSession::Instance().running);
}

// A lit Start is what Return presses, beside the card that the pointer keeps lit.
TEST_F(LevelChoiceTest, ReturnStartsTheLevelWhereverThePointerRests) {
    const struct {
        std::string_view rests;
        int returns;
    } cases[] = {{"on Start", 1}, {"on the chosen card", 2}};
    for (const auto& [rests, returns] : cases) {
        SCOPED_TRACE(rests);
        Relaunch();
        PlatformServices::SetPlayModeFlag(PlayMode::Phantom);
        StartAtMap(1);
        Press(Key::Return);
        ASSERT_EQ(PageName(), "play_modes");
        const Ref<MenuItem> phantom = Item(ToInt(PlayMode::Phantom));
        // With the pointer on Start a single Return starts the level in the mode lit by the keys.
        // On the card, the click has chosen the mode but the pointer keeps the card lit, so it
        // takes one Return to light Start and another to press it.
        if (rests == "on Start") {
            Press(Key::Right);
            ASSERT_TRUE(phantom->IsHighlighted());
            Hover({320, 104});
        } else {
            Click(phantom);
        }
        Press(Key::Return, returns);
        AwaitScreen(LevelLoad);
        EXPECT_EQ(LevelSession::GetPlayMode(), PlayMode::Phantom);
    }
}

TEST_F(LevelChoiceTest, WhatTheChosenModeIsStaysToldWhileStartIsLit) {
    PlatformServices::SetPlayModeFlag(PlayMode::Phantom);
    StartAtMap(1);
    Press(Key::Return);
    ASSERT_EQ(PageName(), "play_modes");
    // Gathers the names of all cards whose brief is showing, each followed by a space, so that two
    // briefs at once would fail the comparison as well.
    const auto told = [] {
        std::string modes;
        for (const Ref<MenuItem>& card : Page().GetItems()) {
            const Ref<GameObject> brief = card->GetRoot()->FindChild("Brief");
            if (brief && brief->ActiveInHierarchy()) modes += std::string(card->GetRoot()->Name()) + " ";
        }
        return modes;
    };
    EXPECT_EQ(told(), "Item0 ");
    Press(Key::Right);
    EXPECT_EQ(told(), "Item2 ") << "the lit card's";
    Press(Key::Return);
    // Start has no brief of its own. A lit item without one is therefore Start, and the brief
    // still showing belongs to the chosen card.
    ASSERT_TRUE(Page().GetHighlightedItem() && !Page().GetHighlightedItem()->GetRoot()->FindChild("Brief"));
    EXPECT_EQ(told(), "Item2 ") << "the chosen card's, with Start lit";
}

TEST_F(LevelChoiceTest, TheChosenModeStaysLitWhileAFingerIsOnStart) {
    StartAtMap(1);
    Press(Key::Return);
    ASSERT_EQ(PageName(), "play_modes");
    const Ref<MenuItem> inspector = Item(0);
    Click(inspector);
    ASSERT_TRUE(inspector->IsHighlighted());
    ASSERT_EQ(Page().GetItems().size(), 5U) << "a pointer's choice leaves Start out of the list";
    // Start lies outside the page's list, so touching it takes the highlight from no one.
    Input::Push(TouchEvent{0, TouchPhase::Began, {320, 104}});
    // The finger stays down for these frames. The level starts only after it is lifted.
    Step(4);
    EXPECT_TRUE(inspector->IsHighlighted());
    Input::Push(TouchEvent{0, TouchPhase::Ended, {320, 104}});
    AwaitScreen(LevelLoad);
    EXPECT_TRUE(LevelSession::Instance().running);
}

TEST_F(LevelChoiceTest, TheWayBackNamesTheDeviceTakenUpOnTheMap) {
    const auto backGlyph = [] {
        // Copied into a string, so that the name does not depend on the animator once its clip
        // changes.
        return std::string(
            Page().GetBackItem()->GetRoot()->FindChild("Icon")->GetComponent<SpriteAnimator>()->CurrentClipName());
    };
    // The pad is first touched once the map is open, and later put away, on the level list and on the mode page.
    StartAtMap(3);
    for (const std::string_view page : {"level_list", "play_modes"}) {
        if (page == "play_modes") Press(Key::Return);
        ASSERT_EQ(PageName(), page);
        // Each round has to begin with the key's glyph, which the pad being put away at the end of
        // the round before has brought back.
        ASSERT_EQ(backGlyph(), "KeyBack");
        // A press is enough to make the pad the device in use, without a plug event before it.
        Press(PadControl::DPadLeft);
        Step(16);
        EXPECT_EQ(backGlyph(), "PadBack") << page;
        Input::Push(PadPlugEvent{.attached = false});
        Step(16);
        EXPECT_EQ(backGlyph(), "KeyBack") << page;
    }
}

}  // namespace
