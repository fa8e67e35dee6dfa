/*
 * Keeps one screen per type, the current type and the history in a single shared state. Show and
 * ShowAndSchedule wrap a request in a callback, which Change runs at once or hands to the overlay
 * to run once the picture is dark. The callback ends in SwitchTo, which records the old type,
 * hides its screen and opens the next. Back takes the same two ways to BackNow, which pops the
 * history. CreateScreens has to come first, since without screens and an overlay a change is
 * dropped.
 */
#include "ui/framework/screen_manager.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "input/touch/touch_picking.h"
#include "menus/screens/cloud_profile_screen.h"
#include "menus/screens/level_load_screen.h"
#include "menus/screens/startup_scheme_screen.h"
#include "menus/screens/title_screen.h"
#include "platform/assets/content_name.h"
#include "platform/core/engine.h"
#include "platform/scene/scene.h"
#include "session/level_session.h"
#include "ui/framework/transition_overlay.h"
#include "ui/screens/community/backdrop_screen.h"
#include "ui/screens/community/workshop_browser_screen.h"
#include "ui/screens/community/workshop_item_screen.h"
#include "ui/screens/community/workshop_level_end_screen.h"
#include "ui/screens/community/workshop_screen.h"
#include "ui/screens/community/workshop_status_screen.h"
#include "ui/screens/level_result_screen.h"
#include "ui/screens/level_select_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/pause_screen.h"

namespace {

const PrefabName kRootPrefab{"ui/menu_root"};
constexpr int kFramesUntilLoaded = 40;

struct Screens : Tracked {
    Screens() {
        // Screens stop their ticks and queues as they go, which takes the other services.
        Scene::Unloading().Add({this, &Screens::Clear});
        Engine::Current().quitting.Add({this, &Screens::Clear});
    }

    // The fold goes through the types from left to right. Each screen is stored under its type
    // before Build runs, so GetScreen already finds it during its own Build.
    template <class... Screen>
    void Create() {
        ((byType[Screen::kType] = std::make_unique<Screen>(), byType[Screen::kType]->Build(0)), ...);
    }

    void Clear() {
        byType.clear();
        overlay.reset();
    }

    Ref<GameObject> root;
    std::unique_ptr<TransitionOverlay> overlay;
    std::map<ScreenType, std::unique_ptr<MenuDialog>> byType;
    // A switch always hides the current screen, so even before the first one this has to name a screen.
    ScreenType current = ScreenType::LevelSelect;
    // The types that were left, newest last. SwitchTo pushes and BackNow pops.
    std::vector<ScreenType> history;
};

Screens& State() {
    return Service<Screens>();
}

// Looks the screen up when the transition ends, not when it is requested, so the call reaches the
// screen that was switched to.
void FinishTransition() {
    if (const Ref<MenuDialog> screen = ScreenManager::GetScreen(State().current)) screen->OnTransitionDone();
}

TransitionOverlay::Length LengthFor(bool wait) {
    return wait ? TransitionOverlay::Length::Long : TransitionOverlay::Length::Short;
}

}  // namespace

void ScreenRequest::Switch() const {
    ScreenManager::SwitchTo(type, options);
}

void ScheduledScreenRequest::Switch() const {
    request.Switch();
    // The 40 frames count from the switch, not from the request, and they start even when SwitchTo
    // returned early for want of a screen.
    Scheduler::CallAfterFrames(kFramesUntilLoaded, "", &LevelSession::HideLevelLoadFlag);
}

void ScreenManager::CreateRoot() {
    if (const Ref<GameObject> prefab = GameObjectUtil::LoadPrefab(kRootPrefab)) {
        State().root = GameObjectUtil::Instantiate(prefab);
    }
}

void ScreenManager::CreateScreens() {
    TouchPicking::Init();
    Screens& state = State();
    // A second call starts afresh: the old screens and overlay go before new ones are made.
    state.Clear();
    state.overlay = std::make_unique<TransitionOverlay>();
    state.overlay->Build(0);
    state.Create<MainMenuScreen>();
    Get<MainMenuScreen>()->ShowTitle();
    state.Create<LevelLoadScreen, PauseScreen, TitleScreen, LevelSelectScreen, BackdropScreen, LevelResultScreen,
                 WorkshopBrowserScreen, WorkshopScreen, WorkshopItemScreen, WorkshopLevelEndScreen,
                 WorkshopStatusScreen, StartupSchemeScreen, CloudProfileScreen>();
}

