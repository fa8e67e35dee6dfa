#include <array>
#include <map>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "app/start_game.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "drive/bots/bot.h"
#include "drive/driver.h"
#include "foundation/game_settings.h"
#include "foundation/language.h"
#include "foundation/localized_text.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_hud.h"
#include "objects/base/usable_object.h"
#include "platform/core/unicode.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "session/scenes.h"
#include "support/layout_check.h"
#include "support/menu_test.h"
#include "support/play_test.h"
#include "support/prompt_check.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/hud/speech_bubble.h"

namespace {

using enum ScreenType;

struct Reading {
    Edition edition;
    int language;
    /// The level played, for the cases that play one.
    int level = -1;
};

/// Every screen a player can reach, looked at as each edition shows it in each language: what is drawn must lie on
/// the screen and in its panel, be covered by nothing, and prompt only for the devices there are.
class LayoutTest : public MenuTest, public testing::WithParamInterface<Reading> {
protected:
    LayoutTest() { options.edition = GetParam().edition; }

    void TearDown() override {
        EXPECT_THAT(faults, testing::IsEmpty())
            << fmt::format("{} faults:\n  {}", faults.size(), fmt::join(faults, "\n  "));
        MenuTest::TearDown();
    }

    bool Touch() const { return GetParam().edition == Edition::Touch; }

    /// No one is saying anything: lines pass one throttle that keeps a dummy quiet while another speaks.
    static bool Quiet() {
        return std::ranges::none_of(CharacterRegistry::GetAllCharacters(), [](const CharacterPtr& character) {
            return character->GetSpeechBubble() && character->GetSpeechBubble()->IsShowing();
        });
    }

    /// Not blind: the prompts of the menus were seen, and on the desktop what a click presses.
    void ExpectPromptsLookedAt() {
        RecordProperty("prompts", prompts.GetLooked().prompts);
        RecordProperty("clickable", prompts.GetLooked().clickable);
        RecordProperty("glyphs", prompts.GetLooked().glyphs);
        EXPECT_GT(prompts.GetLooked().prompts, 0);
        if (!Touch()) {
            EXPECT_GT(prompts.GetLooked().clickable, 0);
            EXPECT_GT(prompts.GetLooked().glyphs, 0);
        }
    }

    /// Prepares the next launch in the case's language.
    void Speak() { Driver::ChooseLanguage(GetParam().language); }
    /// Launches the game again in the case's language, with a pad plugged in if asked.
    void Launch(bool pad = false) {
        Relaunch();
        Speak();
        if (pad) Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
    }

    /// Looks at the screen as it is now; each fault is kept once, with where it was seen, and in play the frame of
    /// the level at which it was first.
    void Look(std::string_view screen, int frames = 1, int apart = 0, int played = -1) {
        for (int i = 0; i < frames; ++i) {
            if (i > 0) Step(apart);
            const std::size_t known = faults.size();
            const CharacterPtr& player = CharacterRegistry::GetPlayer();
            const LayoutCheck::Rules rules{GetParam().edition, MenuInputFocus::IsPadActive(), rolling, DesktopTexts(),
                                           player ? player->GetSprite().Get() : nullptr};
            std::vector<std::string> found = check.InspectScene(rules);
            for (std::string& fault : prompts.InspectScene({rules.edition, rules.padInUse, FingerTexts()}))
                found.push_back(fault);
            for (const std::string& fault : found) {
                const std::string line =
                    fmt::format("{}, {}, {}: {}", screen, LanguageName(), Touch() ? "touch" : "desktop", fault);
                if (!seen.insert(line).second) continue;
                faults.push_back(played < 0 ? line : fmt::format("{} (first at frame {})", line, played));
            }
            if (faults.size() > known) Shoot(screen);
        }
        ++stops;
    }

    /// The texts of those keys in the language now shown, as written and in capitals.
    static std::vector<std::string> Texts(std::initializer_list<std::string_view> keys) {
        std::vector<std::string> texts;
        for (const std::string_view key : keys) {
            texts.push_back(LocalizedText::Get(key));
            texts.push_back(unicode::ToUpper(texts.back()));
        }
        return texts;
    }
    /// The texts that name keys or the mouse.
    static std::vector<std::string> DesktopTexts() {
        return Texts({"dialog.any_key", "lost.retry", "chat.click_to_type", "chat.say"});
    }
    /// The texts that tell the player to tap or swipe.
    static std::vector<std::string> FingerTexts() {
        return Texts({"dialog.tap", "lost.retry.tap", "tutorial.move_tap", "tutorial.move_tap_extra",
                      "tutorial.use_tap", "object.help_point.tap", "notice.striking.tap", "touch.strike_swipe",
                      "touch.strike_button", "controls.tap", "controls.hold", "controls.swipe", "controls.zoom",
                      "controls.pan"});
    }

    /// With LAYOUT_SHOTS naming a folder, each look that finds a new fault leaves a screenshot there to look at.
    void Shoot(std::string_view screen) {
        const char* folder = std::getenv("LAYOUT_SHOTS");
        if (!folder) return;
        std::string name = fmt::format("{:03}_{}_{}_{}", stops, screen, LanguageName(), Touch() ? "touch" : "desktop");
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
        driver->SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }

