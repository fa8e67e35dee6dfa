#pragma once

#include "platform/input/key.h"
#include "support/play_test.h"
#include "ui/framework/menu_page.h"
#include "ui/framework/screen_manager.h"

/// The real menus, worked through input alone.
class MenuTest : public PlayTest {
protected:
    /// Saves a profile that has got as far as that level, and starts the game at the title.
    void StartWithProgress(int level);
    /// The same, and goes on to the level choice.
    void StartAtMap(int level);

    /// Each of these gives the game a few frames to answer, enough for a press pulse.
    void Press(Key key, int times = 1);
    void Press(PadControl control, int times = 1);
    void Click(Vec2 position);
    void Click(const Ref<MenuItem>& item) { Click(CentreOf(item)); }
    void Hover(Vec2 position);
    void Tap(Vec2 position);
    void Tap(const Ref<MenuItem>& item) { Tap(CentreOf(item)); }

    /// Waits until that screen is current and uncovered.
    void AwaitScreen(ScreenType type);

    /// The page that has the focus, and the name of its prefab ("none" without one).
    static MenuPage& Page();
    static std::string PageName();
    static Ref<MenuItem> Item(int index) { return Page().GetItems().at(index); }
    /// -1 when nothing on the focused page is highlighted.
    static int Highlighted();
    static Vec2 CentreOf(const Ref<MenuItem>& item);
    /// The text of a label below a screen's root.
    static std::string TextAt(ScreenType type, std::string_view path);
};