Ref<GameObject> ScreenManager::GetRoot() {
    return State().root;
}

Ref<MenuDialog> ScreenManager::GetScreen(ScreenType type) {
    const auto found = State().byType.find(type);
    // The map keeps ownership, and a type that was not created gives an empty reference.
    return found == State().byType.end() ? nullptr : found->second.get();
}

Ref<TransitionOverlay> ScreenManager::GetOverlay() {
    return State().overlay.get();
}

bool ScreenManager::IsOverlayVisible() {
    return State().overlay && State().overlay->IsVisible();
}

ScreenType ScreenManager::GetCurrentType() {
    return State().current;
}

bool ScreenManager::IsCurrent(const MenuScreen& screen) {
    return GetScreen(State().current).Get() == &screen;
}

void ScreenManager::Show(ScreenType type, Transition transition, const ShowOptions& options) {
    const ScreenRequest request{type, options};
    // The lambda holds its own copy of the request, because the overlay runs it some frames later,
    // when the caller's options may be gone.
    Change(request, transition, [request] { request.Switch(); });
}

void ScreenManager::ShowAndSchedule(ScreenType type, Transition transition, const ShowOptions& options) {
    const ScheduledScreenRequest scheduled{{type, options}};
    Change(scheduled.request, transition, [scheduled] { scheduled.Switch(); });
}

void ScreenManager::Change(const ScreenRequest& request, Transition transition, Callback doSwitch) {
    if (transition == Transition::Instant) {
        doSwitch();
        return;
    }
    // Only an animated change needs the overlay, so an instant one has already been carried out
    // above.
    if (!State().overlay) return;
    const Ref<MenuDialog> target = GetScreen(request.type);
    // The target gets its argument before the overlay starts. Its answer picks the long
    // transition, the only one that waits for the ready condition.
    const bool wait = target && target->PrepareShow(request.options.argument);
    const Condition ready = target ? Condition{target, &MenuDialog::IsReady} : nullptr;
    State().overlay->PlayTransition(std::move(doSwitch), &FinishTransition, LengthFor(wait), ready);
}

void ScreenManager::SwitchTo(ScreenType type, const ShowOptions& options) {
    Screens& state = State();
    const Ref<MenuDialog> current = GetScreen(state.current);
    const Ref<MenuDialog> next = GetScreen(type);
    if (!current || !next) return;

    if (!options.noHistory) state.history.push_back(state.current);
    // Left on the outgoing screen for BackNow to read. A screen hidden without OnHidden then
    // returns without OnShown, so the two hooks stay paired.
    current->hiddenInstantly = options.hideNow;
    if (options.hideNow) {
        current->HideNow();
    } else {
        current->HideAnimated();
    }
    // Set before Open, so that whatever Open runs already sees the new screen as the current one.
    state.current = type;
    next->Open(options.argument);
}

void ScreenManager::Back(Transition transition) {
    Screens& state = State();
    if (state.history.empty() || !state.overlay) return;
    if (transition == Transition::Instant) {
        BackNow();
        return;
    }
    const Ref<MenuDialog> previous = GetScreen(state.history.back());
    // No finished callback is passed, because BackNow adds its own. No ready condition is given
    // either, so a long transition here waits for its fades alone.
    state.overlay->PlayTransition(&ScreenManager::BackNow, nullptr, LengthFor(previous && previous->NeedsWait()));
}

void ScreenManager::BackNow() {
    Screens& state = State();
    if (state.history.empty() || state.history.back() == state.current) return;
    const Ref<MenuDialog> current = GetScreen(state.current);
    const Ref<MenuDialog> previous = GetScreen(state.history.back());
    if (!previous) return;

    // With a history of MainMenu, LevelSelect and Pause as the current type, this makes
    // LevelSelect current and leaves MainMenu in the history.
    state.current = state.history.back();
    state.history.pop_back();
    current->HideAnimated();
    // Reads the mark and clears it, so that it counts for one return only.
    if (std::exchange(previous->hiddenInstantly, false)) {
        previous->ShowNow();
    } else {
        previous->ShowAnimated();
    }
    state.overlay->AddOnFinished({previous, &MenuDialog::OnTransitionDone});
}

void ScreenManager::HideCurrent() {
    if (const Ref<MenuDialog> screen = GetScreen(State().current)) screen->HideAnimated();
}