    std::string LanguageName() const { return std::string(NameOf(static_cast<Language>(GetParam().language))); }

    /// With the device that the edition has.
    void Choose(int index) {
        if (Touch()) return Tap(Item(index));
        for (int tries = 0; Highlighted() != index && tries < 20; ++tries)
            Press(Highlighted() < index ? Key::Down : Key::Up);
        Press(Key::Return);
    }
    void GoBack() {
        if (!Touch()) return Press(Key::Escape);
        if (MenuInputFocus::Instance().HasTarget() && Page().GetBackItem()) return Tap(Page().GetBackItem());
        // A screen's own back button, where its page has none.
        const Ref<GameObject> button = GameObject::Find("BackButton");
        if (button && button->ActiveInHierarchy()) return Tap(Vec2(button->Position()));
        Press(Key::Escape);
    }
    void TapOrClick(Vec2 where) { Touch() ? Tap(where) : Click(where); }

    /// Opens each of the page's items in turn, looks at what it opens and comes back.
    void VisitEach(std::string_view where, std::initializer_list<int> items) {
        const std::string page = PageName();
        for (const int item : items) {
            Choose(item);
            Step(30);
            Look(fmt::format("{} > {}", where, PageName()));
            GoBack();
            Step(30);
            // A page of rows may have its way back as its last row.
            if (Touch() && PageName() != page && !Page().GetItems().empty()) {
                Tap(Item(static_cast<int>(Page().GetItems().size()) - 1));
                Step(30);
            }
            EXPECT_EQ(PageName(), page) << "back from item " << item << " of " << where;
        }
    }

    void ChooseFirstScheme() { Tap(ScreenManager::GetScreen(StartupScheme).As<MenuPage>()->GetItems().at(0)); }

    void PauseLevel() {
        if (Touch()) return Tap(Vec2(GameObject::Find("Pause")->Position()));
        Press(Key::Escape);
    }

    static bool Shows(std::string_view name) {
        const Ref<GameObject> object = GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }

    /// The lesson whose hint the tutorial shows.
    static constexpr std::array<std::string_view, 4> kHints{"MoveHint", "StrikeHint", "UseHint", "GoalHint"};
    static std::string_view Lesson() {
        for (const std::string_view hint : kHints)
            if (Shows(hint)) return hint;
        return "no hint";
    }

    /// A thumb laid on the stick, too lightly for the menus to move: the pad is the device in use from then on.
    void TakeUpPad() {
        Input::Push(PadEvent{PadControl::LeftStickUp, 0.3F});
        Step(2);
        Input::Push(PadEvent{PadControl::LeftStickUp, 0});
        Step(30);
        ASSERT_TRUE(MenuInputFocus::IsPadActive());
    }

    /// Holds a control down long enough to be seen, looks, and lets go.
    void Holding(Key key, std::string_view screen) {
        Input::Push(KeyEvent{key, true});
        Step(20);
        Look(screen);
        Input::Push(KeyEvent{key, false});
        Step(5);
    }
    void Holding(PadControl control, std::string_view screen) {
        Input::Push(PadEvent{control, 1});
        Step(20);
        Look(screen);
        Input::Push(PadEvent{control, 0});
        Step(5);
    }

    /// Loses the level and looks at the banner once its word has come down.
    void LoseAndLook(std::string_view screen) {
        LevelSession::Instance().LoseLevel();
        Step(200);
        Look(screen);
    }

    /// Plays an intro to its end, looking at each subtitle once it is typed out.
    void WatchIntro(int intro) {
        Launch();
        StartGame();
        Driver::ChooseIntro(intro);
        std::string looked, before;
        constexpr int kLongestIntro = 8000, kApart = 15;
        for (int frame = 0; Scene::CurrentName() == scenes::kIntro && frame < kLongestIntro; frame += kApart) {
            Step(kApart);
            const Ref<GameObject> label = GameObject::Find("Subtitles/Label");
            const std::string now = label ? label->GetComponent<Text>()->GetText() : std::string();
            if (!now.empty() && now == before && now != looked) {
                Look(fmt::format("intro {}", intro));
                looked = now;
            }
            before = now;
        }
        EXPECT_NE(looked, "") << "intro " << intro << " showed no subtitle";
    }

    /// The keys, or the pad's buttons, that move through a page, open what is lit and go back.
    struct Controls {
        bool pad = false;

        std::string_view Name() const { return pad ? "pad" : "keys"; }
        void Move(LayoutTest& test, bool forward, bool across) const {
            if (pad) {
                const PadControl onward = across ? PadControl::DPadRight : PadControl::DPadDown;
                return test.Press(forward ? onward : (across ? PadControl::DPadLeft : PadControl::DPadUp));
            }
            test.Press(forward ? (across ? Key::Right : Key::Down) : (across ? Key::Left : Key::Up));
        }
        void Confirm(LayoutTest& test) const { pad ? test.Press(PadControl::Action1) : test.Press(Key::Return); }
        void Cancel(LayoutTest& test) const { pad ? test.Press(PadControl::Action2) : test.Press(Key::Escape); }
    };

