/*
 * Runs the map screen on which a level and then a play mode are chosen. Building it hides the
 * stops and routes from level 2 on, and each showing turns them back on as far as the profile's
 * current level. While the screen is shown, a menu tick copies the selected mode's text from the
 * mode page into the panel; hiding or destroying the screen removes that tick. The mode page and
 * its panel open and close on top of the level list through ShowModePage and HideModePage.
 */
#include "ui/screens/level_select_screen.h"

#include <fmt/core.h>

#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/mobile_settings.h"
#include "menus/pages/community/level_browser_page.h"
#include "menus/pages/level_select_page.h"
#include "menus/pages/play_mode_page.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "session/profile/save_manager.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/press_pulse.h"
#include "ui/framework/screen_manager.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/time_text.h"

namespace {

constexpr int kDepth = 200;
constexpr int kPageDepth = 199;
constexpr int kMarkerCount = 14;
constexpr float kSegmentDelaySeconds = 1;
constexpr float kSegmentSeconds = 0.3F;
// The two rectangles differ only in their third value, so a tween from one to the other opens the
// clip along a single axis.
constexpr Rect kUndrawn{0, 0, 0, 1};
constexpr Rect kDrawn{0, 0, 1, 1};

constexpr std::string_view kBackButton = "BackButton";
const TextKey kModeHeading{"levels.mode_heading"};
const TextKey kBestScore{"levels.best_score"};
const TextKey kFirstModeName{"mode.inspector"};

}  // namespace

// Defined here so that the header can do with forward declarations. The constructor and destructor
// have to stay in this file, where the type is complete.
struct LevelSelectScreen::Pages {
    PlayModePage modes;
    LevelSelectPage levels;
    LevelBrowserPage browser;
    MenuItem backButton;
};

LevelSelectScreen::LevelSelectScreen() : MenuDialog(kDepth), pages(std::make_unique<Pages>()) {}

LevelSelectScreen::~LevelSelectScreen() {
    // Covers a screen that is destroyed while still shown: the tick is bound to this object and
    // must not outlive it.
    Scheduler::RemoveMenuTick({this, &LevelSelectScreen::RefreshMode});
}

void LevelSelectScreen::Configure() {
    Setup(PrefabKind::Screen, "level_select");
}

void LevelSelectScreen::OnBuilt() {
    pages->modes.Build(kPageDepth);
    pages->levels.Build(kPageDepth);
    if (!MobileSettings::IsMobile()) pages->browser.Build(kPageDepth);

    map = Part("Map");
    // Starts at 2, so the first stop keeps the state its prefab gives it until ShowProgress turns
    // it on.
    for (int level = 2; level <= kMarkerCount; ++level) {
        GameObjectUtil::SetActive(Marker(level), false);
        GameObjectUtil::SetActive(Segment(level), false);
    }

    modePanel = Part("ModePanel");
    modeText = LabelPair(Part("ModePanel/Mode"));
    LabelPair(Part("ModePanel/Heading")).SetCaption(kModeHeading);
    HideModePanel();

    TextLabel(Part("Stats/Score/Caption")).SetText(Caption(kBestScore));
    TextLabel(Part("Stats/Time/Caption")).SetText(Caption(menu_texts::kTime));
    scoreValue = TextLabel(Part("Stats/Score/Value"));
    timeValue = TextLabel(Part("Stats/Time/Value"));
    ShowLevelStats(0, 0);
}

void LevelSelectScreen::OnShown() {
    ShowProgress();
    pages->levels.ShowAnimated();
    pages->browser.ShowAnimated();
    if (MobileSettings::IsMobile()) {
        ShowBackButton();
    } else {
        HideBackButton();
    }
    // Until the first refresh names the mode that the page has selected.
    modeText.SetCaption(kFirstModeName);
    Scheduler::AddMenuTick({this, &LevelSelectScreen::RefreshMode});
}

void LevelSelectScreen::OnHidden() {
    HideModePanel();
    pages->modes.HideAnimated();
    pages->levels.HideAnimated();
    pages->browser.HideAnimated();
    // Drops the input target, which could otherwise still be one of the pages just hidden.
    MenuInputFocus::Instance().SetTarget(nullptr);
    Scheduler::RemoveMenuTick({this, &LevelSelectScreen::RefreshMode});
    // OnShown puts the first mode's name in the label without recording it here. If the old text
    // were kept and the same mode were still selected, RefreshMode would see no change and leave
    // that name standing.
    shownModeText.clear();
}

