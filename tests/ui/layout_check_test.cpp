#include <deque>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "drive/bots/bot.h"
#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/touch_hud.h"
#include "platform/input/input.h"
#include "platform/render/sprite.h"
#include "platform/widgets/button.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "support/game_test.h"
#include "support/layout_check.h"
#include "support/menu_test.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/speech_bubble.h"

namespace {

using testing::HasSubstr;

struct Frame {
    std::string_view name;
    /// Spawned in this order, so each is drawn above those before it.
    std::vector<std::string_view> objects;
    LayoutCheck::Rules rules;
    /// Each fault that must be reported, by a part of its line; none other may be.
    std::vector<std::string_view> faults;
    /// Screens of the menus, spawned first, under the menus' root.
    std::vector<std::string_view> menus = {};
    /// What changes once all is spawned.
    void (*arrange)() = nullptr;
    /// The object whose sprite is the player's figure, in play.
    std::string_view player = {};
};

void PrintTo(const Frame& frame, std::ostream* out) {
    *out << frame.name;
}

const LayoutCheck::Rules kTouch{.edition = Edition::Touch};

// A size-10 text's letters are 5 units wide, so "READ" centred at x 320 spans 310 to 330, a letter to 5 units.
constexpr std::string_view kRead = "{name: Label, at: [320, 180], Text: {text: READ}}";
// Over the E and the A, and clear of the R and the D.
constexpr std::string_view kSticker = "{name: Sticker, at: [320, 180], Sprite: {sprite: ui/solid, size: [10, 10]}}";
constexpr std::string_view kOffRight = "{name: Far, at: [630, 180], Text: {text: FAR AWAY, anchor: Left}}";
// A button 16 across, which the sticker covers two fifths of.
constexpr std::string_view kButton =
    "{name: Button, at: [325, 180], BoxCollider: {size: [16, 16]}, Button: {}, "
    "children: {Face: {Sprite: {sprite: ui/solid, size: [16, 16]}}}}";
// A button with no way to press it, before something that would take its taps.
constexpr std::string_view kOffButton =
    "{name: Tab, at: [325, 180], BoxCollider: {size: [16, 16], enabled: false}, Button: {}, "
    "children: {Face: {Sprite: {sprite: ui/solid, size: [16, 16]}}}}";
// A control and the frame that lights it, which a tap on the control's middle meets.
constexpr std::string_view kFramedControl =
    "{name: Control, at: [325, 180], BoxCollider: {size: [40, 16]}, Button: {}, children: {Frame: {at: [0, 0, -0.2], "
    "Button: {}, children: {Face: {Sprite: {sprite: ui/outline, size: [44, 20]}}}}}}";
// A frame for a control that is not its own: a tap on its middle reaches the control beside it.
constexpr std::string_view kLooseFrame =
    "{name: Frame, at: [305, 180, -0.2], Button: {}, children: {Face: {Sprite: {sprite: ui/outline, size: [44, 20]}}}}";
constexpr std::string_view kBehind = "{name: Catcher, at: [320, 180, 1], BoxCollider: {size: [100, 100]}}";
// A faint shade over the whole screen, and what a banner brings with it: a tape over the E and the A of the label
// and one over the middle of a stop.
constexpr std::string_view kFaint =
    "{name: Shade, at: [320, 180], Sprite: {sprite: ui/solid, size: [640, 360], color: \"#14121f40\"}}";
constexpr std::string_view kTapes =
    "{name: Tapes, children: {Tape0: {at: [320, 180], Sprite: {sprite: ui/solid, size: [10, 10]}}, "
    "Tape1: {at: [400, 180], Sprite: {sprite: ui/solid, size: [10, 10]}}}}";
constexpr std::string_view kBanner =
    "{name: Banner, children: {Shade: {at: [320, 180], Sprite: {sprite: ui/solid, size: [640, 360], color: "
    "\"#14121f40\"}}, Tape0: {at: [320, 180], Sprite: {sprite: ui/solid, size: [10, 10]}}, "
    "Tape1: {at: [400, 180], Sprite: {sprite: ui/solid, size: [10, 10]}}}}";
constexpr std::string_view kScreen = "{name: Screen, at: [320, 180], Sprite: {sprite: ui/solid, size: [200, 100]}}";
constexpr std::string_view kFarStop = "{name: Stop, at: [400, 180], Sprite: menus/map/stop}";
constexpr std::string_view kWorld = "{name: Camera, at: [320, 180, -10], Camera: {}}";
// Its pointers sit inside its ends: the left one reaches 13 units in, so a caption left-aligned 17 in keeps clear
// and one 13 in meets it.
constexpr std::string_view kLitRow =
    "{name: Row, at: [320, 180], children: {Pointers: {Sprite: {sprite: ui/pointers0, size: [100, 9]}}}}";
// Two speech bubbles 60 across and 14 high from the height given, their lines 25 across: side by side at 280 and
// 360, or with their ends crossed by 10 at 280 and 330, clear of the letters.
constexpr std::string_view kLeftBubble =
    "{name: Left, at: [280, 186], SpeechBubble: {}, children: {Frame: {at: [0, -6], Sprite: {sprite: hud/bubble/frame, "
    "anchor: Bottom, size: [60, 14]}}, Label: {at: [0, -4], Text: {text: HELLO, size: 8, anchor: Bottom}}}}";
/// The frames' own objects are views of their words: those made up here are kept for the run.
std::string_view Kept(std::string words) {
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(words));
}
std::string_view BubbleAt(std::string_view name, Vec2 at, std::string_view line = "THERE") {
    return Kept(
        fmt::format("{{name: {}, at: [{}, {}], SpeechBubble: {{}}, children: {{Frame: {{at: [0, -6], Sprite: "
                    "{{sprite: hud/bubble/frame, anchor: Bottom, size: [60, 14]}}}}, Label: {{at: [0, -4], "
                    "Text: {{text: {}, size: 8, anchor: Bottom}}}}}}}}",
                    name, at.x, at.y + 6, line));
}
// A score rising from the player, with an outline as the game's has: "+40" is 15 across, 10 high.
std::string_view PopupAt(Vec2 at, std::string_view line = "+40") {
    return Kept(
        fmt::format("{{name: Popup, at: [{}, {}], ScorePopup: {{}}, children: {{Score: {{Text: {{text: \"{}\", "
                    "outline: \"#14121f\"}}}}}}}}",
                    at.x, at.y, line));
}
// The player's figure, 16 across and 24 high, from 138 to 162.
constexpr std::string_view kClip = "{name: Clip, at: [320, 150], Sprite: {sprite: ui/solid, size: [16, 24]}}";
// A level seen at twice its size about its middle: its x from 160 to 480 fills the screen.
constexpr std::string_view kZoomed = "{name: Camera, at: [320, 180, -10], Camera: {zoom: 2}}";

