#include <fmt/core.h>
#include <fmt/ranges.h>

#include <functional>

#include "platform/input/input.h"
#include "platform/render/scene_composer.h"
#include "support/menu_test.h"
#include "support/prompt_check.h"
#include "ui/framework/key_reader.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/widgets/sprite_widget.h"

namespace {

using testing::HasSubstr;

/// Stands in for a screen that reads its own keys: each input presses the object at its path, and the keys reach
/// what lies under the paths they are given.
class OwnKeys final : public Tracked, public KeyReader {
public:
    Ref<GameObject> root;
    std::string_view confirm;
    std::string_view cancel;
    std::vector<std::string_view> reaches;

    Ref<GameObject> WouldPress(MenuPress press) const override {
        const std::string_view path = press == MenuPress::Confirm ? confirm : press == MenuPress::Cancel ? cancel : "";
        return path.empty() ? nullptr : root->FindPath(path);
    }
    bool Reaches(const GameObject& object) const override {
        return std::ranges::any_of(reaches, [&](std::string_view path) {
            const Ref<GameObject> reached = root->FindPath(path);
            return reached && object.IsInside(*reached);
        });
    }
};

/// One row, drawn below the answers, that the keys may walk on to from them.
class RowPage final : public MenuPage {
public:
    RowPage() : MenuPage("more_answers") {}

private:
    void BuildItems() override { AddItem(menu_texts::kContinue, item_styles::kStandard, nullptr); }
};

constexpr std::string_view kRowPrefab = R"(
children:
  List:
    children:
      Items:
        children:
          Item0: {at: [320, 110], extends: ui/item}
)";

/// Two answers that carry the keys that press them, a row below them, and a legend along the bottom, over a shade
/// that hides the title behind.
class AnswersPage final : public MenuPage {
public:
    AnswersPage() : MenuPage("answers") {}

    bool listRow = true;
    /// The answers leave the page; the row below them has nothing to do unless asked.
    bool rowActs = false;
    int answered = 0;
    OwnKeys ownKeys;
    std::unique_ptr<RowPage> below;

    using MenuPage::HighlightItem;

private:
    void BuildItems() override {
        const Callback answer{this, [this] { ++answered; }};
        SetBackItem(AddItem(menu_texts::kCancel, item_styles::kPrompt, answer));
        SetDefaultItem(AddItem(menu_texts::kQuit, item_styles::kPrompt, answer));
        const Callback row = rowActs ? answer : nullptr;
        if (listRow) {
            AddItem(menu_texts::kOptions, item_styles::kStandard, row);
        } else {
            AddLooseItem(menu_texts::kOptions, item_styles::kStandard, row);
        }
    }
    void OnShown() override {
        RefreshPromptIcons();
        SetFooterIcons();
        Focus();
    }
};

constexpr std::string_view kAnswersPrefab = R"(
children:
  Shade: {extends: ui/shade}
  List:
    children:
      Footer: {extends: ui/footer}
      Items:
        children:
          Item0: {at: [250, 200], extends: ui/prompt_item}
          Item1: {at: [390, 200], extends: ui/prompt_item}
          Item2: {at: [320, 150], extends: ui/item}
)";

void Nothing(AnswersPage& /*page*/) {}

void LightTheFirstAnswer(AnswersPage& page) {
    page.HighlightItem(0);
}

/// As a page would that left its key on an answer that the key no longer presses.
void KeepTheConfirmKey(AnswersPage& page) {
    page.GetDefaultItem()->SetIconOut(false);
}

/// The device that a player takes up once the page is open, with a touch that the menus do not answer.
enum class TakeUp { Nothing, Pad, Keys };

