/*
 * Plays through the workshop browser of the main menu, the list on the map and the vote after a
 * level, with clicks, keys and a pad, and checks what is shown, selected, voted for and started.
 * The catalog lists items that the tests choose, while subscriptions and installs still run
 * through the service, whose install replies the catalog passes on to its items. Items are stocked
 * before a screen is opened, and again after a relaunch. Pictures are read on another thread, so
 * the tests poll for them.
 */
#include <thread>

#include "community/workshop_test.h"
#include "integrations/workshop/sample_level.h"
#include "menus/pages/community/level_browser_page.h"
#include "menus/pages/level_select_page.h"
#include "menus/pages/main_menu_pages.h"
#include "menus/pages/play_mode_page.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_bar.h"
#include "platform/widgets/toggle.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "support/prompt_check.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/screens/community/community_shared.h"
#include "ui/screens/community/workshop_browser_screen.h"
#include "ui/screens/community/workshop_item_screen.h"
#include "ui/screens/community/workshop_screen.h"
#include "ui/screens/level_select_screen.h"
#include "ui/widgets/ngui_text_label.h"

namespace {

using testing::ElementsAre;

/// Lists the given items on every tab, with their subscriptions and downloads from the real service.
class StockedCatalog final : public WorkshopCatalog, public Tracked {
public:
    // Listens from its construction on. Items added later also learn of their installs, because
    // OnReply goes through the list as it is when a reply comes.
    StockedCatalog() { WorkshopService::GetInstance().replied.Add({this, &StockedCatalog::OnReply}); }

    bool ListsReady() const override { return true; }
    // The copied list shares its records with items, and the filter takes entries from the copy
    // alone. On the Subscribed tab an item stays if its flag is set or the service counts it as
    // subscribed, so a flagged one needs no subscription.
    WorkshopItemList GetList(WorkshopTab tab) const override {
        WorkshopItemList list = items;
        if (tab == WorkshopTab::Subscribed)
            std::erase_if(list, [this](const auto& item) { return !item->GetFlag() && !IsSubscribed(item->id); });
        return list;
    }
    // Asks the service afresh at each call, so an unsubscription shows in the next list without
    // any bookkeeping here.
    bool IsSubscribed(ItemId id) const override {
        return WorkshopService::GetInstance().GetItemState(id) & item_state::kSubscribed;
    }
    bool Keeps(WorkshopTab /*tab*/, ItemId /*id*/) const override { return true; }
    // Votes are noted in order and go no further, which lets a test compare the whole sequence,
    // repeats included.
    void RecordVote(ItemId id, Vote vote) override { votes.emplace_back(id, vote); }

    WorkshopItemList items;
    std::vector<std::pair<ItemId, Vote>> votes;

private:
    // For a reply of another kind the pointer is null and the loop passes over all items. For an
    // install, the item with that id is given the folder the service put it in, which is how its
    // record learns where the files are.
    void OnReply(CallHandle /*call*/, const WorkshopReply& reply) {
        const auto* installed = std::get_if<replies::Installed>(&reply);
        for (const WorkshopItemPtr& item : items) {
            if (!installed || installed->item != item->id) continue;
            item->UpdateState(item_state::kInstalled, WorkshopService::GetInstance().GetInstallInfo(item->id)->folder);
        }
    }
};

class CommunityScreensTest : public WorkshopTest {
protected:
    /// Levels 700 and up.
    void Stock(int count) {
        // Providing the catalog keeps it alive; the member is a plain pointer through which the
        // tests reach its items and votes. It refers to the catalog of the latest call, so a test
        // that relaunches stocks again before using it.
        const auto stocked = std::make_shared<StockedCatalog>();
        catalog = stocked.get();
        Provide<WorkshopCatalog>(stocked);
        WriteSampleLevel(DataDir());
        // Each level is made known twice: to the service, which can then install it, and to the
        // catalog, which lists it. Stock(3) gives 700 to 702, titled Shift 0 to Shift 2. An item
        // pushed to the catalog alone is listed, but subscribing to it fails.
        for (int i = 0; i < count; ++i) {
            const ItemDetails details{.id = ItemId{700} + i,
                                      .title = fmt::format("Shift {}", i),
                                      .description = "Two rooms, one door, and a foreman who collects stamps."};
            Workshop().Seed(details.id, {.contentFolder = DataDir() / "content"});
            catalog->items.push_back(
                std::make_shared<WorkshopItem>(details, "file://" + (DataDir() / "preview.png").string()));
        }
    }

    // Goes by way of the map and Escape to the main menu, then waits until the browser can be left
    // again, which the tests take as the sign that it is ready for input.
    void OpenBrowser() {
        StartAtMap(1);
        Press(Key::Escape);
        AwaitScreen(ScreenType::MainMenu);
        MainMenuPage::ShowWorkshopBrowser();
        ASSERT_TRUE(StepUntil([] { return Browser().IsBackAllowed(); }, 300));
    }

    // The left Shift toggles the list, so this counts on it being closed, as it is on a map just
    // started. The 20 frames give it time to open.
    void OpenList() {
        StartAtMap(2);
        Press(Key::LeftShift);
        Step(20);
    }

    static WorkshopBrowserScreen& Browser() { return *ScreenManager::Get<WorkshopBrowserScreen>(); }
    static LevelBrowserPage& List() { return ScreenManager::Get<LevelSelectScreen>()->GetBrowserPage(); }
    /// Whether the browser screen or its page still shows anything.
    static bool BrowserPartsShown() {
        // More than one child may have this name, so the loop looks at all of them. Finding one by
        // name could stop at a hidden one and miss another that is still shown.
        const Ref<GameObject> menus = GameObject::Find("Menus");
        for (int i = 0; i < menus->ChildCount(); ++i) {
            if (menus->Child(i)->Name() == "workshop_browser" && menus->Child(i)->ActiveSelf()) return true;
        }
        return false;
    }
    static int CurrentLevel() { return SaveManager::Instance().GetProfile().GetCurrentLevel(); }