    /// Lights the item with the keys or the pad alone, and presses it.
    void Open(int index, const Controls& controls) {
        const bool across = Page().IsHorizontal();
        for (int tries = 0; Highlighted() != index && tries < 20; ++tries)
            controls.Move(*this, Highlighted() < index, across);
        ASSERT_EQ(Highlighted(), index) << "the " << controls.Name() << " never reach item " << index << " of "
                                        << PageName();
        controls.Confirm(*this);
        Step(30);
    }

    /// Cancels until that page has the focus again.
    void BackTo(const std::string& page, const Controls& controls) {
        for (int tries = 0; PageName() != page && tries < 4; ++tries) {
            controls.Cancel(*this);
            Step(30);
        }
        ASSERT_EQ(PageName(), page);
    }

    /// Looks at the page as it opens, then with each item lit in turn by the keys or the pad alone: on to the last
    /// and back to the first.
    void Walk(std::string_view where, const Controls& controls) {
        const std::string page = PageName();
        Look(fmt::format("{} > {}, as it opens, {}", where, page, controls.Name()));
        const int count = static_cast<int>(Page().GetItems().size());
        const bool across = Page().IsHorizontal();
        for (const bool forward : {true, false}) {
            for (int i = 0; i < count; ++i) {
                controls.Move(*this, forward, across);
                ASSERT_EQ(PageName(), page) << "moving through " << where;
                Look(fmt::format("{} > {}, item {} lit by the {}", where, page, Highlighted(), controls.Name()));
            }
        }
    }

    /// Opens the item, walks what it opens and comes back.
    void WalkInto(std::string_view where, int index, const Controls& controls) {
        const std::string page = PageName();
        Open(index, controls);
        Walk(where, controls);
        BackTo(page, controls);
    }

    /// Two fingers brought together, as far as the whole level.
    void PinchOut() {
        Vec2 left{220, 240};
        Vec2 right{420, 240};
        Input::Push(TouchEvent{0, TouchPhase::Began, left});
        Step();
        Input::Push(TouchEvent{1, TouchPhase::Began, right});
        Step();
        for (int frame = 0; frame < 8; ++frame) {
            Input::Push(TouchEvent{0, TouchPhase::Moved, left += Vec2(12, 0)});
            Input::Push(TouchEvent{1, TouchPhase::Moved, right -= Vec2(12, 0)});
            Step();
        }
        Input::Push(TouchEvent{0, TouchPhase::Ended, left});
        Step();
        Input::Push(TouchEvent{1, TouchPhase::Ended, right});
        Step(30);
    }
    static bool WholeLevelInView() { return TouchCamera::GetView() == Rect{0, 0, kViewWidth, kViewHeight}; }

    /// A profile that has played each level before that one, as a player's has: a best score and time, and the
    /// mode it was won in.
    void StartOnRoute(int level) {
        PlayerProfile& profile = SaveManager::Instance().GetProfile();
        for (int id = level_ids::kFirst; id < level; ++id) {
            profile.EnsureRecord(id);
            LevelRecord& record = *profile.FindRecord(id);
            record.SetBestScore(1000 + 37 * id);
            record.SetBestTime(95 + 13 * id);
            record.AddPlayMode(PlayMode::Inspector);
        }
        StartWithProgress(level);
    }