struct Moment {
    std::string_view name;
    /// What is done to the page, once it is open.
    std::function<void(AnswersPage&)> set;
    PromptCheck::Rules rules;
    /// Each fault that must be reported, by a part of its line; none other may be.
    std::vector<std::string_view> faults;
    bool listRow = true;
    /// Spawned on the page once it is open.
    std::string_view spawn;
    /// Done once the page has had a frame to answer what was set.
    std::function<void(AnswersPage&)> after = Nothing;
    bool rowActs = false;
    TakeUp takeUp = TakeUp::Nothing;
};

void PrintTo(const Moment& moment, std::ostream* out) {
    *out << moment.name;
}

void HideAnswerKeys(AnswersPage& page) {
    for (const Ref<MenuItem>& item : {page.GetBackItem(), page.GetDefaultItem()})
        item->GetRoot()->FindChild(menu_names::kIcon)->SetActive(false);
}

/// Shows the row below the answers, which the keys walk on to from them when `joined`; the keys stay on the answers
/// unless `focusBelow`.
std::function<void(AnswersPage&)> RowBelow(bool joined, bool focusBelow = false) {
    return [=](AnswersPage& page) {
        page.below = std::make_unique<RowPage>();
        page.below->Build(8);
        page.below->ShowNow();
        if (joined) page.LeadOnTo(*page.below);
        if (focusBelow) page.below->Focus();
    };
}

// A check box of a form, and a box inside it.
constexpr std::string_view kControl =
    "{name: Control, at: [200, 100, -1], Toggle: {}, BoxCollider: {size: [12, 12]}, children: {Box: {}}}";

/// Puts the third row, as the control's lit frame, in the object at that path.
void FrameTheControl(AnswersPage& page, std::string_view path) {
    page.GetItems()[2]->GetRoot()->SetParent(page.GetRoot()->FindPath(path));
}

constexpr std::string_view kCancelAnswer = "List/Items/Item0";
constexpr std::string_view kQuitAnswer = "List/Items/Item1";

/// Takes the page out of focus and has its keys read as a screen of its own would: confirm and cancel press what is
/// at those paths, and the keys reach what lies under `reaches`.
std::function<void(AnswersPage&)> ReadOwnKeys(std::string_view confirm, std::string_view cancel,
                                              std::vector<std::string_view> reaches = {}, bool legendOnly = false) {
    return [=](AnswersPage& page) {
        if (legendOnly) HideAnswerKeys(page);
        MenuInputFocus& focus = MenuInputFocus::Instance();
        focus.SetTarget(nullptr);
        page.ownKeys.root = page.GetRoot();
        page.ownKeys.confirm = confirm;
        page.ownKeys.cancel = cancel;
        page.ownKeys.reaches = reaches;
        focus.SetKeyReader(page.ownKeys);
    };
}

/// Prompts tell the truth.
const std::vector<Moment> kPrompts = {
    {"nothing lit: confirm presses the answer that shows its key", Nothing, {}, {}},
    {"the first answer lit while the other shows the confirm key",
     LightTheFirstAnswer,
     {},
     {R"(Item1/Icon shows KeyConfirm on Menus/answers/List/Items/Item1 ("QUIT"), but confirm presses )"
      R"(Menus/answers/List/Items/Item0 ("CANCEL"))"},
     true,
     {},
     KeepTheConfirmKey},
    {"the first answer lit, and the other's confirm key gone out", LightTheFirstAnswer, {}, {}},
    {"a pad's buttons, nothing lit", Nothing, {.padInUse = true}, {}},
    {"a pad's buttons, the first answer lit",
     LightTheFirstAnswer,
     {.padInUse = true},
     {"Item1/Icon shows PadConfirm"},
     true,
     {},
     KeepTheConfirmKey},
    // The legend's confirm row promises a press; with neither a lit item nor a default one, it is empty.
    {"a legend whose keys reach no page",
     [](AnswersPage& page) {
         HideAnswerKeys(page);
         MenuInputFocus::Instance().SetTarget(nullptr);
     },
     {},
     {"Footer/Confirm/Icon shows KeyConfirm in a legend, but confirm does nothing with no page in focus",
      "Footer/Back/Icon shows KeyBack in a legend, but cancel does nothing with no page in focus"}},
    // A screen that reads its own keys says what they press.
    {"own keys that press what the answers show", ReadOwnKeys(kQuitAnswer, kCancelAnswer), {}, {}},
    {"an own confirm key that presses the other answer",
     ReadOwnKeys(kCancelAnswer, kCancelAnswer),
     {},
     {R"(Item1/Icon shows KeyConfirm on Menus/answers/List/Items/Item1 ("QUIT"), but confirm presses )"
      "Menus/answers/List/Items/Item0 on the screen that reads its own keys"}},
    {"a legend of own keys that both act", ReadOwnKeys(kQuitAnswer, kCancelAnswer, {}, true), {}, {}},
    {"a legend of an own confirm key that does nothing",
     ReadOwnKeys({}, kCancelAnswer, {}, true),
     {},
     {"Footer/Confirm/Icon shows KeyConfirm in a legend, but confirm does nothing on the screen that reads its own "
      "keys"}},
};