    // Gives the rows as they are shown, number and capitals included, so that one comparison
    // covers filtering, order and numbering.
    static std::vector<std::string> Labels(const EntryBrowser& browser) {
        std::vector<std::string> labels;
        for (const EntryPtr& entry : browser.GetEntries()) labels.push_back(entry->label.GetText());
        return labels;
    }

    void ClickOn(const Ref<Toggle>& toggle) { Click(Vec2(toggle->Object().Position())); }
    // The path starts below the screen's root and must lead to an existing object. The click lands
    // where that object is at this moment, so a panel that is still moving has to be waited for
    // first.
    void ClickOn(const MenuScreen& screen, std::string_view path) {
        Click(Vec2(screen.GetRoot()->FindPath(path)->Position()));
    }
    /// The picture is read by another thread, however fast the frames go.
    bool AwaitPicture(const MenuScreen& screen, std::string_view holder) {
        return StepUntil(
            [&] {
                // Without the pause 5000 frames could pass before the thread has read the file.
                // With it, the limit amounts to five seconds or more.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                const Ref<Sprite> picture = screen.GetRoot()->FindPath(holder)->GetComponentInChildren<Sprite>();
                // The holder may have no sprite yet, and a sprite alone is not enough: a width of
                // 160 is what the tests take for the loaded picture.
                return picture && picture->WorldBounds().width == 160;
            },
            5000);
    }
    bool AwaitLevel() {
        return StepUntil([] { return LevelSession::Instance().running; }, 600);
    }