    LayoutCheck check;
    PromptCheck prompts;
    std::vector<std::string> faults;
    std::set<std::string> seen;
    bool rolling = false;
    int stops = 0;
};

TEST_P(LayoutTest, EveryScreenReadsRight) {
    // A new player: the title, the first intro, and the tutorial's first instruction.
    Speak();
    StartAtTitle();
    Step(60);
    Look("title");
    TapOrClick({320, 180});
    Step(90);
    Look("intro", 4, 60);
    const auto skip = [] { return GameObject::Find("Skip"); };
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(skip()); }, 600));
    TapOrClick(Vec2(skip()->Position()));
    if (Touch()) {
        AwaitScreen(StartupScheme);
        Look("control scheme");
        ChooseFirstScheme();
    }
    ASSERT_TRUE(StepUntil([] { return LevelSession::Instance().running && !ScreenManager::IsOverlayVisible(); }, 900));
    Step(150);
    Look("tutorial", 3, 40);
    if (!Touch()) Holding(Key::LeftCtrl, "tutorial, hints");
    PauseLevel();
    Step(30);
    Look("pause");
    VisitEach("pause", {1});
    GoBack();
    Step(30);
    LoseAndLook("tutorial, lost banner");

    // The tutorial again, played through: each dummy says each of its lines where it stands, and then every lesson's
    // hint and the instructor's lines come as a careful player meets them.
    Launch();
    StartLevel(level_ids::kTutorial);
    // A fresh start on a touch screen asks first how to move, over the level.
    if (Touch()) {
        AwaitScreen(StartupScheme);
        ChooseFirstScheme();
        ASSERT_TRUE(StepUntil([] { return !ScreenManager::GetScreen(StartupScheme)->IsVisible(); }, 300));
    }
    const CharacterList dummies = CharacterRegistry::FindByName("training");
    ASSERT_FALSE(dummies.empty());
    for (std::size_t i = 0; i < dummies.size(); ++i) {
        for (const std::string_view line : {"say.dummy.1", "say.dummy.2", "say.dummy.3"}) {
            // Lines pass one throttle that keeps a dummy quiet while another speaks, the instructor included.
            ASSERT_TRUE(StepUntil(Quiet, 900));
            dummies[i]->GetSpeechBubble()->Show(LocalizedText::Get(line), 120);
            Step(40);
            Look(fmt::format("tutorial, dummy {} says {}", i + 1, line));
        }
    }
    const std::unique_ptr<Bot> careful = Bot::Make(BotKind::careful);
    for (int frame = 0; LevelSession::Instance().GetEndState() == EndState::None && frame < 8000; ++frame) {
        careful->Act();
        Step();
        if (frame % 20 == 0) Look(fmt::format("tutorial, {}", Lesson()));
    }
    careful->LetGo();
    // It has no report: the game runs on, through an intro, into the first level.
    ASSERT_EQ(LevelSession::Instance().GetEndState(), EndState::Won);
    Look("tutorial, won", 3, 40);

    // The whole route open: each stop of the map, and the pages that open from it.
    Launch();
    StartAtMap(level_ids::kLast);
    for (int level = level_ids::kLast; level >= level_ids::kFirst; --level) {
        if (level == level_ids::kEpilogue) continue;
        if (Touch()) {
            // A tap chooses the stop at once, and the pointer stays on it back on the map.
            Tap(Item(level - 1));
            Step(30);
            Look(fmt::format("map, level {} > {}", level, PageName()));
            GoBack();
            Step(30);
        } else if (Highlighted() != level - 1) {
            Press(Key::Left);
        }
        // The pointer over the chosen stop bobs: it is looked at low and high.
        Look(fmt::format("map, level {}", Highlighted() + 1), 4, 9);
    }
    if (!Touch()) {
        Choose(Highlighted());
        Step(30);
        Look(fmt::format("map > {}", PageName()));
        GoBack();
        Step(30);
        Press(Key::LeftShift);
        Step(30);
        Look("map > community list");
        Press(Key::LeftShift);
        Step(30);
        GoBack();
        AwaitScreen(MainMenu);
        Look("main menu");
        VisitEach("main menu", {1, 3});
        Choose(2);
        Step(30);
        Look("options");
        VisitEach("options", {0, 1, 2, 3, 4, 5});
        GoBack();
        Step(30);
        Choose(0);
        AwaitScreen(LevelSelect);
    } else {
        GoBack();
        Step(30);
        Look(fmt::format("map > {}", PageName()));
        VisitEach("options hub", {0, 1, 2, 3, 4});
        // Its last item is the way back to the map.
        Tap(Item(5));
        Step(30);
    }

    // A level from its start to its report.
    TapOrClick(CentreOf(Item(0)));
    if (!Touch()) Press(Key::Return);
    Step(30);
    ASSERT_EQ(PageName(), "play_modes");
    Choose(0);
    TapOrClick({320, 104});
    Look("loading", 3, 20);
    ASSERT_TRUE(StepUntil([] { return LevelSession::Instance().running && !ScreenManager::IsOverlayVisible(); }, 900));
    Step(60);
    Look("level");
    if (!Touch()) Holding(Key::LeftCtrl, "level, hints");
    PauseLevel();
    Step(30);
    Look("level > pause");
    VisitEach("level > pause", {1, 3});
    GoBack();
    Step(30);
    if (Touch()) {
        // The legend of the other scheme.
        ControlSchemePrefs::SetSchemeByName(ControlSchemePrefs::SchemeToName(ControlScheme::VirtualStick));
        Step(5);
        Look("level, stick");
        PauseLevel();
        Step(30);
        Look("level > pause, stick");
        GoBack();
        Step(30);
    }
    LevelSession::Instance().KillAllAndComplete();
    ASSERT_TRUE(StepUntil([] { return PageName() == "level_result"; }, 1200));
    Look("result", 3, 40);
    if (!Touch()) {
        TakeUpPad();
        Look("result, a pad taken up");
    }

    // A level lost.
    Launch();
    StartLevel(level_ids::kFirst);
    LoseAndLook("level, lost banner");

    // With a pad plugged in the prompts are the pad's, on the desktop and on a touch screen.
    Launch(true);
    StartAtMap(level_ids::kLast);
    Press(PadControl::DPadLeft);
    Step(30);
    Look(fmt::format("pad, map, level {}", Highlighted() + 1));
    // A touch screen has no way to the community list: no button opens it, nor does the pad's.
    if (!Touch()) {
        Press(PadControl::Action3);
        Step(30);
        Look("pad, map > community list");
        Press(PadControl::Action3);
        Step(30);
    }
    Press(PadControl::Action1);
    Step(30);
    Look(fmt::format("pad, map > {}", PageName()));
    Press(PadControl::Action2);
    Step(30);
    Press(PadControl::Action2);
    Step(30);
    Look(fmt::format("pad, map > {}", PageName()));

    // A pad picked up in the middle of a level: what was built while the keys were in use must follow it.
    Launch();
    StartLevel(level_ids::kFirst);
    Step(30);
    Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
    Press(PadControl::DPadLeft);
    Step(30);
    Press(PadControl::Start);
    Step(30);
    Look("pad, level > pause");
    Press(PadControl::Start);
    Step(30);
    Holding(PadControl::LeftTrigger, "pad, level, hints");
    LoseAndLook("pad, level, lost banner");

    // The epilogue, its credits and the map they leave for.
    Launch();
    StartLevel(level_ids::kEpilogue);
    LevelSession::Instance().KillAllAndComplete();
    ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kCredits; }, 600));
    rolling = true;
    Look("credits", kSlowBuild ? 3 : 10, kSlowBuild ? 1000 : 300);
    rolling = false;
    ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kMenu; }, 4000));
    AwaitScreen(LevelSelect);
    Look("map after the epilogue", 4, 9);

    // Every intro that the campaign plays, each subtitle of it; where whole games take long, the first and the
    // longest.
    const std::vector<int> intros =
        kSlowBuild ? std::vector{0, 14} : std::vector{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    for (const int intro : intros) WatchIntro(intro);
    RecordProperty("stops", stops);
    ExpectPromptsLookedAt();
}