/// Everything is in reach, and what is lit looks lit.
const std::vector<Moment> kReach = {
    {"every row listed, lit and in front", [](AnswersPage& page) { page.HighlightItem(2); }, {}, {}},
    {"a row that navigation passes by",
     Nothing,
     {},
     {R"(Item2 ("OPTIONS") answers a click, but the keys cannot reach it)"},
     false},
    {"a row that navigation passes by, with a pad",
     Nothing,
     {.padInUse = true},
     {R"(Item2 ("OPTIONS") answers a click, but a pad cannot reach it)"},
     false},
    // A touch screen has no keys to reach it with; once a pad is taken up there, it must reach what a finger does.
    {"a row that navigation passes by, on a touch screen", Nothing, {.edition = Edition::Touch}, {}, false},
    {"a row that navigation passes by, on a touch screen with a pad",
     Nothing,
     {.edition = Edition::Touch, .padInUse = true},
     {R"(Item2 ("OPTIONS") answers a click, but a pad cannot reach it)"},
     false},
    {"every row listed, on a touch screen with a pad",
     [](AnswersPage& page) { page.HighlightItem(2); },
     {.edition = Edition::Touch, .padInUse = true},
     {}},
    {"a check box beside the answers",
     Nothing,
     {},
     {"Menus/answers/Box answers a click, but the keys cannot reach it"},
     true,
     "{name: Box, at: [320, 100, -1], Toggle: {}, BoxCollider: {size: [12, 12]}, Sprite: {sprite: ui/solid, size: "
     "[12, 12]}}"},
    {"a check box beneath the shade, which takes the click",
     Nothing,
     {},
     {},
     true,
     "{name: Box, at: [320, 100, 2], Toggle: {}, BoxCollider: {size: [12, 12]}}"},
    {"a lit row under a shade",
     [](AnswersPage& page) { page.HighlightItem(2); },
     {},
     {R"(Item2 ("OPTIONS") is lit, but its lit look is under Menus/answers/Dim)"},
     true,
     "{name: Dim, at: [320, 150, -2], Sprite: {sprite: ui/solid, size: [240, 40], color: \"#00000060\"}}"},
    {"a lit row whose lit look is hidden",
     [](AnswersPage& page) {
         page.HighlightItem(2);
         page.GetItems()[2]
             ->GetRoot()
             ->FindPath(fmt::format("{}/{}", menu_names::kLooks, menu_names::kHighlightLook))
             ->SetActive(false);
     },
     {},
     {R"(Item2 ("OPTIONS") is lit, but its lit look is not shown)"}},
    // With no key of its own on the answers, the legend behind the page's shade is the one read.
    {"the only legend, behind a shade",
     [](AnswersPage& page) {
         HideAnswerKeys(page);
         page.GetRoot()->FindPath("List/Footer")->SetLocalPosition({0, 0, 1});
     },
     {},
     {"Footer/Confirm/Icon, a legend, is dimmed under a cover of the whole screen",
      "Footer/Back/Icon, a legend, is dimmed under a cover of the whole screen"}},
    // A control of a form is lit by a frame inside it, which is the item that the keys walk.
    {"a control whose lit frame is a row that the keys walk",
     Nothing,
     {},
     {},
     true,
     kControl,
     [](AnswersPage& page) { FrameTheControl(page, "Control"); }},
    {"a control around a box around a row that the keys walk",
     Nothing,
     {},
     {"Menus/answers/Control answers a click, but the keys cannot reach it"},
     true,
     kControl,
     [](AnswersPage& page) { FrameTheControl(page, "Control/Box"); }},
    // Pages drawn one below the other may be walked as one list.
    {"a row on a page that the keys walk on to", RowBelow(true), {}, {}},
    {"the answers, with the keys on the page that they walk on to", RowBelow(true, true), {}, {}},
    {"a row on a page of its own, below the answers",
     RowBelow(false),
     {},
     {R"(Menus/more_answers/List/Items/Item0 ("CONTINUE") answers a click, but the keys cannot reach it)"}},
    {"the answers, with the keys on a page of its own below them",
     RowBelow(false, true),
     {},
     {R"(Item0 ("CANCEL") answers a click, but the keys cannot reach it)",
      R"(Item1 ("QUIT") answers a click, but the keys cannot reach it)",
      R"(Item2 ("OPTIONS") answers a click, but the keys cannot reach it)"}},
    {"every row reached by own keys", ReadOwnKeys(kQuitAnswer, kCancelAnswer, {"List/Items"}), {}, {}},
    {"a row that own keys do not reach",
     ReadOwnKeys(kQuitAnswer, kCancelAnswer),
     {},
     {R"(Item2 ("OPTIONS") answers a click, but the keys cannot reach it)"}},
    {"a row that own keys do not reach, with a pad",
     ReadOwnKeys(kQuitAnswer, kCancelAnswer),
     {.padInUse = true},
     {R"(Item2 ("OPTIONS") answers a click, but a pad cannot reach it)"}},
    {"a legend behind a shade, with the keys on the answers in front",
     [](AnswersPage& page) {
         page.GetRoot()->FindPath("List/Footer")->SetLocalPosition({0, 0, 1});
     },
     {},
     {}},
};

