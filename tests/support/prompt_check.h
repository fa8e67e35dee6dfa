#pragma once

#include <string>
#include <vector>

#include "foundation/launch_options.h"
#include "platform/render/draw_list.h"
#include "support/layout_check.h"

#include "ui/framework/menu_input_focus.h"

class MenuItem;
class Sprite;

/// What a player would find wrong with the menus' prompts at one moment, read from the drawn frame and from what the
/// menu focus would do, changing neither:
/// - a key or button on an item that its input would not press now, or in a legend of hints where it would press
///   nothing;
/// - on the desktop, something that a click presses which the keys alone, or a pad alone, cannot reach and press;
/// - a lit item, or the focused page's legend, that does not look it: not shown, or dimmed under a shade;
/// - a key or button for a press that would change nothing;
/// - on the desktop, a key or button of a device other than the one in use;
/// - on a touch screen with a pad in use, a slot for a glyph left empty beside the words it goes with, and a prompt
///   that tells the player to use a finger.
class PromptCheck {
public:
    struct Rules {
        Edition edition = Edition::Desktop;
        /// The device that is judged: the pad's buttons, else the keys.
        bool padInUse = false;
        /// Texts that tell the player to tap or swipe, as they read in the language shown: a pad in use makes them
        /// untrue.
        std::vector<std::string> fingerTexts;
    };

    /// Prompts tell the truth.
    std::vector<std::string> Prompts(const DrawList& frame);
    /// Everything is in reach of the device judged, and what is lit looks lit: on the desktop, and on a touch screen
    /// while a pad is in use, which no screen may then leave to a finger alone.
    std::vector<std::string> Reach(const DrawList& frame, const Rules& rules);
    /// A press that a key or button promises does something: the item that it presses has something to do.
    std::vector<std::string> Presses(const DrawList& frame);
    /// On the desktop, the keys and buttons along the bottom and on the items are those of the device in use.
    std::vector<std::string> Devices(const DrawList& frame, const Rules& rules);
    /// On a touch screen with a pad in use, the pad's glyphs are shown and no prompt speaks of a finger.
    std::vector<std::string> PadOnTouch(const DrawList& frame, const Rules& rules);
    /// All of them, of what would be drawn now.
    std::vector<std::string> InspectScene(const Rules& rules);

    /// How much has been looked at so far, so that a check that saw nothing cannot pass for one that found nothing.
    struct Looked {
        int prompts = 0;
        int clickable = 0;
        int glyphs = 0;
    };
    const Looked& GetLooked() const { return looked; }

private:
    /// A key or button of the menus, drawn.
    struct Shown {
        const Sprite* sprite;
        /// The item that it is on, if any.
        Ref<MenuItem> item;
        MenuPress press;
        std::string_view input;
        /// Drawn beneath a cover of the whole screen.
        bool covered;
    };
    std::vector<Shown> PromptsShown(const DrawList& frame);
    /// Every key or button drawn out in front, or in a legend wherever it shows, but those of the controls' legend.
    std::vector<const Sprite*> GlyphsShown(const DrawList& frame);
    /// The other owner of a later quad that lies over all of the box: a shade or a panel, under which it is dimmed
    /// or hidden.
    const Drawable* Over(const DrawList& frame, std::size_t after, const Rect& box, const GameObject& own);
    /// Whether what the object draws is out in front, above every cover of the whole screen and under no shade;
    /// otherwise what dims it.
    std::string Dimmed(const DrawList& frame, const GameObject& object);

    LayoutCheck layout;
    Looked looked;
};