TEST_P(LayoutTest, EveryPageWithEachOfItsItemsLit) {
    if (Touch()) {
        // The hub's rows lit in turn under a finger that slides off again, the one with a value among them.
        Speak();
        StartAtMap(level_ids::kLast);
        GoBack();
        Step(30);
        ASSERT_EQ(PageName(), "touch_options");
        const int rows = static_cast<int>(Page().GetItems().size());
        for (int row = 0; row < rows; ++row) {
            // Where a player aims: the row's caption, which a value beside it may push aside.
            const Vec2 at(Item(row)->GetLabels().text.GetGameObject()->Position());
            Input::Push(TouchEvent{0, TouchPhase::Began, at});
            Step(10);
            ASSERT_TRUE(Item(row)->IsHighlighted()) << "a finger on row " << row;
            Look(fmt::format("options hub, a finger on row {}", row));
            Input::Push(TouchEvent{0, TouchPhase::Moved, Vec2(at.x, 352)});
            Step(4);
            Input::Push(TouchEvent{0, TouchPhase::Ended, Vec2(at.x, 352)});
            Step(30);
            ASSERT_EQ(PageName(), "touch_options") << "a finger that slid off row " << row;
        }
        // The language change question, and the way back from it.
        Tap(Item(2));
        Step(30);
        ASSERT_EQ(PageName(), "touch_language");
        Tap(Item(GetParam().language == 0 ? 1 : 0));
        Step(30);
        ASSERT_EQ(PageName(), "two_answers");
        Look("options hub > language > change question");
        Tap(Page().GetBackItem());
        Step(30);
        ASSERT_EQ(PageName(), "touch_language");

        // With a pad, the hub, the new game question and the pause's quit question are walked with it alone.
        Launch(true);
        StartAtMap(level_ids::kLast);
        const Controls pad{true};
        // The map's way to the hub is a button on the screen.
        GoBack();
        Step(30);
        ASSERT_EQ(PageName(), "touch_options");
        Walk("pad, options hub", pad);
        WalkInto("pad, options hub > new game", 3, pad);
        Launch(true);
        StartLevel(level_ids::kFirst);
        Press(PadControl::Start);
        Step(30);
        Walk("pad, level > pause", pad);
        WalkInto("pad, level > pause", 3, pad);
        // A pad taken up in a level begun with a finger, a touch scheme stored: the pause it opens, and one that a
        // finger opened before the pad was taken up.
        Launch();
        StartLevel(level_ids::kFirst);
        Step(30);
        Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
        Step(30);
        Press(PadControl::Start);
        Step(30);
        Look("pad taken up, level > pause");
        Press(PadControl::Start);
        Step(30);
        Input::Push(PadPlugEvent{.attached = false});
        Step(30);
        Tap(Vec2(GameObject::Find("Pause")->Position()));
        Step(30);
        Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
        Step(30);
        Look("level > pause, pad taken up over it");
        return;
    }
    for (const Controls controls : {Controls{false}, Controls{true}}) {
        // Each device is taken up where the game began with the other: the keys beside a pad lying idle, a pad in a
        // game started on the keys. What was built for one must follow the other.
        Launch(!controls.pad);
        StartAtMap(level_ids::kLast);
        controls.Cancel(*this);
        AwaitScreen(MainMenu);
        const std::string where = fmt::format("{}, main menu", controls.Name());
        Walk(where, controls);
        // The quit question and the new game question.
        WalkInto(where, 3, controls);
        WalkInto(where, 1, controls);
        Open(2, controls);
        Walk(where, controls);
        const std::string hub = PageName();
        for (int page = 0; page < 6; ++page) WalkInto(where + " > options", page, controls);
        // The language change question, over the list it came from.
        Open(3, controls);
        Open(GetParam().language == 0 ? 1 : 0, controls);
        ASSERT_EQ(PageName(), "two_answers");
        Walk(where + " > options > language", controls);
        controls.Cancel(*this);
        Step(30);
        ASSERT_EQ(PageName(), "language");
        Look(where + " > options > language, after the question");
        BackTo(hub, controls);
        BackTo("main_menu", controls);

        // The map's mode page, and a level's pause with its pages.
        Open(0, controls);
        AwaitScreen(LevelSelect);
        Look(fmt::format("{}, map", controls.Name()));
        controls.Confirm(*this);
        Step(30);
        ASSERT_EQ(PageName(), "play_modes");
        Walk(fmt::format("{}, map", controls.Name()), controls);
        // A mode pressed lights the start.
        Open(0, controls);
        Look(fmt::format("{}, map > play_modes, start lit", controls.Name()));
        controls.Confirm(*this);
        ASSERT_TRUE(
            StepUntil([] { return LevelSession::Instance().running && !ScreenManager::IsOverlayVisible(); }, 900));
        Step(30);
        Look(fmt::format("{}, level", controls.Name()));
        controls.pad ? Holding(PadControl::LeftTrigger, "pad, level, hints")
                     : Holding(Key::LeftCtrl, "keys, level, hints");
        controls.pad ? Press(PadControl::Start) : Press(Key::Escape);
        Step(30);
        const std::string pause = fmt::format("{}, level > pause", controls.Name());
        Walk(pause, controls);
        WalkInto(pause, 1, controls);
        WalkInto(pause, 3, controls);
    }
    ExpectPromptsLookedAt();
}

