/*
 * Checks the pages behind the options hub in the desktop and touch editions: how they open and
 * close, what they show, and when a choice reaches the stored settings. Tests get to a page
 * through real input, change something, and read it back from GameSettings, sometimes after a
 * relaunch. The legend helpers compare the pixels of a controls picture with the prompts of its
 * rows, so a lit key without a row is found. The voting page tests run once with keys and once
 * with a pad, and the touch fixture reuses the desktop one with another edition.
 */
#include <algorithm>
#include <functional>
#include <map>

#include "audio/audio_manager.h"
#include "foundation/game_settings.h"
#include "foundation/language.h"
#include "foundation/localized_text.h"
#include "foundation/settings_store.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/mobile_settings.h"
#include "menus/legend_in_front.h"
#include "menus/pages/options/controls_pages.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/display.h"
#include "platform/render/drawable.h"
#include "platform/render/scene_composer.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/services/open_url.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/toggle.h"
#include "presentation/intro/intro_scene_boot.h"
#include "session/scene_starters.h"
#include "support/menu_test.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/pause_screen.h"
#include "ui/widgets/text_label.h"

namespace {

class OptionPagesTest : public MenuTest {
protected:
    // In the order of the rows on the hub: a value serves both as the number of Down presses and
    // as the item index, so Languages is three presses down and Item(3).
    enum HubRow { Settings, Controls, Extras, Languages, Chat, About };

    // Goes from the map to the main menu, whose third item opens the hub, then down to the row.
    // `progress` is handed to StartAtMap; the gallery test raises it to have more levels open.
    void OpenFromHub(HubRow row, int progress = 2) {
        StartAtMap(progress);
        Press(Key::Escape);
        AwaitScreen(ScreenType::MainMenu);
        Press(Key::Down, 2);
        Press(Key::Return);
        Press(Key::Down, row);
        Press(Key::Return);
    }

    // Stops at the title, so what a test reads next has to have outlived the relaunch.
    void Restart() {
        Relaunch();
        StartAtTitle();
        Step(2);
    }

    // The live settings object, not a copy: tests also change settings through it.
    static GameSettings& Stored() { return GameSettings::GetInstance(); }

    /// Which parts of the controls legend the controls page shows with this scheme stored. `look` sees each of them
    /// while it is shown.
    std::vector<std::string> LegendShownFor(ControlScheme scheme,
                                            const std::function<void(const Ref<GameObject>&)>& look = {}) {
        // The page is shown directly, without walking the menus, so a test need only have reached
        // the map. The scheme is stored before the page shows, as that is what the legend is to
        // follow.
        ControlsPage& page = ScreenManager::Get<MainMenuScreen>()->GetControlsPage();
        MobileSettings::SetControlScheme(scheme);
        page.ShowAnimated();
        Step(2);
        std::vector<std::string> shown;
        for (const Ref<GameObject>& part : page.GetRoot()->FindChild("Legend")->Children()) {
            if (!part->ActiveInHierarchy()) continue;
            shown.push_back(part->Name());
            // Called before the page is hidden, because a check such as LitKeys asks what is
            // active in the hierarchy.
            if (look) look(part);
        }
        // Leaves the page hidden, so the next call shows it afresh. Rows looked up after this can
        // still be asked for ActiveSelf, but no longer for ActiveInHierarchy.
        page.HideAnimated();
        Step(2);
        return shown;
    }