const std::vector<Frame> kFrames = {
    {"a text inside the screen", {"{name: Near, at: [560, 180], Text: {text: FAR AWAY, anchor: Left}}"}, {}, {}},
    {"a text off the screen", {kOffRight}, {}, {R"("FAR AWAY" (Far) runs off the screen: right by 30)"}},
    {"a text off the bottom of the screen",
     {"{name: Low, at: [320, 2], Text: {text: LOW}}"},
     {},
     {R"("LOW" (Low) runs off the screen: bottom by 3)"}},
    {"a text inside its panel",
     {"{name: Box, at: [320, 180], children: {Panel: {Sprite: {sprite: ui/solid, size: [60, 20]}}, "
      "Label: {Text: {text: FITS}}}}"},
     {},
     {}},
    {"a text that leaves its panel",
     {"{name: Box, at: [320, 180], children: {Panel: {Sprite: {sprite: ui/solid, size: [40, 20]}}, "
      "Label: {Text: {text: MUCH TOO LONG}}}}"},
     {},
     {R"("MUCH TOO LONG" (Box/Label) leaves its panel Box/Panel: left by 13, right by 13)"}},
    // A panel's border is its outer three units; a size-10 line is 10 high, so one centred 7 below the top edge
    // reaches a unit into it.
    {"wide letters against their panel's border",
     {"{name: Box, at: [320, 180], children: {Panel: {Sprite: {sprite: ui/panel, size: [60, 30]}}, "
      "Label: {at: [0, 8], Text: {text: \"재방문\"}}}}"},
     {},
     {R"("재방문" (Box/Label) touches the border of its panel Box/Panel: top by 1)"}},
    // What a text lies on is what shows beneath it: not a glow that a larger plate is drawn over.
    {"wide letters on a plate drawn over a smaller glow",
     {"{name: Box, at: [320, 180], children: {Glow: {z: 0.05, Sprite: {sprite: ui/panel, size: [60, 30]}}, "
      "Plate: {z: 0.02, Sprite: {sprite: ui/solid, size: [90, 44]}}, Label: {at: [0, 8], Text: {text: \"재방문\"}}}}"},
     {},
     {}},
    {"wide letters on a smaller panel drawn over a plate",
     {"{name: Box, at: [320, 180], children: {Plate: {z: 0.05, Sprite: {sprite: ui/solid, size: [90, 44]}}, "
      "Panel: {z: 0.02, Sprite: {sprite: ui/panel, size: [60, 30]}}, Label: {at: [0, 8], Text: {text: \"재방문\"}}}}"},
     {},
     {R"("재방문" (Box/Label) touches the border of its panel Box/Panel: top by 1)"}},
    {"wide letters clear of their panel's border",
     {"{name: Box, at: [320, 180], children: {Panel: {Sprite: {sprite: ui/panel, size: [60, 30]}}, "
      "Label: {at: [0, 6], Text: {text: \"재방문\"}}}}"},
     {},
     {}},
    // Narrow letters leave room at the top of their cells, so these keep clear of it.
    {"narrow letters whose cells only just reach a panel's border",
     {"{name: Box, at: [320, 180], children: {Panel: {Sprite: {sprite: ui/panel, size: [60, 30]}}, "
      "Label: {at: [0, 8], Text: {text: READ}}}}"},
     {},
     {}},
    // Its paper is flecked: a fleck is neither the paper's colour nor its border.
    {"a text on a flecked panel",
     {"{name: Board, at: [320, 10], children: {Panel: {Sprite: menus/report/clipboard}, "
      "Label: {at: [0, 120], Text: {text: A LINE ACROSS THE PAPER}}}}"},
     {},
     {}},
    {"a sprite beneath a text", {kSticker, kRead}, {}, {}},
    {"a sprite drawn over a text", {kRead, kSticker}, {}, {R"("READ" (Label) is covered by Sticker ("EA"))"}},
    {"a faint sprite over a text",
     {kRead, "{name: Sticker, at: [320, 180], Sprite: {sprite: ui/solid, size: [10, 10], color: \"#ffffff40\"}}"},
     {},
     {}},
    {"a cover over the whole screen",
     {kOffRight, kRead, kSticker,
      "{name: Dim, at: [320, 180], Sprite: {sprite: ui/solid, size: [640, 360], color: \"#00000080\"}}"},
     {},
     {}},
    {"a fade too faint to hide the screen",
     {kOffRight, "{name: Dim, at: [320, 180], Sprite: {sprite: ui/solid, size: [640, 360], color: \"#00000010\"}}"},
     {},
     {"(Far) runs off the screen"}},
    {"a text with its outline and shadow, covered",
     {"{name: Label, at: [320, 180], Text: {text: READ, outline: \"#000000\", shadow: \"#000000\"}}", kSticker},
     {},
     {R"("READ" (Label) is covered by Sticker ("EA"))"}},
    {"a text with a shadow and no outline, covered",
     {"{name: Label, at: [320, 180], Text: {text: READ, shadow: \"#000000\"}}", kSticker},
     {},
     {R"("READ" (Label) is covered by Sticker ("EA"))"}},
    {"a label over a shadow of the same words",
     {"{name: Sign, at: [320, 180], children: {Shadow: {at: [1, -1], Text: {text: READ}}, Label: {Text: {text: "
      "READ}}}}"},
     {},
     {}},
    // Two items of a list, the second's paper drawn over the first's caption.
    {"an item that covers the next one's caption",
     {"{name: Items, at: [320, 180], children: {Item0: {children: {Text: {Text: {text: READ}}}}, "
      "Item1: {children: {Looks: {children: {Normal: {Sprite: {sprite: ui/solid, size: [40, 20]}}}}}}}}"},
     {},
     {R"("READ" (Items/Item0/Text) is covered by Items/Item1/Looks/Normal)"}},
    {"a button beneath a sprite", {kButton, kSticker}, {}, {"Button/Face (a button) is hidden by Sticker"}},
    {"a button above a sprite", {kSticker, kButton}, {}, {}},
    {"a stop on the map beneath a sprite",
     {"{name: Stop, at: [320, 180], Sprite: menus/map/stop}", kSticker},
     {},
     {"Stop (a stop on the route) is hidden by Sticker"}},
    {"a stop on the map beneath a faint sprite",
     {"{name: Stop, at: [320, 180], Sprite: menus/map/stop}",
      "{name: Sticker, at: [320, 180], Sprite: {sprite: ui/solid, size: [10, 10], color: \"#ffffff40\"}}"},
     {},
     {}},
    {"a pointer that meets a caption's first letter",
     {kLitRow, "{name: Caption, at: [283, 180], Text: {text: READ, anchor: Left}}"},
     {},
     {R"("READ" (Caption) is touched by the pointer Row/Pointers ("R"))"}},
    {"a pointer with room beside a caption",
     {kLitRow, "{name: Caption, at: [287, 180], Text: {text: READ, anchor: Left}}"},
     {},
     {}},
    {"a pointer on a value's arrow",
     {kLitRow, "{name: Arrow, at: [362, 180], Sprite: ui/step}"},
     {},
     {"Arrow (a value's arrow) is touched by the pointer Row/Pointers"}},
    {"a pointer beside a value's arrow", {kLitRow, "{name: Arrow, at: [350, 180], Sprite: ui/step}"}, {}, {}},
    {"a button under something nearer that takes its taps",
     {kButton, "{name: Catcher, at: [320, 180, -1], BoxCollider: {size: [100, 100]}}"},
     {},
     {"Button is drawn where a tap reaches Catcher"}},
    {"a button before something further off", {kButton, kBehind}, {}, {}},
    // A control's lit frame is pressed through the control.
    {"a control's lit frame, which takes no taps of its own", {kFramedControl}, {}, {}},
    {"a lit frame that lies in the control beside it",
     {"{name: Control, at: [300, 180], BoxCollider: {size: [16, 16]}, Button: {}}", kLooseFrame},
     {},
     {"Frame is drawn where a tap reaches Control"}},
    {"a control's lit frame, under something nearer that takes its taps",
     {kFramedControl, "{name: Catcher, at: [325, 180, -1], BoxCollider: {size: [100, 100]}}"},
     {},
     {"Control/Frame is drawn where a tap reaches Catcher"}},
    {"a button of its own inside another, which takes its taps",
     {"{name: Control, at: [325, 180], BoxCollider: {size: [40, 40]}, Button: {}, children: {Inner: {at: [0, 0, 1], "
      "BoxCollider: {size: [16, 16]}, Button: {}, children: {Face: {Sprite: {sprite: ui/solid, size: [16, 16]}}}}}}"},
     {},
     {"Control/Inner is drawn where a tap reaches Control"}},
    // A dialog's shade, a fade or the loading screen takes every tap while it passes.
    {"a button under what takes every tap",
     {kButton, "{name: Shade, at: [320, 180, -1], BoxCollider: {size: [640, 360]}}"},
     {},
     {}},
    {"a button that takes no taps and looks it",
     {kBehind, kOffButton},
     {},
     {},
     {},
     [] { GameObject::Find("Tab")->GetComponent<Button>()->SetState(ButtonLook::Pressed); }},
    {"a button that takes no taps and does not look it",
     {kBehind, kOffButton},
     {},
     {"Tab is drawn where a tap reaches Catcher"}},
    {"a banner that comes with a faint shade of the whole screen", {kRead, kFarStop, kBanner}, {}, {}},
    {"tapes over a faint shade of the whole screen, apart from it",
     {kRead, kFarStop, kFaint, kTapes},
     {},
     {R"("READ" (Label) is covered by Tapes/Tape0 ("EA"))", "Stop (a stop on the route) is hidden by Tapes/Tape1"}},
    {"a pickup icon's glow beneath its own badge and picture",
     {"{name: Icon, at: [320, 180], children: {Glow: {at: [0, 0, 0.02], Sprite: actions/glow}, Badge: {at: [0, 0, "
      "0.01], Sprite: prompts/action_badge}, Idle: {Sprite: actions/Fuse}}}"},
     {},
     {}},
    {"a pickup icon beneath another's badge",
     {"{name: Icon, at: [320, 180, 0.02], children: {Idle: {Sprite: actions/Fuse}}}",
      "{name: Other, at: [320, 180, 0.01], children: {Badge: {Sprite: prompts/action_badge}}}"},
     {},
     {"Icon/Idle (a pickup icon) is hidden by Other/Badge"}},
    {"a score that rises from the player, beneath a sprite",
     {kWorld, "{name: Popup, at: [320, 180], ScorePopup: {}, children: {Score: {Text: {text: READ}}}}", kSticker},
     {},
     {R"("READ" (Popup/Score) is covered by Sticker ("EA"))"}},
    {"lettering in the world, beneath a sprite",
     {kWorld, "{name: Sign, at: [320, 180], children: {Score: {Text: {text: READ}}}}", kSticker},
     {},
     {}},
    {"a button of the level's over a screen of the menus",
     {kButton},
     {},
     {"Button is drawn over the screen Menus/Screen, where a tap on it does nothing"},
     {kScreen}},
    {"a button of the menus' over one of their screens", {}, {}, {}, {kScreen, kButton}},
    {"a key glyph on the desktop", {"{name: Key, at: [320, 180], Sprite: glyphs/KeyBack}"}, {}, {}},
    {"a key glyph on a touch screen",
     {"{name: Key, at: [320, 180], Sprite: glyphs/KeyBack}"},
     kTouch,
     {"Key shows glyphs/KeyBack, a prompt for keys"}},
    {"a key glyph on the desktop with a pad in use",
     {"{name: Key, at: [320, 180], Sprite: glyphs/KeyBack}"},
     {.padInUse = true},
     {"Key shows glyphs/KeyBack, a prompt for keys"}},
    {"a touch legend on a touch screen", {"{name: Finger, at: [320, 180], Sprite: touch/strike}"}, kTouch, {}},
    {"a touch legend on the desktop",
     {"{name: Finger, at: [320, 180], Sprite: touch/strike}"},
     {},
     {"Finger shows touch/strike, a prompt for touch"}},
    {"a pad glyph on the desktop", {"{name: Button, at: [320, 180], Sprite: glyphs/PadBack}"}, {}, {}},
    {"a pad glyph on a touch screen with no pad",
     {"{name: Button, at: [320, 180], Sprite: glyphs/PadBack}"},
     kTouch,
     {"Button shows glyphs/PadBack, a prompt for a pad"}},
    {"a pad glyph on a touch screen with a pad in use",
     {"{name: Button, at: [320, 180], Sprite: glyphs/PadBack}"},
     {.edition = Edition::Touch, .padInUse = true},
     {}},
    {"a text of the keyboard's on the desktop",
     {"{name: Prompt, at: [320, 180], Text: {text: PRESS ANY KEY}}"},
     {.desktopTexts = {"PRESS ANY KEY"}},
     {}},
    {"a text of the keyboard's on a touch screen",
     {"{name: Prompt, at: [320, 180], Text: {text: PRESS ANY KEY}}",
      "{name: Other, at: [320, 100], Text: {text: TAP TO GO ON}}"},
     {.edition = Edition::Touch, .desktopTexts = {"PRESS ANY KEY"}},
     {R"("PRESS ANY KEY" (Prompt) speaks of keys, which a touch screen has not)"}},
    {"a text fitted to its width and still legible",
     {"{name: Fitted, at: [320, 180], Text: {text: WORDS, fitWidth: 22}}"},
     {},
     {}},
    {"two speech bubbles side by side", {kLeftBubble, BubbleAt("Right", {360, 180})}, {}, {}},
    {"a speech bubble over the end of another",
     {kLeftBubble, BubbleAt("Right", {330, 180})},
     {},
     {R"("THERE" (Right/Label) lies over "HELLO" (Left/Label))"}},
    {"a score rising clear of a speech bubble", {kWorld, kLeftBubble, PopupAt({255, 200})}, {}, {}},
    {"a score rising over the corner of a speech bubble",
     {kWorld, kLeftBubble, PopupAt({255, 190})},
     {},
     {R"("+40" (Popup/Score) lies over "HELLO" (Left/Label))"}},
    {"a speech bubble above the player", {kClip, BubbleAt("Bubble", {320, 172})}, {}, {}, {}, nullptr, "Clip"},
    {"a speech bubble over the player",
     {kClip, BubbleAt("Bubble", {320, 150})},
     {},
     {R"("THERE" (Bubble/Label) lies over the player Clip)"},
     {},
     nullptr,
     "Clip"},
    // The arrow is 13 across and 18 high; the score's letters lie from 175 to 185.
    {"a guide arrow above a score's letters",
     {kWorld, "{name: Arrow, at: [320, 200], Sprite: scenery/training/pointer0}", PopupAt({320, 180}, "+40 RECALLED")},
     {},
     {}},
    {"a guide arrow beneath a score's letters, showing between them",
     {kWorld, "{name: Arrow, at: [320, 180], Sprite: scenery/training/pointer0}", PopupAt({320, 180}, "+40 RECALLED")},
     {},
     {R"("+40 RECALLED" (Popup/Score) has a guide arrow Arrow on its letters)"}},
    // The alert over a unit's head is a marker too; the score's letters lie from 175 to 185.
    {"a unit's alert above a score's letters",
     {kWorld, "{name: Alert, at: [320, 200], Sprite: cast/icons/alerted0}", PopupAt({320, 180}, "+40 RECALLED")},
     {},
     {}},
    {"a unit's alert beneath a score's letters, showing between them",
     {kWorld, "{name: Alert, at: [320, 180], Sprite: cast/icons/alerted0}", PopupAt({320, 180}, "+40 RECALLED")},
     {},
     {R"("+40 RECALLED" (Popup/Score) has a unit's icon Alert on its letters)"}},
    // "FITS" spans 310 to 330, the arrow 321 to 335: it lies on the S and keeps off the text's middle.
    {"a guide arrow beneath the panel of a text",
     {"{name: Arrow, at: [328, 180], Sprite: scenery/training/pointer0}",
      "{name: Box, at: [320, 180], children: {Panel: {Sprite: {sprite: ui/solid, size: [60, 20]}}, "
      "Label: {Text: {text: FITS}}}}"},
     {},
     {}},
    {"a guide arrow on a text's panel, beneath its letters",
     {"{name: Box, at: [320, 180], children: {Panel: {Sprite: {sprite: ui/solid, size: [60, 20]}}, "
      "Arrow: {at: [8, 0], Sprite: scenery/training/pointer0}, Label: {Text: {text: FITS}}}}"},
     {},
     {R"("FITS" (Box/Label) has a guide arrow Box/Arrow on its letters)"}},
    // At x 470 a line 70 across reaches from 435 to 505, past the zoomed view's 480.
    {"a note for the player cut by the edge of a zoomed view",
     {kZoomed, "{name: Note, at: [470, 180], Text: {text: READ THIS NOTE}, LocalizedCaption: tutorial.carry}"},
     {},
     {"(Note) runs off the screen: right by 50"}},
    {"a note for the player inside a zoomed view",
     {kZoomed, "{name: Note, at: [420, 180], Text: {text: READ THIS NOTE}, LocalizedCaption: tutorial.carry}"},
     {},
     {}},
    {"lettering cut by the edge of a zoomed view",
     {kZoomed, "{name: Sign, at: [470, 180], Text: {text: READ THIS NOTE}}"},
     {},
     {}},
    {"a text shrunk below the size that reads",
     {"{name: Fitted, at: [320, 180], Text: {text: A LONG LINE OF WORDS, fitWidth: 60}}"},
     {},
     {R"("A LONG LINE OF WORDS" (Fitted) is shrunk to size 6 to fit, below the 8 that reads)"}},
};

