#include "foundation/game_settings.h"
#include "foundation/localized_text.h"
#include "input/prompts/control_scheme_manager.h"
#include "menus/legend_in_front.h"
#include "menus/pages/options/language_pages.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/scene/game_object.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "support/menu_test.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/pause_screen.h"

namespace {

NAMED_ENUM(Question, LeaveLevel, QuitGame, NewGame, Language);
NAMED_ENUM(Answer, None, No, Yes, Quit);
enum class Act { Confirm, Back, Action, Up, Down };

struct QuestionCase {
    Question question;
    Edition edition;
    bool pad;
};

/// Every question of the menus, answered with the keys or with a pad alone: each key does what its answer says.
class QuestionsTest : public MenuTest, public testing::WithParamInterface<QuestionCase> {
protected:
    QuestionsTest() { options.edition = GetParam().edition; }

    bool Touch() const { return GetParam().edition == Edition::Touch; }

    void Do(Act act) {
        static constexpr std::array kKeys{Key::Return, Key::Escape, Key::Q, Key::Up, Key::Down};
        static constexpr std::array kButtons{PadControl::Action1, PadControl::Action2, PadControl::Action4,
                                             PadControl::DPadUp, PadControl::DPadDown};
        const auto index = static_cast<size_t>(act);
        GetParam().pad ? Press(kButtons.at(index)) : Press(kKeys.at(index));
    }

    /// Moves down the focused page to the item of that caption, and presses it.
    void Choose(std::string_view caption) {
        for (int tries = 0; tries < 12; ++tries) {
            ASSERT_TRUE(MenuInputFocus::Instance().HasTarget()) << "nothing has the focus, on the way to " << caption;
            const Ref<MenuItem> lit = Page().GetHighlightedItem();
            if (lit && lit->GetLabels().text.GetText() == caption) return Do(Act::Confirm);
            Do(Act::Down);
        }
        FAIL() << "no " << caption << " on " << PageName();
    }

    void OpenMainMenu() {
        StartAtMap(2);
        Do(Act::Back);
        AwaitScreen(ScreenType::MainMenu);
    }

    void OpenTouchHub() {
        StartAtMap(2);
        // The key that left the title made the keys the device in use; a pad's press makes it the pad again.
        if (GetParam().pad) Press(PadControl::DPadLeft);
        Tap(Vec2(GameObject::Find("BackButton")->Position()));
        ASSERT_EQ(PageName(), "touch_options");
    }

    /// Goes from the map to a question: on a touch screen by tapping the hub's rows, on the desktop by choosing the
    /// main menu's items by their captions.
    void FromTheMenus(std::initializer_list<int> hubRows, std::initializer_list<std::string_view> captions) {
        if (Touch()) {
            OpenTouchHub();
            for (const int row : hubRows) Tap(Item(row));
            return;
        }
        OpenMainMenu();
        for (const std::string_view caption : captions) Choose(caption);
    }

    /// Opens the question from a fresh start, the way a player of this edition would.
    void Open() {
        // A question answered yes may have left another language stored.
        GameSettings::GetInstance().SetLanguage(NameOf(Language::English));
        GameSettings::GetInstance().SaveFromMenu();
        Relaunch();
        if (GetParam().pad) Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
        switch (GetParam().question) {
            case Question::LeaveLevel:
                StartLevel(1);
                GetParam().pad ? Press(PadControl::Start) : Press(Key::Escape);
                Choose("QUIT");
                break;
            case Question::QuitGame: FromTheMenus({}, {"QUIT"}); break;
            case Question::NewGame: FromTheMenus({3}, {"NEW GAME"}); break;
            case Question::Language: FromTheMenus({2, 2}, {"OPTIONS", "LANGUAGE", "DEUTSCH"}); break;
        }
        ASSERT_THAT(PageName(), testing::EndsWith("_answers"));
        EXPECT_EQ(Highlighted(), -1) << "the question opens with no answer lit";
    }