TEST_P(LayoutTest, TheMapShowsTheRouteSoFarAtEveryStop) {
    // The route grows a stop with each level won; the newest stop is chosen as the map opens, and its stretch of
    // the route is drawn in a moment later.
    constexpr int kLastStop = 14;
    constexpr int kRouteDrawn = 100;
    // Where whole games take long, the first stretch, a player's after the first level, and the whole route.
    const std::vector<int> routes{1, 2, kLastStop};
    for (int newest = level_ids::kFirst; newest <= kLastStop; ++newest) {
        if (newest == level_ids::kEpilogue || (kSlowBuild && std::ranges::count(routes, newest) == 0)) continue;
        Launch();
        StartOnRoute(newest);
        Press(Key::Return);
        AwaitScreen(LevelSelect);
        // The chosen stop is the last one open, which a return visit may have opened early.
        ASSERT_GE(Highlighted(), newest - 1);
        Look(fmt::format("route to {}, as it is drawn", newest));
        Step(kRouteDrawn);
        Look(fmt::format("route to {}, stop {}", newest, Highlighted() + 1), 4, 9);
        // A player's route after the first level, and the whole of it: each of its stops chosen in turn.
        if (newest != 2 && newest != kLastStop) continue;
        for (int item = Highlighted() - 1; item >= 0; --item) {
            if (!Item(item)->IsUsable()) continue;
            if (Touch()) {
                Tap(Item(item));
                Step(30);
                ASSERT_EQ(PageName(), "play_modes");
                Look(fmt::format("route to {}, stop {} > play_modes", newest, item + 1));
                GoBack();
                Step(30);
            } else {
                Press(Key::Left);
            }
            ASSERT_EQ(Highlighted(), item);
            Look(fmt::format("route to {}, stop {}", newest, item + 1), 4, 9);
        }
    }
    // A touch screen's map has no prompts: its way back is a button.
    if (!Touch()) ExpectPromptsLookedAt();
}

TEST_P(LayoutTest, TheHudWithHintsHeldInEveryLevel) {
    // On a touch screen nothing holds the hints up: each level's HUD as it opens, and with a pad in use.
    // Where whole games take long, the tutorial, the first level, the close-up and the last.
    const std::vector<int> sample{level_ids::kTutorial, level_ids::kFirst, level_ids::kCloseUp, level_ids::kLast};
    for (int level = level_ids::kTutorial; level <= level_ids::kLast; ++level) {
        if (kSlowBuild && std::ranges::count(sample, level) == 0) continue;
        Launch();
        ASSERT_NO_THROW(StartLevel(level)) << "level " << level;
        if (Touch() && ScreenManager::GetScreen(StartupScheme)->IsVisible()) {
            ChooseFirstScheme();
            ASSERT_TRUE(StepUntil([] { return !ScreenManager::GetScreen(StartupScheme)->IsVisible(); }, 300));
        }
        Step(90);
        if (Touch()) {
            Look(fmt::format("level {}", level));
        } else {
            Holding(Key::LeftCtrl, fmt::format("level {}, hints", level));
        }
        Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
        Press(PadControl::DPadLeft);
        Step(30);
        ASSERT_TRUE(MenuInputFocus::IsPadActive());
        Holding(PadControl::LeftTrigger, fmt::format("pad, level {}, hints", level));
    }
}

/// The sweep on a touch screen alone, for what only a touch screen shows: the desktop shows the whole level always.
class TouchLayoutTest : public LayoutTest {};