class LayoutCheckTest : public GameTest, public testing::WithParamInterface<Frame> {};

TEST_P(LayoutCheckTest, FindsWhatAPlayerWould) {
    const Frame& frame = GetParam();
    if (!frame.menus.empty()) {
        GameObjectUtil::Init();
        ScreenManager::CreateRoot();
    }
    for (const std::string_view screen : frame.menus) Spawn(screen, ScreenManager::GetRoot());
    for (const std::string_view object : frame.objects) Spawn(object);
    if (frame.arrange) frame.arrange();
    LayoutCheck::Rules rules = frame.rules;
    if (!frame.player.empty()) rules.player = GameObject::Find(frame.player)->GetComponent<Sprite>().Get();
    const std::vector<std::string> faults = LayoutCheck().InspectScene(rules);

    std::vector<testing::Matcher<std::string>> expected;
    for (const std::string_view fault : frame.faults) expected.push_back(HasSubstr(std::string(fault)));
    EXPECT_THAT(faults, testing::UnorderedElementsAreArray(expected))
        << frame.name << ":\n  " << fmt::format("{}", fmt::join(faults, "\n  "));
}

INSTANTIATE_TEST_SUITE_P(, LayoutCheckTest, testing::ValuesIn(kFrames),
                         [](const auto& frame) { return CaseName(frame.param.name); });