void LightTheRow(AnswersPage& page) {
    page.HighlightItem(2);
}

/// As a legend would that kept offering confirm whatever it pressed.
void KeepTheLegendsConfirm(AnswersPage& page) {
    page.GetRoot()->FindPath("List/Footer/Confirm")->SetActive(true);
}

/// As a page would that kept the prompts of the device it was opened with.
std::function<void(AnswersPage&)> KeepGlyph(std::string_view path, std::string_view glyph) {
    return [=](AnswersPage& page) { SpriteWidget(page.GetRoot()->FindPath(path)).SetSprite(glyph); };
}

/// A press does something.
const std::vector<Moment> kPresses = {
    {"nothing lit: each answer's key presses an answer that leaves", Nothing, {}, {}},
    {"a row lit that has something to do", LightTheRow, {}, {}, true, {}, Nothing, true},
    // Confirm on a row that left and right step has nothing to do: the legend puts its confirm out.
    {"a row lit that has nothing to do", LightTheRow, {}, {}},
    {"a row lit that has nothing to do, with the legend offering confirm",
     LightTheRow,
     {},
     {R"(Footer/Confirm/Icon shows KeyConfirm in a legend, but confirm presses Menus/answers/List/Items/Item2 )"
      R"(("OPTIONS"), which changes nothing)"},
     true,
     {},
     KeepTheLegendsConfirm},
    {"a row lit that has nothing to do, with a pad and the legend offering confirm",
     LightTheRow,
     {.padInUse = true},
     {"Footer/Confirm/Icon shows PadConfirm in a legend, but confirm presses"},
     true,
     {},
     KeepTheLegendsConfirm},
};