    // Null until Stock has run, so a test that does not stock must not use it.
    StockedCatalog* catalog = nullptr;
};

// The pass without the service comes second, as it relaunches the game. In both, Return on the
// main menu leads to the map, whose list is then closed by three different keys in turn and must
// hand the keys back to the level list after each.
TEST_F(CommunityScreensTest, BothListsCanBeLeftWithoutItemsAndWithoutTheService) {
    for (const bool service : {true, false}) {
        if (!service) RelaunchWithoutService();
        OpenBrowser();
        EXPECT_TRUE(Browser().GetEntries().empty());
        Press(Key::Escape);
        AwaitScreen(ScreenType::MainMenu);
        Press(Key::Return);
        AwaitScreen(ScreenType::LevelSelect);

        Press(Key::W);
        EXPECT_TRUE(List().IsListOpen()) << "W toggles the list as Shift does";
        Press(Key::W);
        EXPECT_FALSE(List().IsListOpen());
        for (const Key close : {Key::Escape, Key::W, Key::RightShift}) {
            Press(Key::LeftShift);
            EXPECT_TRUE(List().IsListOpen());
            EXPECT_EQ(PageName(), "none") << "the list takes the keys, also with nothing listed";
            Press(close);
            EXPECT_FALSE(List().IsListOpen());
            EXPECT_EQ(PageName(), "level_list");
        }
    }
}

// A list with nothing on it says so, and offers a pad only the way back, which closes it. The main menu's list, on the
// same panel, says so too.
TEST_F(CommunityScreensTest, AListWithNothingOnItSaysSoAndOffersAPadOnlyTheWayBack) {
    // Asks for the whole chain of parents, since an element that is itself active is still unseen
    // when its panel is hidden.
    const auto shown = [](const MenuScreen& screen, std::string_view path) {
        return screen.GetRoot()->FindPath(path)->ActiveInHierarchy();
    };
    // The third case has levels, and so shows that the Empty notice and the Confirm hint do change
    // with the list and are not merely fixed.
    const struct {
        bool service;
        int levels;
    } cases[] = {{true, 0}, {false, 0}, {true, 2}};
    for (const auto& [service, levels] : cases) {
        SCOPED_TRACE(testing::Message() << (service ? "with" : "without") << " the service, levels: " << levels);
        if (!service) RelaunchWithoutService();
        Stock(levels);
        OpenBrowser();
        EXPECT_EQ(shown(Browser(), "Panel/List/View/Empty"), levels == 0);

        Press(Key::Escape);
        AwaitScreen(ScreenType::MainMenu);
        Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
        Press(PadControl::Action1);
        AwaitScreen(ScreenType::LevelSelect);
        Press(PadControl::Action3);
        ASSERT_TRUE(List().IsListOpen());
        // The notice is judged after the loading sign has gone; before that, an empty list may
        // just be one that is not filled yet.
        ASSERT_TRUE(StepUntil([&] { return !shown(List(), "Slider/Panel/List/View/Loading"); }, 300));
        EXPECT_EQ(shown(List(), "Slider/Panel/List/View/Empty"), levels == 0);
        EXPECT_EQ(shown(List(), "Slider/Panel/Hints/Confirm"), levels > 0);
        EXPECT_TRUE(shown(List(), "Slider/Panel/Hints/Back"));

        Press(PadControl::Action2);
        EXPECT_FALSE(List().IsListOpen());
        EXPECT_EQ(PageName(), "level_list");
        Relaunch();
    }
}

// With nothing listed, as without the service, the map behind the open list must not move or choose a level.
TEST_F(CommunityScreensTest, TheMapUnderTheOpenListTakesNoKeysAndNoPad) {
    // 61 seconds show as 00:01:01. The record belongs to level 3, so finding this text after all
    // the presses means that the map still shows the figures of that level.
    SaveManager::Instance().GetProfile().FindRecord(3)->SetBestTime(61);
    StartAtMap(3);
    Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
    const LevelSelectScreen& map = *ScreenManager::Get<LevelSelectScreen>();
    Press(Key::LeftShift);
    ASSERT_TRUE(List().IsListOpen());

    const auto press = [this](auto input) { Press(input); };
    for (const Key key : {Key::Left, Key::Right, Key::A, Key::D, Key::Down, Key::S, Key::Return, Key::Space})
        press(key);
    for (const PadControl control : {PadControl::DPadLeft, PadControl::DPadRight, PadControl::Action1}) press(control);
    EXPECT_EQ(map.GetLevelListPage().GetSelectedIndex(), 2);
    EXPECT_EQ(TextAt(ScreenType::LevelSelect, "Stats/Time/Value"), "00:01:01");
    EXPECT_FALSE(map.GetPlayModePage().IsVisible());
    EXPECT_FALSE(List().GetRoot()->FindPath("Slider/Panel/Start")->ActiveSelf());

    // Closed again, the map has its keys back.
    Press(Key::RightShift);
    // From index 2, which is level 3, one step left gives 1: the key that did nothing a moment ago
    // works again.
    Press(Key::Left);
    EXPECT_EQ(map.GetLevelListPage().GetSelectedIndex(), 1);
}

TEST_F(CommunityScreensTest, EachTabFiltersAndNumbersItsRows) {
    Stock(3);
    // The tab shown first drops the item without a title, and Tab0 drops the one without a picture
    // as well. Numbers are given after the filtering, which is why Shift 2 is second on the one
    // and first on the other.
    catalog->items[0]->previewAddress.clear();
    catalog->items[1]->title.clear();
    // This item passes the Subscribed filter by its flag, as the service does not know the id yet.
    // Its row has a star and no live subscribe control.
    catalog->items.push_back(std::make_shared<WorkshopItem>(9, "Mine", "", "", 1, ""));
    OpenBrowser();
    EXPECT_THAT(Labels(Browser()), ElementsAre("#1 SHIFT 0", "#2 SHIFT 2"));
    ClickOn(Browser(), "Panel/Tab0");
    EXPECT_THAT(Labels(Browser()), ElementsAre("#1 SHIFT 2"));
    ClickOn(Browser(), "Panel/Tab1");
    EXPECT_THAT(Labels(Browser()), ElementsAre("#1 * MINE"));
    EXPECT_FALSE(Browser().GetEntries()[0]->subscribe->IsLive());

    // Without a picture to wait for, the level still starts.
    ClickOn(Browser().GetEntries()[0]->selection);
    // Until here the item is in the catalog alone. From now on the service knows the id too,
    // before the level is started.
    Workshop().Seed(9, {});
    ClickOn(Browser(), "Panel/Play");
    EXPECT_TRUE(AwaitLevel());
}

TEST_F(CommunityScreensTest, RowsSelectVoteAndSubscribe) {
    Stock(16);
    OpenBrowser();
    const std::vector<EntryPtr> rows = Browser().GetEntries();
    ClickOn(rows[0]->selection);
    EXPECT_EQ(TextAt(ScreenType::WorkshopBrowser, "Panel/Detail/Title"), "SHIFT 0");
    // A second click on the selected row clears the selection, and the details go empty with it.
    ClickOn(rows[0]->selection);
    EXPECT_EQ(TextAt(ScreenType::WorkshopBrowser, "Panel/Detail/Title"), "");

    // Four clicks make three votes. The second click on the same choice records nothing, so the
    // catalog gets 701 up, 701 down and 702 up. A vote also selects its row, which is why the
    // third row ends up selected.
    for (const Ref<Toggle>& vote : {rows[1]->voteUp, rows[1]->voteUp, rows[1]->voteDown, rows[2]->voteUp})
        ClickOn(vote);
    EXPECT_THAT(catalog->votes,
                ElementsAre(std::pair(701, Vote::Up), std::pair(701, Vote::Down), std::pair(702, Vote::Up)));
    EXPECT_FALSE(rows[1]->voteUp->IsOn());
    EXPECT_EQ(Browser().GetSelectedEntry(), rows[2]);
    EXPECT_TRUE(AwaitPicture(Browser(), "Panel/Preview/Holder"));

    // The frames in between give the service time to answer one subscription before the next
    // click.
    for (const int row : {0, 3}) {
        ClickOn(rows[row]->subscribe);
        Step(20);
    }
    ClickOn(Browser(), "Panel/List/Bar/Down");
    // One press moves the bar to 0.1. The change of tab then has to bring it back to the top, as
    // the new list may be much shorter than the old.
    EXPECT_FLOAT_EQ(Scene::FindComponent<ScrollBar>()->Value(), 0.1F);
    ClickOn(Browser(), "Panel/Tab0");
    EXPECT_EQ(Scene::FindComponent<ScrollBar>()->Value(), 0);
    ClickOn(Browser(), "Panel/Tab1");
    EXPECT_THAT(Labels(Browser()), ElementsAre("#1 SHIFT 0", "#2 SHIFT 3"));
    // On a subscribed row this control unsubscribes, and the row must be gone once the service has
    // answered. The one left moves up and is numbered 1.
    ClickOn(Browser().GetEntries()[0]->subscribe);
    Step(20);
    EXPECT_THAT(Labels(Browser()), ElementsAre("#1 SHIFT 3"));
    EXPECT_FALSE(IsShown(ScreenType::WorkshopStatus));
    // A click at this place takes the browser back to the main menu. The position is tied to the
    // layout, so moving the button means changing it here and in the other test that uses it.
    Click(Vec2(590, 11));
    AwaitScreen(ScreenType::MainMenu);
}

TEST_F(CommunityScreensTest, EachOfTheThreeButtonsStartsALevel) {
    for (const auto& [button, scene] :
         {std::pair{"Panel/Play", "menu"}, {"Panel/Subscribe", "level"}, {"Panel/Scene", "level"}}) {
        // Each button ends in a running level, so the next one needs a launch and a stock of its
        // own.
        Relaunch();
        Stock(1);
        // The item starts out unsubscribed in all three cases, so the other two buttons must also
        // start a level that the player has not subscribed to.
        Workshop().Unsubscribe(700);
        OpenBrowser();
        ClickOn(Browser().GetEntries()[0]->selection);
        ASSERT_TRUE(AwaitPicture(Browser(), "Panel/Preview/Holder"));
        ClickOn(Browser(), button);
        ASSERT_TRUE(AwaitLevel()) << button;
        // Play runs the level within the menu scene and the other two in the level scene, so the
        // name tells which way was taken.
        EXPECT_EQ(Scene::CurrentName(), scene);
        EXPECT_TRUE(StepUntil([] { return !ScreenManager::IsOverlayVisible(); }, 100));
    }
}

TEST_F(CommunityScreensTest, AFailedSubscriptionCanBeLeftFromUnderTheOverlay) {
    Stock(0);
    // Id 5 is listed but was not seeded, so the service answers the subscription with
    // FileNotFound.
    catalog->items.push_back(std::make_shared<WorkshopItem>(ItemDetails{.id = 5, .title = "Gone"}, ""));
    OpenBrowser();
    ClickOn(Browser().GetEntries()[0]->selection);
    ClickOn(Browser(), "Panel/Subscribe");
    Step(30);
    EXPECT_EQ(Message(), "FileNotFound");
    Click(Vec2(320, 149));
    AwaitScreen(ScreenType::MainMenu);
    // Opening the browser a second time shows that the failed attempt left nothing behind that
    // blocks it.
    MainMenuPage::ShowWorkshopBrowser();
    EXPECT_TRUE(StepUntil([] { return Browser().IsBackAllowed(); }, 300));
}

TEST_F(CommunityScreensTest, AMessageThatKeepsTheBrowserLeadsOnToTheMenuByClickOrKey) {
    Stock(1);
    OpenBrowser();
    // Both ways run in one launch: the browser reopened at the end of the first pass is where the
    // second begins.
    for (const bool click : {true, false}) {
        SCOPED_TRACE(click ? "click" : "key");
        // As when a vote is refused.
        WorkshopScreen::ShowStatus("Refused", AfterMessage::Stay);
        Step(30);
        ASSERT_EQ(Message(), "Refused");
        click ? Click(Vec2(320, 149)) : Press(Key::Return);
        AwaitScreen(ScreenType::MainMenu);
        EXPECT_EQ(Message(), "");
        // The message was told to stay with the browser, yet answering it goes to the menu, so the
        // screen and its page must both be put away. One left active would lie over the menu.
        EXPECT_FALSE(BrowserPartsShown());
        // Keys and the pad must reach the menu that the message leads on to.
        EXPECT_TRUE(MenuInputFocus::Instance().HasTarget());
        MainMenuPage::ShowWorkshopBrowser();
        ASSERT_TRUE(StepUntil([] { return Browser().IsBackAllowed(); }, 300));
    }
}

TEST_F(CommunityScreensTest, ALevelThatCannotBePlayedUncoversTheBrowserAgain) {
    Stock(0);
    catalog->items.push_back(std::make_shared<WorkshopItem>(ItemDetails{.id = 800, .title = "Lost"}, ""));
    OpenBrowser();
    // The entry is kept because the steps below go to it directly: its record is made Broken, and
    // it is then queued for play without a press on the button.
    const EntryPtr row = Browser().GetEntries()[0];
    ClickOn(row->selection);
    // Installed, but its files are not there.
    row->item->UpdateState(item_state::kInstalled, (DataDir() / "nowhere").string());
    ASSERT_EQ(row->item->GetState(), WorkshopItemState::Broken);
    row->QueuePlay();
    // The cover is awaited first. It is not up at once, so a wait for its absence alone would
    // succeed before anything had happened.
    EXPECT_TRUE(StepUntil([] { return ScreenManager::IsOverlayVisible(); }, 30));
    EXPECT_TRUE(StepUntil([] { return !ScreenManager::IsOverlayVisible(); }, 600));
    EXPECT_TRUE(StepUntil([] { return Browser().IsBackAllowed(); }, 300));
}

TEST_F(CommunityScreensTest, APlayWhoseEntryIsNoLongerSelectedUncoversTheBrowserAgain) {
    Stock(1);
    Workshop().Subscribe(700);
    OpenBrowser();
    ClickOn(Browser().GetEntries()[0]->selection);
    ASSERT_TRUE(Browser().GetEntries()[0]->IsSubscribed());
    ASSERT_TRUE(Browser().GetSelectedEntry());
    // Called directly rather than clicked, so that no frame passes before the selection is
    // cleared. The play that is under way then finds no entry, and must end without a level but
    // still take the cover away.
    Browser().OnPlayButton();
    // As when the list is refreshed under the cover.
    Browser().ClearSelection();
    EXPECT_TRUE(StepUntil([] { return ScreenManager::IsOverlayVisible(); }, 30));
    EXPECT_TRUE(StepUntil([] { return !ScreenManager::IsOverlayVisible(); }, 600));
    EXPECT_FALSE(LevelSession::Instance().running);
    EXPECT_TRUE(StepUntil([] { return Browser().IsBackAllowed(); }, 300));
    Click(Vec2(590, 11));
    AwaitScreen(ScreenType::MainMenu);
}

TEST_F(CommunityScreensTest, TheMapsListWrapsAndLeadsThroughTheModesToTheLevel) {
    Stock(16);
    OpenList();
    // Up from the first row, 700, wraps to the last of 16, which is 715. Two steps down then wrap
    // to 700 and go on to 701, the level that Return takes.
    Press(Key::Up);
    EXPECT_EQ(List().GetSelectedEntry()->item->id, 715U);
    EXPECT_FLOAT_EQ(Scene::FindComponent<ScrollBar>()->Value(), 14.0F / 15);
    Press(PadControl::DPadDown, 2);
    EXPECT_TRUE(AwaitPicture(List(), "Slider/Panel/Preview/Holder"));
    Press(Key::Return);
    EXPECT_EQ(CurrentLevel(), 701);
    EXPECT_EQ(PageName(), "play_modes");
    Press(Key::Escape);
    EXPECT_TRUE(List().IsListOpen());

    // A click both chooses the row and leads on, with no Return. These frames do not pause, so the
    // limit leaves plenty of room for a picture that another thread has still to read.
    ClickOn(List().GetEntries()[4]->selection);
    ASSERT_TRUE(StepUntil([] { return PageName() == "play_modes"; }, 100000));
    Press(Key::Return, 2);
    ASSERT_TRUE(AwaitLevel());
    EXPECT_EQ(LevelSession::Instance().levelId, 704);
    // Nothing above subscribed to 704, so it was playing it from the list that did.
    EXPECT_TRUE(catalog->IsSubscribed(704));
    EXPECT_TRUE(
        StepUntil([] { return !ScreenManager::IsOverlayVisible() && !IsShown(ScreenType::WorkshopStatus); }, 100));
}

TEST_F(CommunityScreensTest, BackFromTheModesTheOpenListAloneTakesTheKeys) {
    Stock(3);
    OpenList();
    Press(Key::Return);
    ASSERT_EQ(PageName(), "play_modes");
    // Escape returns to the open list and not to the bare map. The first row is still selected, so
    // one step down gives 701, and Return must then take that level and not the one the map stands
    // on.
    Press(Key::Escape);
    ASSERT_TRUE(List().IsListOpen());
    EXPECT_EQ(PageName(), "none") << "the map behind the list has no keys";
    Press(Key::Down);
    EXPECT_EQ(List().GetSelectedEntry()->item->id, 701U);
    Press(Key::Return);
    EXPECT_EQ(PageName(), "play_modes");
    EXPECT_EQ(CurrentLevel(), 701);
}

TEST_F(CommunityScreensTest, ThePlayModesOfAMapLevelKeepTheListShut) {
    Stock(2);
    StartAtMap(3);
    Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
    Press(Key::Return);
    ASSERT_EQ(PageName(), "play_modes");
    // These three inputs open the list from the map, but must not do so from the play modes, where
    // the list would take the keys away from them. After Escape the same Shift opens it again.
    Press(Key::LeftShift);
    Press(Key::W);
    Press(PadControl::Action3);
    EXPECT_FALSE(List().IsListOpen());
    EXPECT_EQ(PageName(), "play_modes");

    Press(Key::Escape);
    Press(Key::LeftShift);
    EXPECT_TRUE(List().IsListOpen());
}

TEST_F(CommunityScreensTest, TheMapsListShowsItsHintsToKeysAndToAPad) {
    for (const bool pad : {false, true}) {
        SCOPED_TRACE(pad ? "pad" : "keys");
        Relaunch();
        StartWithProgress(2);
        // The map is entered once by key and once by pad, since the hints must show whichever of
        // them was used last.
        if (pad) {
            Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
            Press(PadControl::Action1);
        } else {
            Press(Key::Return);
        }
        AwaitScreen(ScreenType::LevelSelect);
        EXPECT_TRUE(List().GetRoot()->FindPath("Slider/Panel/Hints")->ActiveSelf());
    }
}

// Every button that a click presses on the list is in reach of the keys alone and of a pad alone, and the footer
// shows the glyph of what does it: the tabs turn round their row, the current one lit, and the action key opens the
// workshop's page. A pad taken up while the list is open changes the glyphs.
TEST_F(CommunityScreensTest, TheMapsListsTabsAndWorkshopPageAreInReachOfKeysAndOfAPad) {
    // Gives the numbers of the tabs whose header is shown. It returns a list, so that a comparison
    // with one number fails both when none is shown and when two are. A header and a button that
    // disagree are reported for that tab.
    const auto current = [] {
        std::vector<int> lit;
        for (int tab = 0; tab < 3; ++tab) {
            const Ref<GameObject> panel = List().GetRoot()->FindPath("Slider/Panel");
            const bool header = panel->FindPath(fmt::format("List/View/Grid/Header{}", tab))->ActiveSelf();
            const bool pressed =
                panel->FindPath(fmt::format("Tab{}", tab))->GetComponent<Button>()->State() == ButtonLook::Pressed;
            EXPECT_EQ(header, pressed) << "tab " << tab << " lit as its list is shown";
            if (header) lit.push_back(tab);
        }
        return lit;
    };
    const auto glyph = [](std::string_view hint) {
        const Ref<GameObject> icon = List().GetRoot()->FindPath(fmt::format("Slider/Panel/Hints/{}/Icon", hint));
        return std::string(icon->GetComponent<SpriteAnimator>()->CurrentClipName());
    };
    // The opening of the page is read from the log, so the count is taken before and after a press
    // and the two are compared.
    const auto opened = [this] {
        return std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("Opening '"); });
    };
    // Wraps a key or a pad control into a call without arguments, so that the table can hold both
    // kinds in the same fields.
    const auto input = [this](auto control) { return [this, control] { Press(control); }; };
    const struct {
        std::string_view device;
        bool pad;
        std::function<void()> right, left, store;
        std::string_view tabsGlyph, storeGlyph;
    } devices[] = {
        {"keys", false, input(Key::Right), input(Key::Left), input(Key::Q), "KeyTabs", "KeyAction"},
        {"shoulders", true, input(PadControl::RightBumper), input(PadControl::LeftBumper), input(PadControl::Action4),
         "PadTabs", "PadAction"},
        {"pad's cross", true, input(PadControl::DPadRight), input(PadControl::DPadLeft), input(PadControl::Action4),
         "PadTabs", "PadAction"},
    };
    for (const auto& device : devices) {
        SCOPED_TRACE(device.device);
        Relaunch();
        Stock(2);
        OpenList();
        // Plugged in after the list has opened, so the glyphs must change while it is shown.
        if (device.pad) Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
        Step(20);
        ASSERT_TRUE(StepUntil([&] { return current() == std::vector{2}; }, 300)) << "the list opens on its last tab";
        EXPECT_TRUE(List().GetRoot()->FindPath("Slider/Panel/Hints")->ActiveInHierarchy());
        EXPECT_EQ(glyph("Tabs"), device.tabsGlyph);
        EXPECT_EQ(glyph("Store"), device.storeGlyph);

        // The list starts on tab 2, so one step right wraps to 0 and the next gives 1; left goes
        // back to 0 and then wraps to 2. The row is thus turned past its end in both directions.
        for (const auto& [step, lit] :
             {std::pair{device.right, 0}, {device.right, 1}, {device.left, 0}, {device.left, 2}}) {
            step();
            EXPECT_EQ(current(), std::vector{lit});
        }
        EXPECT_FALSE(List().GetEntries().empty()) << "a tab turned to builds its list";
        const auto before = opened();
        // Counted from just before the press, so that lines logged earlier do not matter and a
        // press that opened the page twice would fail as well.
        device.store();
        EXPECT_EQ(opened(), before + 1) << "the workshop's page";
        EXPECT_TRUE(List().IsListOpen());
    }
}