/// The check on screens of the game where a player found something needed hidden: each reads clear now, and the
/// check still finds the fault once the old placement is put back.
class LayoutCheckInGameTest : public MenuTest {
protected:
    void Touch() {
        options.edition = Edition::Touch;
        Relaunch();
    }

    std::vector<std::string> Faults() const {
        return LayoutCheck().InspectScene({.edition = options.edition, .padInUse = MenuInputFocus::IsPadActive()});
    }
    void ExpectFaults(std::initializer_list<std::string_view> parts) {
        const std::vector<std::string> faults = Faults();
        for (const std::string_view part : parts) {
            EXPECT_THAT(faults, testing::Contains(HasSubstr(std::string(part))))
                << fmt::format("{} faults:\n  {}", faults.size(), fmt::join(faults, "\n  "));
        }
    }
    void ExpectNone(std::string_view part) {
        const std::vector<std::string> faults = Faults();
        EXPECT_THAT(faults, testing::Not(testing::Contains(HasSubstr(std::string(part)))))
            << fmt::format("{} faults:\n  {}", faults.size(), fmt::join(faults, "\n  "));
    }
};

TEST_F(LayoutCheckInGameTest, TheChosenPlacesArrowOnTheLowerBankKeepsOffItsStop) {
    StartAtMap(level_ids::kFirst + 1);
    Step(60);
    constexpr std::string_view kFault =
        "Map/Stop2 (a stop on the route) is touched by the pointer "
        "Menus/level_list/List/Items/Item1/Looks/Highlight/Place/Arrow";
    ExpectNone(kFault);
    // Where the pointer hung over every place, on the near bank too: on the stop.
    const Ref<GameObject> arrow = GameObject::Find("Menus/level_list/List/Items/Item1/Looks/Highlight/Place/Arrow");
    ASSERT_TRUE(arrow);
    const Vec3 at = arrow->LocalPosition();
    arrow->SetLocalPosition({at.x, 76, at.z});
    Step();
    ExpectFaults({kFault});
}