/// Every key and button is the device's in use.
const std::vector<Moment> kDevices = {
    {"the keys in use", Nothing, {}, {}},
    {"a pad in use from the start", Nothing, {.padInUse = true}, {}},
    {"a pad taken up once the page is open", Nothing, {.padInUse = true}, {}, true, {}, Nothing, false, TakeUp::Pad},
    {"a pad taken up, and the legend keeps the keys",
     Nothing,
     {.padInUse = true},
     {"Footer/Confirm/Icon shows KeyConfirm while a pad is in use"},
     true,
     {},
     KeepGlyph("List/Footer/Confirm/Icon", "KeyConfirm"),
     false,
     TakeUp::Pad},
    {"the keys taken up again after a pad", Nothing, {}, {}, true, {}, Nothing, false, TakeUp::Keys},
    {"the keys taken up again, and an answer keeps the pad's button",
     Nothing,
     {},
     {"Item0/Icon shows PadBack while the keys are in use"},
     true,
     {},
     KeepGlyph("List/Items/Item0/Icon", "PadBack"),
     false,
     TakeUp::Keys},
    // A touch screen shows its buttons by other rules.
    {"a pad's buttons on a touch screen with the keys in use",
     Nothing,
     {.edition = Edition::Touch},
     {},
     true,
     {},
     KeepGlyph("List/Items/Item0/Icon", "PadBack")},
};

// A lesson card: what to do, and beside it the slot for the glyph of the press that does it.
constexpr std::string_view kCard =
    "{name: Card, at: [320, 60, -1], children: {Words: {Text: {text: STRIKE, size: 10}}, Slot: {at: [-40, 0], "
    "SpriteAnimator: {library: glyphs, clip: PadStrike}}}}";
constexpr std::string_view kFingerPrompt = "{name: Prompt, at: [320, 60, -1], Text: {text: TAP TO GO ON, size: 10}}";

void EmptyTheSlot(AnswersPage& page) {
    page.GetRoot()->FindPath("Card/Slot")->SetActive(false);
}

const PromptCheck::Rules kTouchWithPad{.edition = Edition::Touch, .padInUse = true, .fingerTexts = {"TAP TO GO ON"}};

/// On a touch screen with a pad in use, the pad's glyphs are shown and no prompt speaks of a finger.
const std::vector<Moment> kPadOnTouch = {
    {"a lesson card with its glyph", Nothing, kTouchWithPad, {}, true, kCard},
    {"a lesson card with an empty slot",
     Nothing,
     kTouchWithPad,
     {"Menus/answers/Card/Slot is a glyph's slot left empty beside the words of Menus/answers/Card"},
     true,
     kCard,
     EmptyTheSlot},
    {"a lesson card hidden whole",
     Nothing,
     kTouchWithPad,
     {},
     true,
     kCard,
     [](AnswersPage& page) { page.GetRoot()->FindChild("Card")->SetActive(false); }},
    {"a prompt to tap, with a pad in use",
     Nothing,
     kTouchWithPad,
     {R"("TAP TO GO ON" (Menus/answers/Prompt) tells the player to use a finger, but a pad is in use)"},
     true,
     kFingerPrompt},
    {"a prompt to tap, with no pad in use",
     Nothing,
     {.edition = Edition::Touch, .fingerTexts = {"TAP TO GO ON"}},
     {},
     true,
     kFingerPrompt},
};