    /// Which answer the question was given, once the game has carried it out.
    Answer Answered() const {
        const MenuPage* focused = MenuInputFocus::Instance().HasTarget() ? &Page() : nullptr;
        switch (GetParam().question) {
            case Question::LeaveLevel: {
                if (engine->QuitRequested()) return Answer::Quit;
                if (!LevelSession::Instance().running) return Answer::Yes;
                return focused == &ScreenManager::Get<PauseScreen>()->GetMainPage() ? Answer::No : Answer::None;
            }
            case Question::QuitGame:
                if (engine->QuitRequested()) return Answer::Yes;
                return focused == &ScreenManager::Get<MainMenuScreen>()->GetRootPage() ? Answer::No : Answer::None;
            case Question::NewGame:
                if (!SaveManager::Instance().GetProfile().IsLevelUnlocked(2)) return Answer::Yes;
                return focused == &ScreenManager::Get<MainMenuScreen>()->GetRootPage() ||
                               focused == &ScreenManager::Get<MainMenuScreen>()->GetOptionsHub()
                           ? Answer::No
                           : Answer::None;
            case Question::Language:
                if (LocalizedTextStore::GetLanguage() == Language::German) return Answer::Yes;
                return focused == &ScreenManager::Get<MainMenuScreen>()->GetLanguagePage() ? Answer::No : Answer::None;
        }
        return Answer::None;
    }

    Answer AwaitAnswer() {
        Answer answer = Answer::None;
        (void)StepUntil([&] { return (answer = Answered()) != Answer::None; }, 1500);
        return answer;
    }

    /// The answer that an item gives, by its role on the page.
    static Answer RoleOf(const Ref<MenuItem>& item) {
        if (item == Page().GetBackItem()) return Answer::No;
        if (item == Page().GetDefaultItem()) return Answer::Yes;
        if (item == Page().GetActionItem()) return Answer::Quit;
        return Answer::None;
    }