    // The path starts with the name of the part, as in "Gamepad/PadHints". It is used after the
    // page has been hidden again, and the caller asserts the result where a row might be missing.
    static Ref<GameObject> LegendRow(std::string_view path) {
        return ScreenManager::Get<MainMenuScreen>()->GetControlsPage().GetRoot()->FindChild("Legend")->FindPath(path);
    }
};

/// Stored by no version of the game.
constexpr auto kUnknownScheme = static_cast<ControlScheme>(5);

/// A legend's rows: each names a control beside its prompt.
std::vector<Ref<GameObject>> RowsOf(const Ref<GameObject>& part) {
    std::vector<Ref<GameObject>> rows;
    for (const Ref<GameObject>& child : part->Children()) {
        // A row needs both a text of its own and an Icon, which leaves the Picture out. Hidden
        // rows are returned as well, so callers that want the shown ones ask ActiveSelf.
        if (child->GetComponent<Text>() && child->FindChild("Icon")) rows.push_back(child);
    }
    return rows;
}

SpriteFrame PromptOf(const Ref<GameObject>& row) {
    // Expects a row from RowsOf, which has already made sure of the Icon.
    return row->FindChild("Icon")->GetComponent<Sprite>()->Frame();
}

/// Whether the picture has the prompt drawn into it, as it lights a key. Its lowest rows may be tucked behind the
/// next key, so only the upper two thirds must match.
bool PictureShows(const SpriteFrame& picture, const SpriteFrame& prompt) {
    // Both frames are cut from larger sheets, so pixels are read through each frame's source
    // rectangle and never across the whole sheet.
    const Image pictureSheet = picture.sheet->ReadPixels();
    const Image promptSheet = prompt.sheet->ReadPixels();
    const PixelRect in = picture.Data().source;
    const PixelRect key = prompt.Data().source;
    // Whole rows, rounded down: a key 20 high is compared over 40 / 3 = 13 rows.
    const int rows = key.height * 2 / 3;
    const auto matchesAt = [&](int x, int y) {
        for (int ky = 0; ky < rows; ++ky) {
            for (int kx = 0; kx < key.width; ++kx) {
                const Pixel& wanted = promptSheet.At(key.x + kx, key.y + ky);
                // Transparent pixels of the prompt match anything, since the picture shows through
                // there. The others must be equal exactly, so a prompt drawn scaled or tinted is
                // not found.
                if (wanted.a > 0 && wanted != pictureSheet.At(x + kx, y + ky)) return false;
            }
        }
        return true;
    };
    // Only the compared rows have to fit in the picture. With 13 of 20 rows compared, a key may
    // hang 7 rows over the lower edge and still be found, but its full width must lie inside.
    for (int y = in.y; y + rows <= in.Bottom(); ++y) {
        for (int x = in.x; x + key.width <= in.Right(); ++x) {
            if (matchesAt(x, y)) return true;
        }
    }
    return false;
}

/// The rows whose key the part's picture shows lit: drawn into the picture, or laid over it.
std::vector<std::string> LitKeys(const Ref<GameObject>& part) {
    const SpriteFrame picture = part->FindChild("Picture")->GetComponent<Sprite>()->Frame();
    // Gathered from all the rows before any row is judged, because a frame laid over the picture
    // by one row is matched against the prompts of them all.
    std::vector<SpriteFrame> laidOver;
    for (const Ref<GameObject>& row : RowsOf(part)) {
        for (const Ref<GameObject>& child : row->Children()) {
            const Ref<Sprite> sprite = child->GetComponent<Sprite>();
            // The Icon is left out, as it is the prompt itself and would make its own row count as
            // lit.
            if (child->Name() != "Icon" && sprite && child->ActiveInHierarchy()) laidOver.push_back(sprite->Frame());
        }
    }
    std::vector<std::string> lit;
    for (const Ref<GameObject>& row : RowsOf(part)) {
        const SpriteFrame prompt = PromptOf(row);
        // The list of overlays is asked first; the slow pixel search runs only when that finds
        // nothing.
        if (std::ranges::count(laidOver, prompt) > 0 || PictureShows(picture, prompt)) lit.push_back(row->Name());
    }
    return lit;
}

/// Every key lit on the picture has its row, and the shown rows of each column follow on without a gap.
void ExpectTheLegendReadsRight(const Ref<GameObject>& part) {
    SCOPED_TRACE(part->Name());
    // LitKeys also names hidden rows, which is the point here: a key lit in the picture whose row
    // is switched off fails.
    for (const std::string& name : LitKeys(part)) {
        EXPECT_TRUE(part->FindChild(name)->ActiveSelf()) << name << " is lit but has no row";
    }
    // Rows belong to one column when their x is exactly equal, so a row nudged sideways starts a
    // column of its own.
    std::map<float, std::vector<float>> columns;
    for (const Ref<GameObject>& row : RowsOf(part)) {
        if (row->ActiveSelf()) columns[row->LocalPosition().x].push_back(row->LocalPosition().y);
    }
    for (auto& [x, heights] : columns) {
        // From the highest y down, so that the steps between neighbours come out positive.
        std::ranges::sort(heights, std::greater{});
        std::vector<float> steps;
        for (std::size_t i = 1; i < heights.size(); ++i) steps.push_back(heights[i - 1] - heights[i]);
        // A column of one row has no step, and the minimum of an empty range is undefined.
        if (steps.empty()) continue;
        // The smallest step is taken as the pitch. Heights 60, 40 and 0 give steps 20 and 40; the
        // pitch is 20, and the 40 shows the gap where a row is missing.
        const float pitch = std::ranges::min(steps);
        for (const float step : steps) EXPECT_FLOAT_EQ(step, pitch) << "a row is missing from the column at x " << x;
    }
}

TEST_F(OptionPagesTest, EachHubRowOpensItsOwnPageAndEveryPageComesBackToTheHub) {
    const struct {
        HubRow row;
        std::string_view caption;
        std::string_view opens;
    } rows[] = {
        {Settings, "SETTINGS", "display_sound"}, {Controls, "CONTROLS", "controls"},
        {Extras, "CASE HISTORY", "extras"},      {Languages, "LANGUAGE", "language"},
        {Chat, "AUDIENCE VOTING", "chat_form"},  {About, "ABOUT", "about"},
    };
    // Opens the first page and leaves it to look at the hub itself; Return then opens the same
    // page again, since its row is still lit, and the loop starts with that page open.
    OpenFromHub(Settings);
    Press(Key::Escape);
    ASSERT_EQ(Page().GetItems().size(), 7U);
    EXPECT_EQ(Page().GetBackItem(), Item(6));
    Press(Key::Return);
    for (const auto& [row, caption, opens] : rows) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(PageName(), opens);
        Press(Key::Escape);
        ASSERT_EQ(PageName(), "options");
        EXPECT_EQ(Item(row)->GetLabels().text.GetText(), caption);
        EXPECT_EQ(Highlighted(), row);
        // Opens the page for the next pass. After the sixth row this lands on the seventh item,
        // the back item, which is why the loop ends at the main menu.
        Press(Key::Down);
        Press(Key::Return);
    }
    EXPECT_EQ(PageName(), "main_menu") << "the last row is the way back";
}

TEST_F(OptionPagesTest, TheHubsControlsPageShowsTheKeyboardAndABackItemBesideIt) {
    OpenFromHub(Controls);
    ASSERT_EQ(PageName(), "controls");
    EXPECT_TRUE(GameObject::Find("controls/Legend/Keyboard")->ActiveInHierarchy());
    EXPECT_TRUE(Item(0)->GetRoot()->ActiveInHierarchy());
    // The first item is the way back, so clicking it must return to the hub.
    Click(Item(0));
    EXPECT_EQ(PageName(), "options");
}