TEST_F(LayoutCheckInGameTest, TheTouchPauseButtonIsDrawnOnlyWhereItPauses) {
    Touch();
    StartLevel(level_ids::kFirst);
    // Over the level it pauses it, and no screen of the menus is beneath it.
    ExpectNone("TouchHud/Pause");
    LevelSession::Instance().KillAllAndComplete();
    ASSERT_TRUE(StepUntil([] { return PageName() == "level_result"; }, 1200));
    Step(700);
    constexpr std::string_view kFault =
        "TouchHud/Pause is drawn over the screen Menus/level_result, where a tap on it does nothing";
    ExpectNone(kFault);
    // As it was, drawn over whatever lay over the level.
    TouchHud::GetInstance()->Object().FindChild("Pause")->SetActive(true);
    ExpectFaults({kFault});
}

TEST_F(LayoutCheckInGameTest, TheUseMarkerAndADummysBubbleInTheWholeTutorialLeaveEachOtherClear) {
    Touch();
    StartLevel(level_ids::kTutorial);
    AwaitScreen(ScreenType::StartupScheme);
    Tap(ScreenManager::GetScreen(ScreenType::StartupScheme).As<MenuPage>()->GetItems().at(0));
    const std::unique_ptr<Bot> careful = Bot::Make(BotKind::careful);
    const auto atTheUseLesson = [] {
        const Ref<GameObject> hint = GameObject::Find("UseHint");
        return hint && hint->ActiveInHierarchy() && TouchHud::GetUseTarget();
    };
    for (int frame = 0; frame < 8000 && !atTheUseLesson(); ++frame) {
        careful->Act();
        Step();
    }
    careful->LetGo();
    ASSERT_TRUE(atTheUseLesson());
    // Pinched out to the whole level.
    CameraZoom::SetZoom(CameraZoom::Change::Absolute, 1, 1);
    Step(30);
    const CharacterList dummies = CharacterRegistry::FindByName("training");
    ASSERT_FALSE(dummies.empty());
    dummies.back()->GetSpeechBubble()->Show(LocalizedText::Get("say.dummy.1"), 120);
    Step(40);
    ExpectNone("is covered by TouchHud/UseMarker");
    ExpectNone("is hidden by TouchHud/UseMarker");
    ExpectNone("TouchHud/UseMarker/Picture (a button) is hidden");
    // The line put back over the middle of the marker, as it stood over the dummy's head.
    const GameObject& bubble = dummies.back()->GetSpeechBubble()->Object();
    const float down = GameObject::Find("TouchHud/UseMarker")->Position().y - bubble.FindChild("Frame")->Position().y;
    for (const std::string_view part : {"Frame", "Label", "Tail"}) {
        const Ref<GameObject> piece = bubble.FindChild(part);
        const Vec3 at = piece->Position();
        piece->SetPosition({at.x, at.y + down, at.z});
    }
    ExpectFaults({"speech_bubble/Label) is covered by TouchHud/UseMarker/Picture"});
}