    static std::string GlyphOf(const Ref<MenuItem>& item) {
        const Ref<GameObject> icon = item ? item->GetRoot()->FindChild("Icon") : nullptr;
        if (!icon || !icon->ActiveInHierarchy() || !icon->GetComponent<Sprite>()->Enabled()) return "";
        return std::string(icon->GetComponent<SpriteAnimator>()->CurrentClipName());
    }
};

TEST_P(QuestionsTest, EachKeyDoesWhatTheAnswerItStandsOnSays) {
    const bool threeAnswers = GetParam().question == Question::LeaveLevel;

    // Straight after opening: each input gives the answer that carries its glyph.
    std::vector<std::pair<Act, Answer>> straight{{Act::Confirm, Answer::Yes}, {Act::Back, Answer::No}};
    if (threeAnswers) straight.emplace_back(Act::Action, Answer::Quit);
    for (const auto& [act, expected] : straight) {
        SCOPED_TRACE(NameOf(expected));
        Open();
        if (HasFatalFailure()) return;
        const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
        EXPECT_EQ(GlyphOf(Page().GetDefaultItem()), prompts.GetText0());
        EXPECT_EQ(GlyphOf(Page().GetBackItem()), prompts.GetText1());
        if (threeAnswers) {
            EXPECT_EQ(GlyphOf(Page().GetActionItem()), prompts.GetText2());
        }
        Do(act);
        EXPECT_EQ(NameOf(AwaitAnswer()), NameOf(expected));
    }

    // Once the keys or the pad have lit an answer, confirm gives that one, and the lit one looks lit; the confirm key
    // stays only where it still gives its answer.
    const std::vector<std::vector<Act>> moves{{Act::Up}, {Act::Down}, {Act::Down, Act::Down}, {Act::Down, Act::Up}};
    for (const std::vector<Act>& steps : moves) {
        SCOPED_TRACE(testing::PrintToString(steps.size()) + (steps.back() == Act::Up ? " ending up" : " ending down"));
        Open();
        if (HasFatalFailure()) return;
        for (const Act step : steps) Do(step);
        const Ref<MenuItem> lit = Page().GetHighlightedItem();
        ASSERT_TRUE(lit);
        EXPECT_EQ(Highlighted(), Page().GetSelectedIndex());
        EXPECT_TRUE(lit->GetRoot()->FindPath("Looks/Highlight")->ActiveInHierarchy());
        for (const MenuItem* other : Page().GetItems()) {
            if (other != lit.Get()) {
                EXPECT_FALSE(other->GetRoot()->FindPath("Looks/Highlight")->ActiveInHierarchy());
            }
        }
        const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
        EXPECT_EQ(GlyphOf(Page().GetDefaultItem()), lit == Page().GetDefaultItem() ? prompts.GetText0() : "");
        EXPECT_EQ(GlyphOf(Page().GetBackItem()), prompts.GetText1());
        // Whatever the answers show, the question's own footer names confirm and cancel, in front of its shade.
        const LegendInFront legend = LegendInFront::Read();
        EXPECT_TRUE(legend.covered);
        EXPECT_THAT(legend.words, testing::UnorderedElementsAre("SELECT", "BACK"));
        EXPECT_THAT(legend.prompts, testing::UnorderedElementsAre(prompts.GetText0(), prompts.GetText1()));
        const Answer expected = RoleOf(lit);
        Do(Act::Confirm);
        EXPECT_EQ(NameOf(AwaitAnswer()), NameOf(expected));
    }
}

INSTANTIATE_TEST_SUITE_P(, QuestionsTest,
                         testing::Values(QuestionCase{Question::LeaveLevel, Edition::Desktop, false},
                                         QuestionCase{Question::LeaveLevel, Edition::Desktop, true},
                                         QuestionCase{Question::LeaveLevel, Edition::Touch, true},
                                         QuestionCase{Question::QuitGame, Edition::Desktop, false},
                                         QuestionCase{Question::QuitGame, Edition::Desktop, true},
                                         QuestionCase{Question::NewGame, Edition::Desktop, false},
                                         QuestionCase{Question::NewGame, Edition::Desktop, true},
                                         QuestionCase{Question::NewGame, Edition::Touch, true},
                                         QuestionCase{Question::Language, Edition::Desktop, false},
                                         QuestionCase{Question::Language, Edition::Desktop, true},
                                         QuestionCase{Question::Language, Edition::Touch, true}),
                         [](const auto& run) {
                             return std::string(NameOf(run.param.question)) +
                                    (run.param.edition == Edition::Touch ? "Touch" : "Desktop") +
                                    (run.param.pad ? "Pad" : "Keys");
                         });

/// The question's answer that shows the map leads there, from the tutorial of a fresh profile, whose map holds no
/// place to choose yet, as from a level.
class LeaveForTheMapTest : public MenuTest, public testing::WithParamInterface<int> {};

TEST_P(LeaveForTheMapTest, TheAnswerGoesWhereItSays) {
    StartLevel(GetParam());
    Press(Key::Escape);
    Press(Key::Down, 3);
    Press(Key::Return);
    ASSERT_EQ(PageName(), "three_answers");
    ASSERT_EQ(Page().GetDefaultItem()->GetLabels().text.GetText(), "TO THE MAP");
    Press(Key::Return);
    AwaitScreen(ScreenType::LevelSelect);
    EXPECT_FALSE(LevelSession::Instance().running);
    EXPECT_EQ(PageName(), "level_list");
    // Nothing to choose keeps nobody there: back leads on to the main menu.
    Press(Key::Escape);
    AwaitScreen(ScreenType::MainMenu);
}

INSTANTIATE_TEST_SUITE_P(, LeaveForTheMapTest, testing::Values(level_ids::kTutorial, level_ids::kFirst),
                         [](const auto& run) { return run.param == level_ids::kTutorial ? "Tutorial" : "Level"; });

}  // namespace
