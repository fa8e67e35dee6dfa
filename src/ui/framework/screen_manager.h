#pragma once

#include <any>

#include "platform/core/ref.h"
#include "ui/framework/menu_dialog.h"
#include "ui/framework/menu_palette.h"
#include "ui/framework/screen_type.h"

class TransitionOverlay;

enum class Transition { Instant, Animated };

/// The unusual ways to change screens.
struct ShowOptions {
    std::any argument = {};
    bool noHistory = false;
    /// Hides the current screen without its OnHidden; going back shows it the same way.
    bool hideNow = false;
};

/// One pending screen change.
struct ScreenRequest {
    ScreenType type;
    ShowOptions options;

    void Switch() const;
};

/// A change to the loading screen, which is declared ready a moment later whatever else has happened.
struct ScheduledScreenRequest {
    ScreenRequest request;

    void Switch() const;
};

/// Owns the screens of the menu scene and switches between them, at once or behind the overlay.
/// The screens go when their scene does; the current type and the history outlive them.
class ScreenManager {
public:
    static constexpr const auto& Palette = kMenuPalette;

    static void CreateRoot();
    static void CreateScreens();
    static Ref<GameObject> GetRoot();

    /// These three are empty outside the menu scene.
    static Ref<MenuDialog> GetScreen(ScreenType type);
    template <class Screen>
    static Ref<Screen> Get() {
        return static_cast<Screen*>(GetScreen(Screen::kType).Get());
    }
    static Ref<TransitionOverlay> GetOverlay();
    /// Three object slots that nothing fills.
    static Ref<GameObject> ReservedObjectA() { return {}; }
    static Ref<GameObject> ReservedObjectB() { return {}; }
    static Ref<GameObject> ReservedObjectC() { return {}; }
    /// While this holds, an animated change is dropped.
    static bool IsOverlayVisible();

    static void Show(ScreenType type, Transition transition, const ShowOptions& options = {});
    static void ShowAndSchedule(ScreenType type, Transition transition, const ShowOptions& options = {});
    static void SwitchTo(ScreenType type, const ShowOptions& options = {});
    static void Back(Transition transition);
    static void BackNow();
    static void HideCurrent();

    static ScreenType GetCurrentType();
    static bool IsCurrent(const MenuScreen& screen);

    /// Screens fetch their prompts when they are shown, and a page's prompt items follow the scheme by themselves, so
    /// a new control scheme has nothing to redraw here.
    static void OnControlSchemeChanged() {}

private:
    static void Change(const ScreenRequest& request, Transition transition, Callback doSwitch);
};