TEST_F(OptionPagesTest, DisplayAndSoundAreStoredAtOnceAndTheWindowFollowsAtTheNextStart) {
    OpenFromHub(Settings);
    // One key for each of the five rows. The number of presses differs so that mixed-up rows would
    // show: rows 2, 3 and 4 go left two, three and four times, which takes volumes of 100 to 80,
    // 70 and 60 in tens.
    for (const Key step : {Key::Right, Key::Right, Key::Left, Key::Left, Key::Left}) {
        // Row 0 would get no press at all from its own index, so it gets one.
        Press(step, Highlighted() == 0 ? 1 : Highlighted());
        Press(Key::Down);
    }
    // The choice has been made by now, but the window must not have changed yet; only after the
    // restart is it full screen.
    EXPECT_FALSE(Display::GetInstance().IsFullScreen());
    Press(Key::Up, 5);
    Press(Key::Escape);
    EXPECT_EQ(PageName(), "options");

    Restart();
    EXPECT_EQ(Display::GetInstance().WindowSize(), (Resolution{1920, 1080}));
    EXPECT_TRUE(Display::GetInstance().IsFullScreen());
    EXPECT_EQ(Stored().GetMusicVolume(), 80);
    EXPECT_EQ(Stored().GetEffectsVolume(), 70);
    EXPECT_EQ(Stored().GetThirdVolume(), 60);
}

TEST_F(OptionPagesTest, ALanguageChangesOnlyWhenConfirmed) {
    OpenFromHub(Languages);
    const std::string before = Stored().GetLanguage();
    // Cancel answers no, and so does confirm once the keys have lit no.
    for (const std::vector<Key>& no : {std::vector{Key::Escape}, std::vector{Key::Left, Key::Return}}) {
        Press(Key::Down, 6);
        Press(Key::Return);
        // Both ways of saying no must lead back to the language page with the stored language
        // untouched.
        for (const Key key : no) Press(key);
        ASSERT_EQ(PageName(), "language");
        EXPECT_EQ(Stored().GetLanguage(), before);
    }

    // The question opens with no answer lit, so confirm gives the one that shows its key.
    Press(Key::Down, 2);
    Press(Key::Return);
    Press(Key::Return);
    // A yes leads out to the map with the texts already in the new language; the restart then
    // shows that it was stored too.
    AwaitScreen(ScreenType::LevelSelect);
    EXPECT_EQ(LocalizedTextStore::GetLanguage(), Language::German);
    Restart();
    EXPECT_EQ(Stored().GetLanguage(), "German");
}