// Without the workshop its page cannot be opened: the button shows that it takes no press, a click or its key does
// nothing and logs nothing, and the footer does not offer it. With the workshop, it opens the page.
TEST_F(CommunityScreensTest, TheWorkshopPageButtonIsOfferedOnlyWhereItOpensThePage) {
    const auto opened = [this] {
        return std::ranges::count_if(logged, [](const std::string& line) { return line.starts_with("Opening '"); });
    };
    for (const bool service : {true, false}) {
        SCOPED_TRACE(service ? "with the workshop" : "without it");
        if (!service) RelaunchWithoutService();
        OpenList();
        Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
        Step(20);
        const Ref<GameObject> store = List().GetRoot()->FindPath("Slider/Panel/Store");
        EXPECT_EQ(IsClickable(*store->GetComponent<Button>()), service);
        // The look of the button and its readiness to take a click are separate, so both are
        // checked: one that merely looked disabled could still be pressed.
        EXPECT_EQ(store->GetComponent<Button>()->State(), service ? ButtonLook::Normal : ButtonLook::Disabled);
        EXPECT_EQ(List().GetRoot()->FindPath("Slider/Panel/Hints/Store")->ActiveInHierarchy(), service);

        const auto before = opened();
        ClickOn(List(), "Slider/Panel/Store");
        Press(Key::Q);
        Press(PadControl::Action4);
        // A click, Q and the pad's fourth action are three presses, so the count rises by 3 with
        // the service and stays the same without it.
        EXPECT_EQ(opened(), before + (service ? 3 : 0));
        EXPECT_TRUE(List().IsListOpen());
    }
}