Ref<GameObject> LevelSelectScreen::Marker(int level) const {
    return map->FindChild(fmt::format("Stop{}", level));
}

Ref<GameObject> LevelSelectScreen::Segment(int level) const {
    return map->FindChild(fmt::format("Stop{}Route", level));
}

// Routes below the current level appear fully drawn, and the current level's own route is
// animated. With current at 5, stops 1 to 5 are on, routes 2 to 4 are drawn at once where they
// exist, and route 5 starts empty, waits 1 second and fills in 0.3 seconds. With current at 20 the
// loop ends at 14 and nothing is animated; with 0 it does not run.
void LevelSelectScreen::ShowProgress() {
    const int current = SaveManager::Instance().GetProfile().GetCurrentLevel();
    for (int level = 1; level <= std::min(current, kMarkerCount); ++level) {
        GameObjectUtil::SetActive(Marker(level), true);
        const Ref<GameObject> segment = Segment(level);
        // A stop need not have a route leading to it; its marker is already on by now.
        if (!segment) continue;
        segment->SetActive(true);
        const Ref<Sprite> route = segment->GetComponent<Sprite>();
        route->SetClipRect(level < current ? kDrawn : kUndrawn);
        if (level < current) continue;
        Tween::To(Tweened::Of(route, &Sprite::ClipRect, &Sprite::SetClipRect), kDrawn, kSegmentSeconds)
            .Delay(kSegmentDelaySeconds)
            .With(Ease::InOutSine);
    }
}

void LevelSelectScreen::ShowBackButton() {
    MenuItem& button = pages->backButton;
    // This runs at each showing in the touch edition, so the item lets go of its previous setup
    // before Init binds it again.
    button.Dispose();
    button.Init(Part(kBackButton), {this, &LevelSelectScreen::OnBackPressed});
    button.SetVisible(true);
    button.SetCaption(Caption(menu_texts::kBack));
    button.SetStyle(item_styles::kPrompt);
    // Its glyph is the back button's: the pad's, which presses it too, once a pad is in use.
    pages->levels.GoBackBy(button);
}

void LevelSelectScreen::HideBackButton() {
    Part(kBackButton)->SetActive(false);
}

void LevelSelectScreen::OnBackPressed() {
    // The options hub belongs to the main menu screen. If that screen is not visible at this
    // point, it notes the current focus target so that closing the hub can return to it.
    PressPulse({Part(kBackButton)}, {this, [] { ScreenManager::Get<MainMenuScreen>()->ShowOptionsHub(); }});
}

void LevelSelectScreen::ShowModePage() {
    modePanel->SetActive(true);
    pages->modes.ShowAnimated();
    pages->modes.RefreshToggles();
    pages->modes.Focus();
    if (!MobileSettings::IsMobile()) pages->browser.ShowStartButton();
}

void LevelSelectScreen::HideModePage() {
    HideModePanel();
    pages->modes.HideAnimated();
    // Makes the next tick write the label again, even if the selected mode has not changed.
    shownModeText.clear();
    if (!MobileSettings::IsMobile()) pages->browser.HideStartButton();
}

// Hides the panel alone. The mode page stays as it is, and HideModePage is the call that closes
// both.
void LevelSelectScreen::HideModePanel() {
    modePanel->SetActive(false);
}

void LevelSelectScreen::ShowLevelStats(int bestScore, int bestTimeSeconds) {
    scoreValue.SetText(std::to_string(bestScore));
    timeValue.SetText(TimeText(bestTimeSeconds));
}

// Called on each menu tick, so the label is touched only when the text differs from the last one
// written. An empty text right after a reset counts as unchanged and leaves the label as it was.
void LevelSelectScreen::RefreshMode() {
    pages->modes.ShowSelectedBrief();
    const std::string& text = pages->modes.GetSelectedText();
    if (text == shownModeText) return;
    shownModeText = text;
    modeText.SetText(text);
}

// This getter and the two below lend pages that the screen owns, so the references end with the
// screen.
LevelSelectPage& LevelSelectScreen::GetLevelListPage() const {
    return pages->levels;
}
PlayModePage& LevelSelectScreen::GetPlayModePage() const {
    return pages->modes;
}
LevelBrowserPage& LevelSelectScreen::GetBrowserPage() const {
    return pages->browser;
}
