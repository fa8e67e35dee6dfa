#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/launch_options.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/sprite_sheet.h"

/// What a player would find wrong in one drawn frame, read from its quads and never from its pixels on screen:
/// - a text that runs off the screen or out of its panel, the nearest picture of its own family drawn beneath it
///   that holds its centre, or whose letters lie on that panel's border;
/// - a text whose letters something drawn above it hides, unless that is a cover over the whole screen, under
///   which nothing is looked at, or comes with a picture over the whole screen, however faint, as a banner over the
///   level does;
/// - a text shrunk to fit below the smallest size that reads;
/// - the prompts of a device that the edition does not have;
/// - a picture that a player reads or presses (a button, a prompt, a marker on the map, a badge over a machine, a
///   speech bubble) that something else drawn above it hides, on the same terms;
/// - a pointer or an arrow that lights an item and touches a text's letters or lies on such a picture;
/// - a marker over the level (a guide arrow, a hint badge, an icon) that lies on a text's letters, drawn above them
///   or beneath them on the text's own panel;
/// - what is said or scored in play (a speech bubble, a score or a word rising from the player) lying over another
///   or over the player's figure;
/// - a text written for the player into the level (a note, a lesson) cut by the screen's edge, in any view;
/// - a button drawn where a tap at its middle reaches something else than it or what takes every tap, so that
///   pressing it does nothing, unless it shows that it takes none; and one of the level's drawn over a screen of
///   the menus.
class LayoutCheck {
public:
    /// Letters smaller than this do not read.
    static constexpr float kSmallestSize = 8;

    struct Rules {
        Edition edition = Edition::Desktop;
        /// While a pad is in use the prompts are the pad's: the desktop shows no keys then, and the touch edition
        /// shows pad prompts only then.
        bool padInUse = false;
        /// Lines that roll up the screen, as credits do, cross its top and bottom edges on their way.
        bool rolling = false;
        /// Texts that speak of keys or a mouse, as they read in the language shown: the touch edition shows none.
        std::vector<std::string> desktopTexts;
        /// The player's figure, in play: nothing said or scored may lie over it.
        const Drawable* player = nullptr;
    };

    /// One line for each fault.
    std::vector<std::string> Inspect(const DrawList& frame, const Rules& rules);
    /// Of what would be drawn now.
    std::vector<std::string> InspectScene(const Rules& rules);
    /// The first of the frame's quads above its topmost cover of the whole screen, under which nothing is looked at.
    std::size_t FirstUncovered(const DrawList& frame);
    /// The box around the quad on screen.
    static Rect BoxOf(const DrawList::Quad& quad);
    /// How opaque the quad is at that point of the screen, its tint and its pixels both: 0 outside it.
    float OpacityAt(const DrawList::Quad& quad, Vec2 point);

private:
    /// How much of `area` the quad hides: its own pixels decide, so a frame's empty middle hides nothing.
    float HiddenArea(const DrawList::Quad& quad, const Rect& area);
    /// Whether the quad's own pixels hide the point.
    bool SolidAt(const DrawList::Quad& quad, Vec2 point);
    /// Whether the drawable's quads among those hide the point.
    bool OpaqueAt(const DrawList& frame, const Drawable* owner, std::size_t from, std::size_t to, Vec2 point);
    const Image& PixelsOf(const SheetRef& sheet);
    static std::optional<Color> SheetColourAt(const DrawList::Quad& quad, const Image& image, Vec2 point);
    /// The colour that the drawable's quads among those show at the point, the topmost first.
    std::optional<Color> ColourAt(const DrawList& frame, const Drawable* owner, std::size_t from, std::size_t to,
                                  Vec2 point);
    /// The plain middle of the panel that the text lies on, inside its border: nothing when it has no colour of its
    /// own there to find.
    std::optional<Rect> PlainBeneath(const DrawList& frame, const Drawable* panel, std::size_t from, std::size_t to,
                                     const Rect& panelBox, const Rect& text);

    std::map<const SpriteSheet*, std::pair<SheetRef, Image>> pixels;
};