TEST_P(TouchLayoutTest, TheTutorialPinchedOutShowsEachLessonWhole) {
    Speak();
    StartLevel(level_ids::kTutorial);
    AwaitScreen(StartupScheme);
    ChooseFirstScheme();
    ASSERT_TRUE(StepUntil([] { return !ScreenManager::GetScreen(StartupScheme)->IsVisible(); }, 300));
    Step(90);
    ASSERT_FALSE(WholeLevelInView()) << "the camera closes in on the player";
    PinchOut();
    ASSERT_TRUE(WholeLevelInView());

    // Each lesson once its hint is up, and each line said while it is up, once it is typed out.
    constexpr int kTyped = 40;
    std::vector<std::string> lessons;
    std::string lesson;
    int lessonFrom = 0;
    std::map<const Character*, int> speaking;
    bool dummiesHeard = false;
    const std::unique_ptr<Bot> careful = Bot::Make(BotKind::careful);
    for (int frame = 0; LevelSession::Instance().GetEndState() == EndState::None && frame < 8000; ++frame) {
        careful->Act();
        Step();
        if (const std::string_view now = Lesson(); now != lesson) {
            lesson = now;
            lessonFrom = frame;
        }
        const bool lessonUp = lesson != "no hint" && frame - lessonFrom == kTyped;
        // The goal is up beside a lesson.
        for (const std::string_view hint : kHints)
            if (lessonUp && Shows(hint) && std::ranges::count(lessons, hint) == 0) lessons.emplace_back(hint);
        bool typed = false;
        for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
            const bool showing = character->GetSpeechBubble() && character->GetSpeechBubble()->IsShowing();
            if (!showing) {
                speaking.erase(character.get());
                continue;
            }
            const auto said = speaking.try_emplace(character.get(), frame).first;
            typed = typed || frame - said->second == kTyped;
        }
        // Once the player stands at the press, its use marker is up beside the dummies: each says a line there.
        const Ref<UsableObject> marked = TouchHud::GetUseTarget();
        if (!dummiesHeard && lesson == "UseHint" && marked && marked->Object().Name() == "press") {
            dummiesHeard = true;
            careful->LetGo();
            const CharacterList dummies = CharacterRegistry::FindByName("training");
            for (std::size_t i = 0; i < dummies.size(); ++i) {
                ASSERT_TRUE(StepUntil(Quiet, 900));
                dummies[i]->GetSpeechBubble()->Show(LocalizedText::Get("say.dummy.1"), 120);
                Step(kTyped);
                if (!WholeLevelInView()) PinchOut();
                Look(fmt::format("tutorial pinched out, UseHint, dummy {} says a line", i + 1));
            }
        }
        if (!lessonUp && !typed) continue;
        if (!WholeLevelInView()) PinchOut();
        ASSERT_TRUE(WholeLevelInView());
        Look(fmt::format("tutorial pinched out, {}{}", lesson, typed ? ", a line said" : ""));
    }
    EXPECT_TRUE(dummiesHeard) << "the player never stood at the press";
    careful->LetGo();
    ASSERT_EQ(LevelSession::Instance().GetEndState(), EndState::Won);
    EXPECT_THAT(lessons, testing::UnorderedElementsAreArray(kHints));
}

TEST_P(TouchLayoutTest, APadAloneLeavesEveryScreen) {
    // A new player who holds a pad: the title, the first intro, how to move, and the tutorial played through.
    Speak();
    Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
    StartAtTitle();
    Step(60);
    Look("pad, title");
    Press(PadControl::Action1);
    Step(90);
    Look("pad, intro");
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(GameObject::Find("Skip")); }, 600));
    Press(PadControl::Action1);
    AwaitScreen(StartupScheme);
    const auto asked = [] { return ScreenManager::GetScreen(StartupScheme)->IsVisible(); };
    Look("pad, control scheme");
    Press(PadControl::DPadRight);
    Look("pad, control scheme, moved on");
    Press(PadControl::Action1);
    if (!StepUntil([&] { return !asked(); }, 300)) {
        ADD_FAILURE() << "a pad cannot answer how to move";
        ChooseFirstScheme();
    }
    ASSERT_TRUE(StepUntil([] { return LevelSession::Instance().running && !ScreenManager::IsOverlayVisible(); }, 900));
    // The careful player walks by keys; a stick the game does not read, held a little off rest, keeps the pad the
    // device in use all the while, as a player's thumb on its stick would.
    Input::Push(PadEvent{PadControl::RightStickUp, 0.1F});
    const std::unique_ptr<Bot> careful = Bot::Make(BotKind::careful);
    std::vector<std::string> lessons;
    for (int frame = 0; LevelSession::Instance().GetEndState() == EndState::None && frame < 8000; ++frame) {
        careful->Act();
        Step();
        if (frame % 20 != 0) continue;
        ASSERT_TRUE(MenuInputFocus::IsPadActive());
        if (std::ranges::count(lessons, Lesson()) == 0) lessons.emplace_back(Lesson());
        Look(fmt::format("pad, tutorial, {}", Lesson()));
    }
    careful->LetGo();
    Input::Push(PadEvent{PadControl::RightStickUp, 0});
    ASSERT_EQ(LevelSession::Instance().GetEndState(), EndState::Won);
    EXPECT_THAT(lessons, testing::IsSupersetOf({"MoveHint", "StrikeHint", "UseHint"}));

    // The map's way to the options, and each of the pages it leads to, with the pad alone.
    Launch(true);
    StartAtMap(level_ids::kLast);
    const Controls pad{true};
    // The key that left the title made the keys the device in use; a pad's press makes it the pad again.
    Press(PadControl::DPadLeft);
    ASSERT_TRUE(MenuInputFocus::IsPadActive());
    // The prompts look for the device in use a few times a second.
    Step(30);
    Look("pad, map");
    pad.Cancel(*this);
    Step(30);
    if (PageName() != "touch_options") {
        ADD_FAILURE() << "a pad cannot leave the map for the options, on " << PageName();
        GoBack();
        Step(30);
    }
    ASSERT_EQ(PageName(), "touch_options");
    // A touch page goes back by its back item, or by the row at its foot where it has none.
    const auto leave = [&] {
        if (!Page().GetBackItem()) return Open(static_cast<int>(Page().GetItems().size()) - 1, pad);
        // The first press may close the lit row's list.
        const std::string page = PageName();
        for (int tries = 0; PageName() == page && tries < 2; ++tries) pad.Cancel(*this);
    };
    for (const int row : {0, 2, 4}) {
        Open(row, pad);
        Walk("pad, options hub", pad);
        leave();
        Step(30);
        ASSERT_EQ(PageName(), "touch_options") << "a pad cannot leave the page of row " << row;
    }
    leave();
    Step(30);
    EXPECT_EQ(PageName(), "level_list") << "the hub's last row leads back to the map";

    // A level's report, and a level lost, each left with the pad.
    Launch(true);
    StartLevel(level_ids::kFirst);
    Step(60);
    LevelSession::Instance().KillAllAndComplete();
    ASSERT_TRUE(StepUntil([] { return PageName() == "level_result"; }, 1200));
    Look("pad, result", 3, 40);
    pad.Confirm(*this);
    EXPECT_TRUE(StepUntil([] { return PageName() != "level_result"; }, 600)) << "A does not leave the report";
    Launch(true);
    StartLevel(level_ids::kFirst);
    LoseAndLook("pad, level lost");
    Press(PadControl::Action1);
    ASSERT_TRUE(StepUntil([] { return LevelSession::Instance().GetEndState() == EndState::None; }, 600))
        << "A does not try again";
    ExpectPromptsLookedAt();
}