TEST_F(LayoutCheckInGameTest, TheTouchHubsPointersKeepOffTheLitRowsLabelAndValue) {
    Touch();
    StartAtMap(level_ids::kFirst);
    Tap(Vec2(GameObject::Find("BackButton")->Position()));
    Step(30);
    ASSERT_EQ(PageName(), "touch_options");
    // A finger held on the row lights it.
    Input::Push(TouchEvent{0, TouchPhase::Began, CentreOf(Item(1)) - Vec2(100, 0)});
    Step(2);
    ExpectNone("touched by the pointer");
    // The row's name and value where they stood, under the pointers at its ends.
    const Ref<GameObject> row = GameObject::Find("Menus/touch_options/List/Items/Item1");
    for (const std::string_view part : {"Text", "Shadow", "Panel"}) {
        if (const Ref<GameObject> piece = row->FindChild(part)) {
            const Vec3 at = piece->LocalPosition();
            piece->SetLocalPosition({at.x + (part == "Panel" ? 8.0F : -12.0F), at.y, at.z});
        }
    }
    Step();
    ExpectFaults({R"("CONTROLS" (Menus/touch_options/List/Items/Item1/Text) is touched by the pointer)",
                  "Item1/Panel/Entries/Entry1/Idle (a value's arrow) is touched by the pointer "
                  "Menus/touch_options/List/Items/Item1/Looks/Highlight/Pointers"});
}

}  // namespace