// A tab chosen by a click shows itself chosen, as one turned to by the keys does, on both lists.
TEST_F(CommunityScreensTest, AClickedTabStaysLitAsTheChosenOne) {
    const auto looks = [](const MenuScreen& screen, std::string_view panel) {
        std::vector<std::pair<ButtonLook, bool>> tabs;
        for (int tab = 0; tab < 3; ++tab) {
            const Ref<Button> button =
                screen.GetRoot()->FindPath(fmt::format("{}/Tab{}", panel, tab))->GetComponent<Button>();
            tabs.emplace_back(button->State(), IsClickable(*button));
        }
        return tabs;
    };
    // The chosen tab is lit and takes no further click, while the other two are plain and
    // clickable.
    const std::pair chosen{ButtonLook::Pressed, false};
    const std::pair other{ButtonLook::Normal, true};
    for (const bool map : {true, false}) {
        SCOPED_TRACE(map ? "the map's list" : "the main menu's");
        Relaunch();
        Stock(2);
        map ? OpenList() : OpenBrowser();
        // The two screens have different types. Casting the first to their shared base lets the
        // conditional yield a reference to either one without a copy.
        const MenuScreen& screen = map ? static_cast<const MenuScreen&>(List()) : Browser();
        const std::string_view panel = map ? "Slider/Panel" : "Panel";
        ASSERT_TRUE(StepUntil([&] { return looks(screen, panel)[2] == chosen; }, 300));
        // The list opens on tab 2, so no click in this order falls on the tab already chosen. The
        // last, back to 0, shows that a tab once left can be chosen again.
        for (const int tab : {0, 1, 2, 0}) {
            ClickOn(screen, fmt::format("{}/Tab{}", panel, tab));
            Step(10);
            // The parentheses make this three copies of the plain look, and the chosen tab is then
            // set in its place. After a click on tab 1 that gives plain, chosen, plain.
            std::vector expected(3, other);
            expected[tab] = chosen;
            EXPECT_EQ(looks(screen, panel), expected) << "after a click on tab " << tab;
        }
    }
}