TEST_F(OptionPagesTest, TheGalleryPlaysTheIntrosOfOpenLevelsAndIsReturnedTo) {
    OpenFromHub(Extras, 8);
    // Nine presses end on entry 14, not on a neighbour nine further along from the first, because
    // the locked entries do not take the highlight.
    Press(Key::Right, 9);
    EXPECT_EQ(Highlighted(), 14) << "the locked entries are passed over";
    // Entry 9 is locked, so the click must leave the gallery open.
    Click(Item(9));
    ASSERT_EQ(PageName(), "extras");

    Click(Item(8));
    // Intros are counted from one lower than the entries: entry 8 plays intro 7.
    EXPECT_EQ(IntroSceneBoot::GetIntroIndex(), 7);
    // The intro plays out by itself, without input, so the limit has to be generous. The gallery
    // must then be open again and lead back to the hub as it did before.
    ASSERT_TRUE(StepUntil([] { return PageName() == "extras"; }, 20'000));
    Press(Key::Escape);
    EXPECT_EQ(PageName(), "options");
    EXPECT_TRUE(Page().IsVisible());
}

TEST_F(OptionPagesTest, ThePauseScreenExplainsTheDeviceInUse) {
    // Looks the legend up by name at each call, so it can be used again after the pause menu has
    // been closed and reopened.
    const auto partsShown = [] {
        std::vector<std::string> names;
        for (const Ref<GameObject>& part : GameObject::Find("controls/Legend")->Children()) {
            if (part->ActiveInHierarchy()) names.push_back(part->Name());
        }
        return names;
    };
    StartLevel(1);
    Press(Key::Escape);
    EXPECT_THAT(partsShown(), testing::ElementsAre("Keyboard"));
    EXPECT_EQ(TextLabel(GameObject::Find("Keyboard/Strike")).GetText(), "STRIKE");
    EXPECT_FALSE(GameObject::Find("controls/List")) << "its back item would cover the pause menu";
    // Leaves the pause menu, so that Start below opens it anew with the pad in use.
    Press(Key::Escape);
    // The legend follows the stored scheme, which the player's input keeps up with the pad.
    Press(PadControl::DPadLeft);
    Press(PadControl::Start);
    EXPECT_THAT(partsShown(), testing::ElementsAre("Gamepad"));
}

TEST_F(OptionPagesTest, TheDesktopLegendIsTheKeyboardWhicheverTouchSchemeIsStored) {
    StartAtMap(2);
    // On the desktop only the Gamepad scheme brings up the pad's legend. The touch schemes, and a
    // value that matches none of them, fall back to the keyboard.
    const std::pair<ControlScheme, std::string_view> cases[] = {{ControlScheme::Gamepad, "Gamepad"},
                                                                {ControlScheme::TapToMove, "Keyboard"},
                                                                {ControlScheme::VirtualStick, "Keyboard"},
                                                                {kUnknownScheme, "Keyboard"}};
    for (const auto& [scheme, part] : cases) {
        // The reading check is passed as `look`, so it runs on the part while it is in view.
        EXPECT_THAT(LegendShownFor(scheme, ExpectTheLegendReadsRight), testing::ElementsAre(part))
            << static_cast<int>(scheme);
    }
}

TEST_F(OptionPagesTest, TheHintsKeyThatBothPicturesLightHasItsRow) {
    StartAtMap(2);
    LegendShownFor(ControlScheme::Gamepad, [](const Ref<GameObject>& part) {
        // A superset, so other keys may be lit in the picture as well; these three must be.
        EXPECT_THAT(LitKeys(part), testing::IsSupersetOf({"PadRun", "PadStrike", "PadHints"}));
    });
    for (const ControlScheme scheme : {ControlScheme::VirtualStick, ControlScheme::Gamepad}) {
        // Called for its effect alone: showing the page fills and switches the rows for this
        // scheme, and they are read afterwards. VirtualStick stands for the keyboard here, as it
        // does on any desktop legend.
        LegendShownFor(scheme);
        const Ref<GameObject> row = LegendRow(scheme == ControlScheme::Gamepad ? "Gamepad/PadHints" : "Keyboard/Hints");
        ASSERT_TRUE(row) << NameOf(scheme);
        EXPECT_TRUE(row->ActiveSelf());
        EXPECT_EQ(TextLabel(row).GetText(), "HINTS AND WHO HEARS YOU");
    }
}

TEST_F(OptionPagesTest, EveryRowOfTheDeskLegendsIsNamedOnOneLineInEachScript) {
    StartLevel(1);
    Press(Key::Escape);
    const Ref<GameObject> legend = GameObject::Find("controls/Legend");
    for (const Language language :
         {Language::English, Language::French, Language::German, Language::Russian, Language::Korean}) {
        // The setting and the text store each keep a language, and both are set. The labels have
        // to be filled after that, or they would still hold the words of the previous pass.
        Stored().SetLanguage(NameOf(language));
        LocalizedTextStore::SetLanguage(language);
        PauseScreen::FillControlLabels(legend);
        int rows = 0;
        for (const char* device : {"Keyboard", "Gamepad"}) {
            for (const Ref<GameObject>& row : legend->FindChild(device)->Children()) {
                const Ref<Text> text = row->GetComponent<Text>();
                // Children without a text, such as the picture, are not rows to read.
                if (!text) continue;
                ++rows;
                SCOPED_TRACE(fmt::format("{} {}/{}", NameOf(language), device, row->Name()));
                EXPECT_NE(TextLabel(row).GetText(), "");
                EXPECT_EQ(text->LineCount(), 1);
                // Checked besides the line count, because a long word with no place to break could
                // stay on one line and still run past the column.
                EXPECT_LE(text->LocalBounds().width, text->WrapWidth());
            }
        }
        // Two devices with nine rows each make 18, so a legend that lost a row fails instead of
        // merely being checked less.
        EXPECT_EQ(rows, 18) << "nine controls for each device, the hints key among them";
    }
}

TEST_F(OptionPagesTest, TheChatFormIsStoredOnlyWhenSavedButItsTimersAtOnce) {
    const auto part = [](std::string_view path) { return GameObject::Find(fmt::format("chat_options/{}", path)); };
    const auto click = [&](std::string_view path) {
        // Clicks the middle of the control's collider, so a control reacts only if it really can
        // be hit there.
        Click(part(path)->GetComponent<BoxCollider>()->Bounds().Centre());
    };
    const auto type = [this](std::string_view text) {
        Input::Push(TextEvent{std::string(text)});
        Step();
    };
    OpenFromHub(Chat);
    // The values before any change, as the test compares with whatever the defaults are.
    const bool enabled = Stored().GetChatEnabled();
    const std::string voteTime = Stored().FormatPairA();
    click("Form/chat_form/List/Items/ChatEnabled");
    click("Form/chat_form/List/Items/Name");
    type("quiet");
    click("Timing/chat_timing/List/Items/Item0/Panel/Entries/Entry1");
    // The first answer cancels and the second, used further down, saves. Cancelling must drop the
    // toggle and the name while the changed timer stays.
    click("Answers/two_answers/List/Items/Item0");
    EXPECT_EQ(Stored().GetChatEnabled(), enabled);
    EXPECT_EQ(Stored().GetChatText2(), "");
    EXPECT_NE(Stored().FormatPairA(), voteTime) << "the timers do not wait for the form";
    ASSERT_EQ(PageName(), "options");

    Press(Key::Return);
    EXPECT_EQ(part("Form/chat_form/List/Items/ChatEnabled")->GetComponent<Toggle>()->IsOn(), enabled)
        << "what was not saved is forgotten";
    EXPECT_EQ(part("Form/chat_form/List/Items/Name")->GetComponent<TextInput>()->GetText(), "");
    click("Form/chat_form/List/Items/Name");
    // Two text events in a row must join up: "quiet" and "er" are stored as "quieter".
    type("quiet");
    type("er");
    click("Form/chat_form/List/Items/Password");
    type("Secret");
    click("Form/chat_form/List/Items/Announce");
    click("Answers/two_answers/List/Items/Item1");
    EXPECT_EQ(Stored().GetChatText2(), "quieter");
    EXPECT_EQ(Stored().GetChatText1(), "Secret");
    EXPECT_TRUE(Stored().GetChatOption3());
    // The toggle was not touched on this second visit, so the click cancelled earlier must not
    // have come through with the save.
    EXPECT_EQ(Stored().GetChatEnabled(), enabled);
    EXPECT_EQ(PageName(), "options");
}

/// The voting page worked by one device alone: the keys, or a pad.
class VotingPageTest : public OptionPagesTest, public testing::WithParamInterface<std::string_view> {
protected:
    // Ends with a slash, so the name of a control can be put straight after it.
    static constexpr std::string_view kForm = "chat_options/Form/chat_form/List/Items/";

    bool WithPad() const { return GetParam() == "pad"; }
    // A step is given for both devices and the parameter picks one, so the tests below read the
    // same for keys and pad.
    void Use(Key key, PadControl control, int times = 1) {
        for (int i = 0; i < times; ++i) WithPad() ? Press(control) : Press(key);
    }
    void Down(int times = 1) { Use(Key::Down, PadControl::DPadDown, times); }
    void Up() { Use(Key::Up, PadControl::DPadUp); }
    void Right() { Use(Key::Right, PadControl::DPadRight); }
    void Back() { Use(Key::Escape, PadControl::Action2); }
    void Confirm() {
        if (WithPad()) return Press(PadControl::Action1);
        // As a keyboard does, which also types what return stands for.
        Input::Push(KeyEvent{Key::Return, true});
        // The newline comes while the key is still down, so a field opened by this very press
        // meets it too. The field must nevertheless stay open, which AFieldIsTypedInOrPassedBy
        // checks.
        Input::Push(TextEvent{"\n"});
        Input::Push(KeyEvent{Key::Return, false});
        Step(12);
    }

    /// The control that keys and pad have lit, by the name of its object; "unlit look" when it does not look lit.
    static std::string LitOnVotingPage() {
        const Ref<MenuItem> item = Page().GetHighlightedItem();
        if (!item) return "none";
        const Ref<GameObject>& root = item->GetRoot();
        // A form control is lit through a child called Focus, so its parent gives the name, as in
        // "Name". Items of the other lists are named with their page, as in "chat_timing/Item0",
        // because Item0 occurs in both the timers and the answers.
        const std::string name =
            root->Name() == "Focus" ? root->Parent()->Name() : fmt::format("{}/{}", PageName(), root->Name());
        // A highlighted item whose highlight picture is missing or switched off gets a different
        // name, so a comparison by name also checks the look.
        const Ref<GameObject> look = root->FindPath("Looks/Highlight");
        return look && look->ActiveInHierarchy() ? name : name + " (unlit look)";
    }

    template <class Widget>
    static Ref<Widget> FormWidget(std::string_view name) {
        // FormWidget<Toggle>("Offline") fetches the Toggle of
        // chat_options/Form/chat_form/List/Items/Offline, so the voting page has to exist when
        // this is called.
        return GameObject::Find(fmt::format("{}{}", kForm, name))->GetComponent<Widget>();
    }
};

TEST_P(VotingPageTest, EveryControlIsReachedInTurnAndLooksLit) {
    // One walk through three lists: seven form controls, two timers and two answers. The other
    // voting page tests count their Down presses by this order.
    const std::vector<std::string> order = {
        "ChatEnabled",      "Name", "Password",          "Offline",           "Announce",
        "PanelAtTop",       "Link", "chat_timing/Item0", "chat_timing/Item1", "two_answers/Item0",
        "two_answers/Item1"};
    OpenFromHub(Chat);
    EXPECT_EQ(LitOnVotingPage(), "none") << "confirm saves and cancel cancels, as the answers' prompts say";
    // The expected prompts are asked of the manager, so the same checks hold for keys and pad: the
    // first text is the confirm prompt and the second the back prompt.
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    for (const std::string& control : order) {
        Down();
        EXPECT_EQ(LitOnVotingPage(), control);
        // Save no longer shows the confirm key, which now works the lit control: the dialog's own footer names it. A
        // timer is stepped by left and right, and confirm does nothing to it: the footer does not offer it there.
        const LegendInFront legend = LegendInFront::Read();
        if (control.starts_with("chat_timing")) {
            EXPECT_THAT(legend.words, testing::ElementsAre("BACK")) << control;
            EXPECT_THAT(legend.prompts, testing::ElementsAre(prompts.GetText1())) << control;
            continue;
        }
        EXPECT_THAT(legend.words, testing::UnorderedElementsAre("SELECT", "BACK")) << control;
        EXPECT_THAT(legend.prompts, testing::UnorderedElementsAre(prompts.GetText0(), prompts.GetText1())) << control;
    }
    Down();
    EXPECT_EQ(LitOnVotingPage(), order.back()) << "the walk stops at its end";
    // Starts one before the last, which is already lit, and climbs the other ten up to
    // ChatEnabled.
    for (auto control = order.rbegin() + 1; control != order.rend(); ++control) {
        Up();
        EXPECT_EQ(LitOnVotingPage(), *control);
    }
}

TEST_P(VotingPageTest, EachControlIsWorkedAndOnlySaveWritesTheForm) {
    std::string opened;
    // Takes the address down in place of opening it.
    Service<UrlOpener>().open = [&opened](const std::string& address) { opened = address; };
    OpenFromHub(Chat);
    const bool enabled = Stored().GetChatEnabled();
    const bool offline = Stored().GetChatOption2();
    const std::string voteTime = Stored().FormatPairA();

    // Counting from nothing lit, the presses lead to control 1, ChatEnabled, then 4, Offline, then
    // 7, the link, then 8, the first timer, and 10, the answer that cancels.
    Down();
    Confirm();
    EXPECT_NE(FormWidget<Toggle>("ChatEnabled")->IsOn(), enabled);
    Down(3);
    Confirm();
    EXPECT_NE(FormWidget<Toggle>("Offline")->IsOn(), offline);
    Down(3);
    Confirm();
    EXPECT_NE(opened, "") << "the link";
    Down();
    Right();
    EXPECT_NE(Stored().FormatPairA(), voteTime) << "a timer is stored as it is changed";
    Down(2);
    ASSERT_EQ(LitOnVotingPage(), "two_answers/Item0");
    Confirm();
    ASSERT_EQ(PageName(), "options");
    EXPECT_EQ(Stored().GetChatEnabled(), enabled) << "cancelled";
    EXPECT_EQ(Stored().GetChatOption2(), offline);

    // Opened again, it shows what is stored; with nothing lit cancel leaves it, and confirm saves.
    Confirm();
    EXPECT_EQ(FormWidget<Toggle>("ChatEnabled")->IsOn(), enabled);
    Down();
    Confirm();
    // A toggle is lit this time, not an answer, and leaving by back must still throw the change
    // away.
    Back();
    ASSERT_EQ(PageName(), "options");
    EXPECT_EQ(Stored().GetChatEnabled(), enabled);
    Confirm();
    Down();
    Confirm();
    // From control 1 ten steps down is control 11, the answer that saves. Only this visit's toggle
    // may be written; the Offline change was cancelled before.
    Down(10);
    ASSERT_EQ(LitOnVotingPage(), "two_answers/Item1");
    Confirm();
    EXPECT_EQ(PageName(), "options");
    EXPECT_EQ(Stored().GetChatEnabled(), !enabled);
    EXPECT_EQ(Stored().GetChatOption2(), offline);
}

TEST_P(VotingPageTest, AFieldIsTypedInOrPassedBy) {
    OpenFromHub(Chat);
    Down(2);
    ASSERT_EQ(LitOnVotingPage(), "Name");
    // An empty field says what types in it: a click or the keys, or with a pad in hand a keyboard beside it.
    const auto hint = [](std::string_view field) {
        return TextLabel(GameObject::Find(fmt::format("{}{}/Label", kForm, field))).GetText();
    };
    // The hint depends on the device in hand, so the text wanted is looked up by key, in whatever
    // language is set.
    const std::string wanted = LocalizedText::Get(WithPad() ? "chat.type_on_keyboard" : "chat.click_to_type");
    EXPECT_EQ(hint("Name"), wanted);
    EXPECT_EQ(hint("Password"), wanted);
    Confirm();
    const Ref<TextInput> name = FormWidget<TextInput>("Name");
    EXPECT_TRUE(name->IsEditing()) << "ready for a keyboard";
    // The pad run ends inside this branch, since the rest of the test is typing.
    if (WithPad()) {
        // A pad cannot type: A leaves the field as it opened it, B as escape does, staying on the page, and moving on
        // leaves it as a click elsewhere does.
        Confirm();
        EXPECT_FALSE(name->IsEditing());
        EXPECT_EQ(LitOnVotingPage(), "Name");
        Confirm();
        Back();
        EXPECT_FALSE(name->IsEditing());
        EXPECT_EQ(LitOnVotingPage(), "Name") << "still on the voting page";
        Confirm();
        Down();
        EXPECT_EQ(LitOnVotingPage(), "Password");
        EXPECT_FALSE(name->IsEditing());
        return;
    }
    const auto type = [this](std::string_view text) {
        Input::Push(TextEvent{std::string(text)});
        Step(2);
    };
    // Shift is held down around the press and let go after it, so the key arrives as a shifted
    // one.
    const auto shifted = [this](Key key) {
        Input::Push(KeyEvent{Key::LeftShift, true});
        Press(key);
        Input::Push(KeyEvent{Key::LeftShift, false});
        Step(2);
    };
    // The newline closes the field and is not kept: the text stored at the end is "quieter", with
    // nothing between its two parts.
    type("quiet\n");
    EXPECT_FALSE(name->IsEditing()) << "return ends the typing";
    EXPECT_EQ(LitOnVotingPage(), "Name");
    Confirm();
    type("er");
    // While a field is being edited Down must not move the highlight; Tab does, and closes the
    // field as it goes.
    Press(Key::Down);
    EXPECT_EQ(LitOnVotingPage(), "Name") << "the field has the keys";
    Press(Key::Tab);
    EXPECT_FALSE(name->IsEditing());
    EXPECT_EQ(LitOnVotingPage(), "Password") << "tab goes on";
    Confirm();
    type("Secret");
    shifted(Key::Tab);
    EXPECT_EQ(LitOnVotingPage(), "Name") << "and back";
    // From Name, two tabs pass Password and reach Offline.
    Press(Key::Tab, 2);
    EXPECT_EQ(LitOnVotingPage(), "Offline") << "tab walks the page too";
    EXPECT_EQ(Stored().GetChatText2(), "");
    // Offline is control 4, so seven steps down reach control 11, which saves. Up to there nothing
    // typed may have been stored.
    Down(7);
    ASSERT_EQ(LitOnVotingPage(), "two_answers/Item1");
    Confirm();
    EXPECT_EQ(Stored().GetChatText2(), "quieter");
    EXPECT_EQ(Stored().GetChatText1(), "Secret");
}

// WithPad looks for exactly "pad"; any other value added here would be worked with the keys.
INSTANTIATE_TEST_SUITE_P(, VotingPageTest, testing::Values("keys", "pad"),
                         [](const auto& device) { return std::string(device.param); });

TEST_F(OptionPagesTest, TheControlsPageOpensOnItsLitButtonOverAFooterThatReadsInFull) {
    OpenFromHub(Controls);
    ASSERT_EQ(PageName(), "controls");
    EXPECT_EQ(Highlighted(), 0);
    // Being highlighted is not enough: the picture that shows it must be on screen too.
    EXPECT_TRUE(Item(0)->GetRoot()->FindPath("Looks/Highlight")->ActiveInHierarchy());

    // The footer's words, along the bottom, are drawn above the shade over the whole screen.
    const LegendInFront legend = LegendInFront::Read();
    // Without a shade over the screen, the words found would not prove that the footer lies in
    // front of it.
    ASSERT_TRUE(legend.covered);
    EXPECT_THAT(legend.words, testing::UnorderedElementsAre("SELECT", "BACK"));

    Press(Key::Return);
    EXPECT_EQ(PageName(), "options") << "the footer's confirm presses the lit button, which goes back";
    // The hub still has its controls row lit, so Return opens the page once more and escape is
    // tried as the other way back.
    Press(Key::Return);
    Press(Key::Escape);
    EXPECT_EQ(PageName(), "options");
}

TEST_F(OptionPagesTest, TheGalleryTheLanguagesAndTheAboutPageReadTheirOwnFooterInFrontOfTheDevice) {
    OpenFromHub(Settings);
    Press(Key::Escape);
    // The rows have to stay in ascending order, because the loop presses only Down: 2 presses to
    // Extras, 1 more to Languages, 2 more to About.
    for (const auto& [row, opens] : {std::pair{Extras, "extras"}, {Languages, "language"}, {About, "about"}}) {
        SCOPED_TRACE(opens);
        Press(Key::Down, row - Highlighted());
        Press(Key::Return);
        ASSERT_EQ(PageName(), opens);
        // The hub's footer, and the main menu's, lie under the page's shade.
        LegendInFront legend = LegendInFront::Read();
        ASSERT_TRUE(legend.covered);
        EXPECT_THAT(legend.words, testing::UnorderedElementsAre("SELECT", "BACK"));
        EXPECT_THAT(legend.prompts, testing::UnorderedElementsAre("KeyConfirm", "KeyBack"));
        // A pad plugged in while the page is open.
        Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
        Step(20);
        legend = LegendInFront::Read();
        EXPECT_THAT(legend.prompts, testing::UnorderedElementsAre("PadConfirm", "PadBack"));
        Press(PadControl::Action2);
        ASSERT_EQ(PageName(), "options") << "back, as the footer says";
        // Unplugged again, so the next page opens with the key prompts that the pass checks first.
        Input::Push(PadPlugEvent{.attached = false});
        Step(20);
    }
}

class TouchOptionPagesTest : public OptionPagesTest {
protected:
    // Set in the constructor, so the edition is in place before a test body starts the game.
    TouchOptionPagesTest() { options.edition = Edition::Touch; }

    // The map's back button leads straight to the touch hub, with no main menu to pass as on the
    // desktop.
    void OpenFromTouchHub(int row) {
        StartAtMap(2);
        Tap(Vec2(GameObject::Find("BackButton")->Position()));
        Tap(Item(row));
    }

    // On a volume row "Entry0" is the arrow that lowers and "Entry1" the one that raises.
    void TapArrow(int row, std::string_view entry) {
        Tap(Vec2(Item(row)->GetRoot()->FindPath("Panel/Entries")->FindChild(entry)->Position()));
    }
};

TEST_F(TouchOptionPagesTest, SoundOptionsSurviveARelaunchAndCancelFirstClosesTheOpenList) {
    OpenFromTouchHub(0);
    const bool alternate = AudioManager::Instance().GetAlternateMusic();
    TapArrow(1, "Entry0");
    TapArrow(3, "Entry1");
    // Picks the arrow that leads to the other value, whichever one was set, so the check after the
    // relaunch sees a real change.
    TapArrow(4, alternate ? "Entry1" : "Entry0");
    // Left of the middle, on the row and clear of its arrows, which opens the row's list.
    Tap(CentreOf(Item(0)) - Vec2(100, 0));
    // Moves the pointer into the corner, off the rows, before keys take over.
    Hover({5, 5});
    // The first escape closes just the list and leaves the page open; the second leaves the page.
    Press(Key::Escape);
    EXPECT_EQ(PageName(), "touch_sound");
    Press(Key::Escape);
    EXPECT_EQ(PageName(), "touch_options");

    Restart();
    EXPECT_EQ(Stored().GetEffectsVolume(), 90);
    EXPECT_FALSE(MenuSceneStarter::MobileConfig()->GetComponent<SettingsStore>()->IsEnabled());
    EXPECT_NE(AudioManager::Instance().GetAlternateMusic(), alternate);
}

TEST_F(TouchOptionPagesTest, TheMusicArrowsGoRoundWhileTheOtherVolumesStopAtTheEnds) {
    // All three start at the top, where one more step up tells the rows apart: the music goes
    // round to 0 and the other two stay at 100.
    for (const auto set :
         {&GameSettings::SetMusicVolume, &GameSettings::SetEffectsVolume, &GameSettings::SetThirdVolume})
        (Stored().*set)("100");
    OpenFromTouchHub(0);
    for (const int row : {0, 1, 2}) TapArrow(row, "Entry1");
    EXPECT_EQ(Stored().GetMusicVolume(), 0);
    EXPECT_EQ(Stored().GetEffectsVolume(), 100);
    EXPECT_EQ(Stored().GetThirdVolume(), 100);
}

TEST_F(TouchOptionPagesTest, EachShowWritesTheStoredVolumesIntoTheRows) {
    OpenFromTouchHub(0);
    // The page has been shown once and left. The values are changed while it is closed, so rows
    // still holding the texts of the first visit would fail.
    Press(Key::Escape);
    ASSERT_EQ(PageName(), "touch_options");
    Stored().SetMusicVolume("30");
    Stored().SetThirdVolume("20");
    Tap(Item(0));
    ASSERT_EQ(PageName(), "touch_sound");
    const auto shown = [this](int row) { return LabelPair(Item(row)->GetRoot()->FindChild("Panel")).text.GetText(); };
    EXPECT_EQ(shown(0), "30");
    EXPECT_EQ(shown(2), "20");
}

TEST_F(TouchOptionPagesTest, LeavingWithAListOpenLeavesTheKeysToTheHub) {
    OpenFromTouchHub(0);
    // Opens the list on the music row and then leaves by the back item without closing it.
    Tap(CentreOf(Item(0)) - Vec2(100, 0));
    Tap(Item(5));
    Step(30);
    ASSERT_EQ(PageName(), "touch_options");
    const float music = Stored().GetMusicVolume();
    // A list left listening would take this key and change the music, although the hub is in
    // front.
    Press(Key::Right);
    EXPECT_EQ(Stored().GetMusicVolume(), music);
}

TEST_F(TouchOptionPagesTest, TheMicrophoneRowIsOutOfReachWithoutARecordButton) {
    OpenFromTouchHub(4);
    EXPECT_EQ(TextLabel(Page().GetRoot()->FindPath("Title/Text")).GetText(), "RECORDING");
    // Switches recording off while its row can still be reached.
    Tap(CentreOf(Item(1)) - Vec2(100, 0));
    EXPECT_FALSE(OptionPrefs::GetRecordingEnabled());
    // Hides the record button, and the recording row must go with it.
    Tap(CentreOf(Item(0)) - Vec2(100, 0));
    EXPECT_FALSE(OptionPrefs::GetTouchItemVisible());
    EXPECT_FALSE(Item(1)->GetRoot()->ActiveSelf());

    Hover({5, 5});
    // Down must pass over the hidden row and land on the way back. Were the row still in the walk,
    // Return would switch recording on again and the page would stay open.
    Press(Key::Down);
    Press(Key::Return);
    EXPECT_EQ(PageName(), "touch_options");
    EXPECT_FALSE(OptionPrefs::GetRecordingEnabled());
}

TEST_F(TouchOptionPagesTest, TheControlsLegendIsTheStoredSchemes) {
    StartAtMap(2);
    // Here both touch schemes have a legend of their own, and an unknown value falls back to
    // TapToMove, not to a keyboard.
    const std::pair<ControlScheme, std::string_view> cases[] = {{ControlScheme::Gamepad, "Gamepad"},
                                                                {ControlScheme::TapToMove, "TapToMove"},
                                                                {ControlScheme::VirtualStick, "VirtualStick"},
                                                                {kUnknownScheme, "TapToMove"}};
    for (const auto& [scheme, part] : cases) {
        EXPECT_THAT(LegendShownFor(scheme, ExpectTheLegendReadsRight), testing::ElementsAre(part))
            << static_cast<int>(scheme);
    }
    // Shown once more with the pad, because the loop ended on the unknown scheme. PadStrike is
    // checked as well, to show that it is the hints row alone that is off.
    LegendShownFor(ControlScheme::Gamepad);
    EXPECT_FALSE(LegendRow("Gamepad/PadHints")->ActiveSelf()) << "the touch edition gives the hints key nothing to do";
    EXPECT_TRUE(LegendRow("Gamepad/PadStrike")->ActiveSelf());
}

TEST_F(TouchOptionPagesTest, TheLitControlsRowKeepsItsNameValueAndArrowsClearOfItsPointers) {
    for (const Language language : EnumValues<Language>()) {
        SCOPED_TRACE(NameOf(language));
        Relaunch();
        // Loaded before the change and saved after it, so the game started next reads the new
        // language along with the other settings.
        Stored().Load();
        Stored().SetLanguage(NameOf(language));
        Stored().Save();
        StartAtMap(2);
        ASSERT_EQ(LocalizedTextStore::GetLanguage(), language);
        Tap(Vec2(GameObject::Find("BackButton")->Position()));
        // Stops as soon as row 1 is lit, whatever was lit to begin with; three presses are the
        // limit.
        for (int presses = 0; Highlighted() != 1 && presses < 3; ++presses) Press(PadControl::DPadDown);
        const Ref<GameObject> row = Item(1)->GetRoot();
        const Ref<Sprite> pointers = row->FindPath("Looks/Highlight/Pointers")->GetComponent<Sprite>();
        // With the pointers hidden there would be nothing to overlap, and the test would prove
        // nothing.
        ASSERT_TRUE(pointers->Object().ActiveInHierarchy());

        SceneComposer composer;
        const DrawList& list = composer.Compose();
        // Each end of the stretched strip holds one pointer; its middle is empty.
        std::vector<Rect> ends, shown;
        for (std::size_t quad = 0; quad < list.Quads().size(); ++quad) {
            // Quads and owners run side by side: the owner at an index is the drawable that the
            // quad at that index belongs to.
            const Drawable* owner = list.Owners()[quad];
            const auto& corners = list.Quads()[quad].corners;
            // Corners 0 and 2 lie across from each other, so they span the quad's box.
            const Rect box = Rect::Between(corners[0], corners[2]);
            if (owner == pointers.Get()) {
                // Of the strip's pieces the narrow ones are the ends; the wide middle is left out,
                // as it lies behind the texts and would overlap them.
                if (box.width < 30) ends.push_back(box);
            } else if (owner && (owner->Object().Name() == "Text" || owner->Object().Name() == "Idle") &&
                       owner->Object().IsInside(*row)) {
                shown.push_back(box);
            }
        }
        // Exact counts guard the loop below, which would pass with empty lists.
        ASSERT_EQ(ends.size(), 2);
        // The name, the value and both arrows.
        ASSERT_GE(shown.size(), 4);
        for (const Rect& end : ends) {
            for (const Rect& box : shown) {
                EXPECT_FALSE(end.Overlaps(box)) << "a pointer at " << end.x << " touches what lies at " << box.x;
            }
        }
    }
}

TEST_F(TouchOptionPagesTest, ThereAreTwoMoreLanguages) {
    OpenFromTouchHub(2);
    // Korean is the tenth entry of the touch list. The default item of the question that follows
    // is the yes.
    Tap(Item(9));
    Tap(Page().GetDefaultItem());
    AwaitScreen(ScreenType::LevelSelect);
    EXPECT_EQ(Stored().GetLanguage(), "Korean");
}

}  // namespace