/// Each level played by a careful player and by a reckless one, in each edition, in a language of its own.
class PlayLayoutTest : public LayoutTest {};

TEST_P(PlayLayoutTest, WhatIsSaidAndScoredReadsClearOfTheRestAndOfThePlayer) {
    // Lines stay up for a second or more and scores rise for one: a look every tenth of a second meets each.
    constexpr int kApart = 6;
    // The careful player takes up to nine minutes over the longest levels.
    constexpr int kLongestPlay = 45000;
    const int level = GetParam().level;
    if (kSlowBuild && std::ranges::count(std::array{0, 2, 7}, level) == 0) {
        GTEST_SKIP() << "whole levels played twice: the tutorial, the market and the signal box are enough here";
    }
    for (const BotKind kind : {BotKind::careful, BotKind::reckless}) {
        const std::string played =
            fmt::format("level {}, {} bot", level, kind == BotKind::careful ? "careful" : "reckless");
        Launch();
        ASSERT_NO_THROW(StartLevel(level)) << played;
        if (Touch() && ScreenManager::GetScreen(StartupScheme)->IsVisible()) {
            ChooseFirstScheme();
            ASSERT_TRUE(StepUntil([] { return !ScreenManager::GetScreen(StartupScheme)->IsVisible(); }, 300));
        }
        const std::unique_ptr<Bot> bot = Bot::Make(kind);
        int looks = 0;
        const auto over = [] {
            return LevelSession::Instance().GetEndState() != EndState::None || LevelSession::Instance().completed;
        };
        for (int frame = 0; !over() && frame < kLongestPlay; ++frame) {
            bot->Act();
            Step();
            if (frame % kApart != 0) continue;
            Look(played, 1, 0, frame);
            ++looks;
        }
        bot->LetGo();
        EXPECT_TRUE(over()) << played << " never ended";
        RecordProperty(kind == BotKind::careful ? "careful_looks" : "reckless_looks", looks);
    }
}

std::vector<Reading> Readings(std::initializer_list<Edition> editions) {
    std::vector<Reading> readings;
    for (const Edition edition : editions) {
        for (int language = 0; language < 10; ++language) readings.push_back({edition, language});
    }
    return readings;
}

std::string ReadingName(const testing::TestParamInfo<Reading>& run) {
    return fmt::format("{}{}{}", run.param.level < 0 ? "" : fmt::format("Level{}", run.param.level),
                       run.param.edition == Edition::Touch ? "Touch" : "Desktop",
                       NameOf(static_cast<Language>(run.param.language)));
}

/// Every level in both editions, the languages taken in turn, so that each level is read in two of them.
std::vector<Reading> PlayedReadings() {
    std::vector<Reading> readings;
    for (int level = level_ids::kTutorial; level <= level_ids::kLast; ++level) {
        readings.push_back({Edition::Desktop, level % 10, level});
        readings.push_back({Edition::Touch, (level + 5) % 10, level});
    }
    return readings;
}

INSTANTIATE_TEST_SUITE_P(, LayoutTest, testing::ValuesIn(Readings({Edition::Desktop, Edition::Touch})), ReadingName);
INSTANTIATE_TEST_SUITE_P(, TouchLayoutTest, testing::ValuesIn(Readings({Edition::Touch})), ReadingName);
INSTANTIATE_TEST_SUITE_P(, PlayLayoutTest, testing::ValuesIn(PlayedReadings()), ReadingName);

}  // namespace