// The open list reads its own keys, and tells the prompt check what they press: its legend's keys do what they say,
// and its tabs, scroll steps, rows and buttons are in reach of the keys and of a pad, with the workshop or without.
TEST_F(CommunityScreensTest, TheOpenListsKeysAreTheOnesItsPromptsShow) {
    for (const bool service : {true, false}) {
        if (!service) RelaunchWithoutService();
        for (const bool pad : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (service ? "with" : "without") << " the workshop, " << (pad ? "a pad" : "the keys"));
            Relaunch();
            Stock(3);
            OpenList();
            if (pad) Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
            Step(30);
            // Without rows there would be no row controls to judge, and an empty list of faults
            // would say little.
            ASSERT_FALSE(List().GetEntries().empty());
            PromptCheck check;
            std::vector<std::string> faults = check.InspectScene({.padInUse = pad});
            // The votes and the subscription on a row are still the mouse's alone, as the check says; those are not
            // what is judged here.
            std::erase_if(faults, [](const std::string& fault) {
                // Faults on other screens are dropped too, as their text does not name this list.
                // The blank after each choice marks the end of the name, so that a longer name
                // beginning alike is still reported.
                return fault.find("level_browser") == std::string::npos ||
                       std::ranges::any_of(std::array{"/VoteUp ", "/VoteDown ", "/Subscribe "},
                                           [&](const char* choice) { return fault.find(choice) != std::string::npos; });
            });
            EXPECT_THAT(faults, testing::IsEmpty());
            // No faults could also mean that nothing was inspected; these lower bounds rule that
            // out.
            EXPECT_GT(check.GetLooked().prompts, 1);
            EXPECT_GT(check.GetLooked().clickable, 8);
        }
    }
}

