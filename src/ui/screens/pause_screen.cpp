/*
 * Shows the pause menu over a running level and holds time at zero until it is hidden. The screen
 * owns its main, options and extra pages, but borrows the controls page from the main menu screen
 * and shows it beside the main page. OpenSubPage swaps both for the options page, and CloseSubPage
 * brings the controls page and the focus back. Hiding the screen restarts time and clears the
 * paused flags.
 */
#include "ui/screens/pause_screen.h"

#include <array>

#include "foundation/scene_names.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_input_state.h"
#include "menus/dialogs/input_hint_dialog.h"
#include "menus/dialogs/quit_level_dialog.h"
#include "menus/pages/options/controls_pages.h"
#include "menus/pages/pause_pages.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "session/level_session.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"

namespace {

constexpr int kDepth = 60;
constexpr int kMainPageDepth = 50;
constexpr int kExtraPageDepth = 49;
constexpr int kOptionsPageDepth = 48;

const TextKey kTitle{"pause.title"};

/// Controls that both a keyboard and a pad have go by two names, so that one part can show both.
struct LegendEntry {
    std::string_view name;
    std::string_view padName;
    TextKey caption;
};

// The size has to follow the list: a missing entry would leave an empty one at the end, and an
// extra one would not compile. The lookup takes the first entry that matches, so names should stay
// unique.
const std::array<LegendEntry, 14> kLegend{{
    {"Move", "PadMove", TextKey{"controls.move"}},
    {"Run", "PadRun", TextKey{"controls.run"}},
    {"Strike", "PadStrike", TextKey{"controls.strike"}},
    {"Use", "PadUse", TextKey{"controls.use"}},
    {"Carry", "PadCarry", TextKey{"controls.carry"}},
    {"Item", "PadItem", TextKey{"controls.item"}},
    {"Interact", "PadInteract", TextKey{"controls.interact"}},
    // Lit on both pictures, so it needs its row as much as the others.
    {"Hints", "PadHints", TextKey{"controls.hints"}},
    {"Pause", "PadPause", TextKey{"controls.pause"}},
    {"Tap", "", TextKey{"controls.tap"}},
    {"Hold", "", TextKey{"controls.hold"}},
    {"Swipe", "", TextKey{"controls.swipe"}},
    {"Zoom", "", TextKey{"controls.zoom"}},
    {"Pan", "", TextKey{"controls.pan"}},
}};

constexpr std::string_view kKeyboardGroup = "Keyboard";

// The level session and the touch HUD each keep a paused flag. They are cleared together so that
// neither goes on believing the level is paused.
void ClearPausedFlags() {
    LevelSession::Instance().paused = false;
    TouchHudState::Get().paused = false;
}

}  // namespace

struct PauseScreen::Pages {
    PauseMainPage main;
    PauseOptionsPage options;
    PauseExtraPage extra;
    QuitLevelDialog quit;
    InputHintDialog hints{{.back = true, .confirm = true}};
};

PauseScreen::PauseScreen() : MenuDialog(kDepth), pages(std::make_unique<Pages>()) {}

// Needs the full definition of Pages, which exists only in this file.
PauseScreen::~PauseScreen() = default;

void PauseScreen::Configure() {
    Setup(PrefabKind::Screen, "pause");
}

void PauseScreen::OnBuilt() {
    Part(menu_names::kPanel)->SetActive(true);
    // Borrowed, not built here: the main menu screen builds and owns this page, so that screen has
    // to be there first.
    controlsPage = ScreenManager::Get<MainMenuScreen>()->GetControlsPage();
    pages->main.Build(kMainPageDepth);
    pages->main.HighlightFirstUsable();
    pages->main.SetOwner(this);
    pages->options.Build(kOptionsPageDepth);
    pages->extra.Build(kExtraPageDepth);
    pages->hints.BuildUnder(*this);
    pages->quit.Build(0);
    // Looked up once, at build time. The result may be empty, which OnHidden checks before using
    // it.
    levelRoot = GameObject::Find(names::kLevelRoot);
}

void PauseScreen::OnShown() {
    controlsPage->ShowAnimated();
    pages->main.ShowAnimated();
    pages->main.Focus();
    Time::SetTimeScale(0);
    LabelPair(Part(menu_names::kPanel)).SetCaption(kTitle);
    // The touch edition has no footer of key hints, so the rest is skipped.
    if (MobileSettings::IsMobile()) return;
    // The pause opens without a transition, so the hook that refreshes the footer would not run, and a pad player
    // would be shown the keys.
    pages->hints.RefreshIcons();
    pages->hints.ShowAnimated();
}

void PauseScreen::OnHidden() {
    controlsPage->HideAnimated();
    // Sets x to 0 and keeps the other two coordinates: a root at (5, 2, 1) ends at (0, 2, 1).
    if (levelRoot) levelRoot->SetLocalPosition(levelRoot->LocalPosition() * Vec3(0, 1, 1));
    pages->main.HideAnimated();
    MenuInputFocus::Instance().SetTarget(nullptr);
    Time::SetTimeScale(1);
    ClearPausedFlags();
}

void PauseScreen::OnTransitionDone() {
    pages->hints.RefreshIcons();
}

void PauseScreen::Resume() {
    // Does not touch the time scale itself; that is left to OnHidden. The flags are cleared below
    // in either case, so they also drop when no pause screen is registered.
    if (const Ref<MenuDialog> screen = ScreenManager::GetScreen(kType)) screen->HideAnimated();
    ClearPausedFlags();
}

// Only the pages change. The screen itself is not hidden, so time stays stopped while the options
// are open.
void PauseScreen::OpenSubPage() {
    pages->main.HideAnimated();
    controlsPage->HideAnimated();
    pages->options.ShowAnimated();
    pages->options.HighlightFirstUsable();
    pages->options.Focus();
}

void PauseScreen::CloseSubPage() {
    controlsPage->ShowAnimated();
    pages->options.HideAnimated();
    // Leaves no item marked on the hidden page, as OpenSubPage highlights a fresh one each time.
    pages->options.UnhighlightAll();
    pages->main.Focus();
}

void PauseScreen::FillControlLabels(const Ref<GameObject>& legend) {
    // One group for each control scheme, and the desktop's keyboard.
    for (const std::string& group : {NameOf(ControlScheme::Gamepad), NameOf(ControlScheme::TapToMove),
                                     NameOf(ControlScheme::VirtualStick), std::string(kKeyboardGroup)}) {
        const Ref<GameObject> part = legend->FindChild(group);
        // A legend may hold just some of the groups; those it lacks are skipped.
        if (!part) continue;
        for (const Ref<GameObject>& child : part->Children()) {
            // Either name leads to the same caption. In a legend's groups, a child named "Run" and
            // one named "PadRun" both match the second entry and get the text of controls.run.
            // Children with other names keep their text.
            const auto entry = std::ranges::find_if(
                kLegend, [&](const LegendEntry& e) { return child->Name() == e.name || child->Name() == e.padName; });
            if (entry != kLegend.end()) TextLabel(child).SetText(Caption(entry->caption));
        }
    }
}

// Returned as the base type, so callers can use the page without the header that defines the pause
// pages.
MenuPage& PauseScreen::GetMainPage() const {
    return pages->main;
}
MenuPage& PauseScreen::GetOptionsPage() const {
    return pages->options;
}
QuitLevelDialog& PauseScreen::GetQuitDialog() const {
    return pages->quit;
}