class PromptCheckTest : public MenuTest, public testing::WithParamInterface<Moment> {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        StartWithProgress(1);
        SetContent("prefabs/pages/answers", kAnswersPrefab);
        SetContent("prefabs/pages/more_answers", kRowPrefab);
    }
    void TearDown() override {
        answers.clear();
        MenuTest::TearDown();
    }

    std::vector<std::string> Look(const std::function<std::vector<std::string>(PromptCheck&, const DrawList&)>& rule) {
        const Moment& moment = GetParam();
        const bool padFirst = moment.rules.padInUse != (moment.takeUp == TakeUp::Pad);
        if (padFirst || moment.takeUp == TakeUp::Keys) Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
        Step(20);
        AnswersPage& page = *answers.emplace_back(std::make_unique<AnswersPage>());
        page.listRow = moment.listRow;
        page.rowActs = moment.rowActs;
        page.Build(10);
        page.ShowAnimated();
        Step(30);
        if (moment.takeUp == TakeUp::Pad) {
            Input::Push(PadEvent{PadControl::LeftStickUp, 0.3F});
            Input::Push(PadEvent{PadControl::LeftStickUp, 0});
        } else if (moment.takeUp == TakeUp::Keys) {
            Input::PushKeyPress(Key::LeftShift);
        }
        if (moment.takeUp != TakeUp::Nothing) {
            Step(30);
            EXPECT_EQ(MenuInputFocus::IsPadActive(), moment.rules.padInUse) << "the device taken up is in use";
        }
        moment.set(page);
        if (!moment.spawn.empty()) Spawn(moment.spawn, page.GetRoot());
        Step();
        moment.after(page);
        SceneComposer composer;
        PromptCheck check;
        return rule(check, composer.Compose());
    }

    void Expect(const std::vector<std::string>& faults) {
        std::vector<testing::Matcher<std::string>> expected;
        for (const std::string_view fault : GetParam().faults) expected.push_back(HasSubstr(std::string(fault)));
        EXPECT_THAT(faults, testing::UnorderedElementsAreArray(expected))
            << GetParam().name << ":\n  " << fmt::format("{}", fmt::join(faults, "\n  "));
    }

    std::vector<std::unique_ptr<AnswersPage>> answers;
};

class PromptsTest : public PromptCheckTest {};
class ReachTest : public PromptCheckTest {};
class PressesTest : public PromptCheckTest {};
class DevicesTest : public PromptCheckTest {};
class PadOnTouchTest : public PromptCheckTest {};

TEST_P(PromptsTest, TellTheTruth) {
    Expect(Look([](PromptCheck& check, const DrawList& frame) { return check.Prompts(frame); }));
}

TEST_P(ReachTest, EverythingIsInReach) {
    const PromptCheck::Rules rules = GetParam().rules;
    Expect(Look([&](PromptCheck& check, const DrawList& frame) { return check.Reach(frame, rules); }));
}

TEST_P(PressesTest, DoSomething) {
    Expect(Look([](PromptCheck& check, const DrawList& frame) { return check.Presses(frame); }));
}

TEST_P(DevicesTest, AreTheOneInUse) {
    const PromptCheck::Rules rules = GetParam().rules;
    Expect(Look([&](PromptCheck& check, const DrawList& frame) { return check.Devices(frame, rules); }));
}

TEST_P(PadOnTouchTest, ShowsThePadsGlyphsAndNoFinger) {
    const PromptCheck::Rules rules = GetParam().rules;
    Expect(Look([&](PromptCheck& check, const DrawList& frame) { return check.PadOnTouch(frame, rules); }));
}

std::string NameOf(const testing::TestParamInfo<Moment>& info) {
    return CaseName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(, PromptsTest, testing::ValuesIn(kPrompts), NameOf);
INSTANTIATE_TEST_SUITE_P(, ReachTest, testing::ValuesIn(kReach), NameOf);
INSTANTIATE_TEST_SUITE_P(, PressesTest, testing::ValuesIn(kPresses), NameOf);
INSTANTIATE_TEST_SUITE_P(, DevicesTest, testing::ValuesIn(kDevices), NameOf);
INSTANTIATE_TEST_SUITE_P(, PadOnTouchTest, testing::ValuesIn(kPadOnTouch), NameOf);

}  // namespace