TEST_F(CommunityScreensTest, AMapWithoutADescriptionShowsNoDetailsOnTheMapsList) {
    Stock(2);
    // The screens share this record with the catalog, so it is changed before the list opens and
    // selects its first row.
    catalog->items.front()->description.clear();
    OpenList();
    ASSERT_EQ(List().GetSelectedEntry()->item->id, 700U);
    const Ref<GameObject> holder = List().GetRoot()->FindPath("Slider/Panel/Preview/Holder");
    Step(30);
    EXPECT_EQ(holder->ChildCount(), 0) << "no picture is fetched";

    // The next level has kept its description, which is shown in capitals, and so its picture is
    // fetched as usual.
    Press(Key::Down);
    EXPECT_EQ(NguiTextLabel(List().GetRoot()->FindPath("Slider/Panel/Detail/Description")).GetText(),
              "TWO ROOMS, ONE DOOR, AND A FOREMAN WHO COLLECTS STAMPS.");
    EXPECT_TRUE(AwaitPicture(List(), "Slider/Panel/Preview/Holder"));

    // Clicked, it still leads on to the play modes, as one with a description does.
    ClickOn(List().GetEntries()[0]->selection);
    EXPECT_TRUE(StepUntil([] { return PageName() == "play_modes"; }, 100));
    EXPECT_EQ(CurrentLevel(), 700);
}

TEST_F(CommunityScreensTest, TheVoteAfterALevelLeadsToLeavingOrPlayingAgain) {
    // The same key answers both screens: Escape votes down and then leaves for the map, Return
    // votes up and then plays again.
    for (const Key key : {Key::Escape, Key::Return}) {
        Relaunch();
        Stock(2);
        Workshop().Subscribe(701);
        StartLevel(1);
        // As after a win, when the level no longer reads the keys.
        LevelSession::Instance().playing = LevelSession::Instance().running = false;
        WorkshopItemScreen& screen = *ScreenManager::Get<WorkshopItemScreen>();
        screen.Open();
        // The current level is still 1, one of the map's own, so opening must leave the screen
        // hidden.
        Step(5);
        EXPECT_FALSE(screen.IsVisible());

        // With the profile at 702 the vote goes to 701, and playing again then starts 700, one
        // lower at each screen.
        SaveManager::Instance().GetProfile().SetLevel(702);
        screen.Open();
        EXPECT_TRUE(AwaitPicture(screen, "Panel/Preview/Holder"));
        EXPECT_TRUE(screen.GetRoot()->FindPath("Panel/First/KeyPrompt")->ActiveSelf());
        Press(key);
        // The relaunch and the new stock begin with no votes, so exactly one must be there, made
        // by this key.
        EXPECT_THAT(catalog->votes, ElementsAre(std::pair(701, key == Key::Return ? Vote::Up : Vote::Down)));
        const Ref<MenuDialog> levelEnd = ScreenManager::GetScreen(ScreenType::WorkshopLevelEnd);
        EXPECT_TRUE(AwaitPicture(*levelEnd, "Panel/Preview/Holder"));
        EXPECT_FALSE(levelEnd->GetRoot()->FindPath("Panel/First/KeyPrompt")->ActiveSelf())
            << "its prompts are the pad's";
        Press(key);
        if (key == Key::Escape) {
            AwaitScreen(ScreenType::LevelSelect);
        } else {
            ASSERT_TRUE(AwaitLevel());
            EXPECT_EQ(LevelSession::Instance().levelId, 700);
            EXPECT_FALSE(MenuInputFocus::Instance().GetTarget()) << "the level's keys are its own";
        }
    }
    // After playing again, the same two screens answer the keys once more.
    LevelSession::Instance().playing = LevelSession::Instance().running = false;
    // The last pass ended in a running level, which is stopped by hand as before. The two screens
    // are now opened for the second time in one launch, so anything left over from their first use
    // would show here.
    SaveManager::Instance().GetProfile().SetLevel(702);
    WorkshopItemScreen& screen = *ScreenManager::Get<WorkshopItemScreen>();
    screen.Open();
    EXPECT_TRUE(AwaitPicture(screen, "Panel/Preview/Holder"));
    Press(Key::Return);
    EXPECT_TRUE(AwaitPicture(*ScreenManager::GetScreen(ScreenType::WorkshopLevelEnd), "Panel/Preview/Holder"));
    Press(Key::Escape);
    AwaitScreen(ScreenType::LevelSelect);
}

// A level published without a preview picture has nothing to wait for: playing it again still starts it.
TEST_F(CommunityScreensTest, ALevelWithoutAPictureCanBePlayedAgain) {
    Stock(2);
    // Cleared before the screens open. A few frames replace the wait for a picture, which here
    // would run to its limit and fail.
    for (const WorkshopItemPtr& item : catalog->items) item->previewAddress.clear();
    Workshop().Subscribe(701);
    StartLevel(1);
    LevelSession::Instance().playing = LevelSession::Instance().running = false;
    SaveManager::Instance().GetProfile().SetLevel(702);
    ScreenManager::Get<WorkshopItemScreen>()->Open();
    Step(5);
    Press(Key::Return);
    Step(5);
    Press(Key::Return);
    ASSERT_TRUE(AwaitLevel()) << "play again must not wait for a picture that never comes";
    EXPECT_EQ(LevelSession::Instance().levelId, 700);
}

TEST_F(CommunityScreensTest, AVoteCastAtOnceLeavesTheVoteClosed) {
    Stock(2);
    Workshop().Subscribe(701);
    StartLevel(1);
    LevelSession::Instance().playing = LevelSession::Instance().running = false;
    SaveManager::Instance().GetProfile().SetLevel(702);
    WorkshopItemScreen& screen = *ScreenManager::Get<WorkshopItemScreen>();
    screen.Open();
    // Its picture and its showing were still on their way.
    screen.ChooseA();
    // The opening is still under way when the vote is cast. When it finishes in these frames, it
    // must not bring the vote back over the level end.
    Step(10);
    EXPECT_FALSE(screen.GetRoot()->ActiveSelf());
    EXPECT_TRUE(ScreenManager::GetScreen(ScreenType::WorkshopLevelEnd)->GetRoot()->ActiveSelf());
}

// Whatever covers the maps' list takes the keys, and the list must not choose a map under it.
TEST_F(CommunityScreensTest, TheMapsListTakesNoKeysWhileSomethingCoversIt) {
    // Runs a single frame after the key, so that a press can be placed at a chosen moment of a
    // change of screen.
    const auto pressOnce = [this](Key key) {
        Input::PushKeyPress(key);
        Step();
    };
    {
        SCOPED_TRACE("a message that the player answers");
        Stock(2);
        // The address names a file that does not exist, so the failed read raises a message over
        // the list.
        for (const WorkshopItemPtr& item : catalog->items)
            item->previewAddress = "file://" + (DataDir() / "gone.png").string();
        OpenList();
        ASSERT_TRUE(StepUntil(
            [] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return !Message().empty();
            },
            5000));
        pressOnce(Key::Return);
        AwaitScreen(ScreenType::MainMenu);
        // The map was opened at level 2. A Return that got through to the list would have made it
        // 700.
        EXPECT_EQ(CurrentLevel(), 2);
    }
    {
        SCOPED_TRACE("the change of screen into a level of the map");
        Relaunch();
        Stock(2);
        StartAtMap(2);
        // Return opens the play modes, and twice more starts the level. While the cover is up,
        // Shift must not open the list and the Return after it must not choose 700.
        Press(Key::Return, 2);
        pressOnce(Key::Return);
        ASSERT_TRUE(StepUntil([] { return ScreenManager::IsOverlayVisible(); }, 30));
        pressOnce(Key::LeftShift);
        pressOnce(Key::Return);
        ASSERT_TRUE(AwaitLevel());
        EXPECT_EQ(LevelSession::Instance().levelId, 2);
        EXPECT_EQ(CurrentLevel(), 2);
    }
    {
        SCOPED_TRACE("the change of screen onto the map");
        Relaunch();
        Stock(2);
        StartWithProgress(2);
        pressOnce(Key::Return);
        // The wait ends with the new screen already shown but still covered, which is when the
        // list could take keys too soon.
        ASSERT_TRUE(
            StepUntil([] { return ScreenManager::IsOverlayVisible() && IsShown(ScreenType::LevelSelect); }, 60));
        pressOnce(Key::LeftShift);
        Step(2);
        pressOnce(Key::Return);
        AwaitScreen(ScreenType::LevelSelect);
        EXPECT_FALSE(List().IsListOpen());
        EXPECT_EQ(CurrentLevel(), 2);
    }
}

}  // namespace

// The Subscribed tab loses the row when its item is unsubscribed, and the selection goes with it.
// What hangs on the selection must go too: the selected entry, the title in the details and the
// effect of the buttons.
TEST_F(CommunityScreensTest, ALevelUnsubscribedWhileSelectedTakesItsDetailsAlong) {
    Stock(2);
    OpenBrowser();
    ClickOn(Browser().GetEntries()[0]->subscribe);
    Step(20);
    ClickOn(Browser(), "Panel/Tab1");
    const EntryPtr row = Browser().GetEntries()[0];
    ClickOn(row->selection);
    ASSERT_TRUE(AwaitPicture(Browser(), "Panel/Preview/Holder"));
    ClickOn(row->subscribe);
    Step(20);
    EXPECT_TRUE(Browser().GetEntries().empty());
    EXPECT_EQ(Browser().GetSelectedEntry(), nullptr);
    EXPECT_EQ(TextAt(ScreenType::WorkshopBrowser, "Panel/Detail/Title"), "");
    // The buttons have no level left to act on.
    ClickOn(Browser(), "Panel/Subscribe");
    ClickOn(Browser(), "Panel/Play");
    // Leaves time for a cover to come up, had one of the two presses started something.
    Step(30);
    EXPECT_FALSE(ScreenManager::IsOverlayVisible());
    EXPECT_TRUE(Browser().IsBackAllowed());
}
