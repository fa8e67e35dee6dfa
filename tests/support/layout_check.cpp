#include "support/layout_check.h"

#include <array>

#include <fmt/core.h>

#include "input/touch/touch_picking.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/scene_composer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_sheet.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/widgets/button.h"
#include "platform/widgets/pointer_target.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/floating_score.h"
#include "ui/hud/speech_bubble.h"
#include "ui/widgets/localized_caption.h"

namespace {

/// Half a unit either way is rounding, not a fault.
constexpr float kSlack = 0.5F;

/// A colour's channel as the byte that a picture stores.
int Byte(float channel) {
    return static_cast<int>(std::lround(channel * 255));
}

/// A picture spanning the whole screen covers it once its solid pixels hide at least this share of it: a shade or a
/// fade under half opaque hides nothing, and what lies beneath it is still looked at.
constexpr float kCoverShare = 0.2F;
/// A pixel at least this opaque hides what is beneath it.
constexpr float kOpaque = 0.5F;
/// Letters are hidden once this much of one letter's cell is, the margins of each cell aside.
constexpr float kHiddenShare = 0.3F;
constexpr float kCellMargin = 0.15F;
/// Steps across an area when its pixels are looked at, in screen units.
constexpr float kSampleStep = 0.5F;
constexpr std::size_t kQuotedLength = 28;
/// Colours this close, summed over their channels, are one colour.
constexpr float kSameColour = 0.05F;
/// What is said or scored lies over the player once it hides this share of the figure: the tip of a tail on a hat
/// does not.
constexpr float kOverPlayerShare = 0.1F;

Rect BoxOf(const DrawList::Quad& quad) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec2& corner : quad.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return Rect::Between(low, high);
}

/// Empty, with no width or height, when they do not meet.
Rect Meet(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return Rect::Between(low, glm::max(low, high));
}

Rect Join(const Rect& a, const Rect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

float Area(const Rect& r) {
    return r.width * r.height;
}

bool Holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.Max().x <= outer.Max().x + kSlack &&
           inner.Max().y <= outer.Max().y + kSlack;
}

bool Spans(const Rect& box, const Rect& area) {
    return Holds(box, area);
}

/// How far `inner` sticks out of `outer` on each side that it does, as "right by 12".
std::string Overhang(const Rect& outer, const Rect& inner) {
    std::vector<std::string> sides;
    const auto side = [&](std::string_view name, float by) {
        if (by > kSlack) sides.push_back(fmt::format("{} by {:.0f}", name, std::ceil(by)));
    };
    side("left", outer.x - inner.x);
    side("right", inner.Max().x - outer.Max().x);
    side("bottom", outer.y - inner.y);
    side("top", inner.Max().y - outer.Max().y);
    std::string joined;
    for (const std::string& s : sides) joined += (joined.empty() ? "" : ", ") + s;
    return joined;
}

Rect ClipOf(const DrawList& frame, const DrawList::Quad& quad) {
    return quad.clipArea < 0 ? kWholeView : Meet(kWholeView, frame.ClipAreas()[quad.clipArea]);
}

bool IsGlyph(const DrawList::Quad& quad) {
    return quad.sheet == nullptr && quad.glyph.code != 0;
}

/// The quad's own place for a point on screen, each from 0 to 1, taking it as the parallelogram of its first,
/// second and last corners.
std::optional<Vec2> PlaceIn(const DrawList::Quad& quad, Vec2 point) {
    const Vec2 origin = quad.corners[0], across = quad.corners[1] - origin, up = quad.corners[3] - origin;
    const float det = across.x * up.y - across.y * up.x;
    if (std::abs(det) < 1e-6F) return std::nullopt;
    const Vec2 d = point - origin;
    const Vec2 uv{(d.x * up.y - d.y * up.x) / det, (across.x * d.y - across.y * d.x) / det};
    if (uv.x < 0 || uv.x > 1 || uv.y < 0 || uv.y > 1) return std::nullopt;
    return uv;
}

/// For shapes of plain colour, which may be triangles: whether the point is inside their outline.
bool InsideOutline(const DrawList::Quad& quad, Vec2 point) {
    bool anyLeft = false, anyRight = false;
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
        const Vec2 a = quad.corners[i], b = quad.corners[(i + 1) % quad.corners.size()];
        if (a == b) continue;
        const float side = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        anyLeft |= side > 0;
        anyRight |= side < 0;
    }
    return !(anyLeft && anyRight);
}

std::string Quoted(const Text& text) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.GetText().size(); ++i) {
        const char c = text.GetText()[i];
        const bool starts = (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
        if (starts && ++characters > kQuotedLength) return fmt::format("\"{}...\"", shown);
        shown += c == '\n' ? ' ' : c;
    }
    return fmt::format("\"{}\"", shown);
}

std::string Letters(const std::vector<char32_t>& codes) {
    std::string letters;
    for (const char32_t code : codes) {
        if (code < 0x80) {
            letters += static_cast<char>(code);
        } else if (code < 0x800) {
            letters += static_cast<char>(0xC0 | (code >> 6));
            letters += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            letters += static_cast<char>(0xE0 | (code >> 12));
            letters += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            letters += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return letters;
}

/// The whole text's box on screen, the parts that are not drawn because they are off it included.
Rect WholeBox(const Text& text) {
    const GameObject& object = text.Object();
    const GameObject::Placement& placement = object.WorldPlacement();
    const View view = Camera::ViewOf(object);
    const Rect local = text.LocalBounds();
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec2& corner : {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
        const Vec3 world = placement.origin + placement.axes * Vec3(corner, 0);
        const Vec2 screen = view.ToScreen(Vec2(world));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return Rect::Between(low, high);
}

/// One text as it is drawn: the quads of its letters, those of its outline and shadow aside.
struct ShownText {
    const Text* text = nullptr;
    std::vector<std::size_t> letters;
    std::size_t first = 0, last = 0;
    Rect drawn, clip;
};

struct Owned {
    Rect box;
    std::size_t first = 0;
};

std::string NameOf(const Drawable& drawable) {
    return drawable.Object().Path();
}

/// Prompts that only one kind of device has, by sheet and picture.
enum class Device { None, Keys, Pad, Touch };

Device DeviceOf(std::string_view sheet, std::string_view picture) {
    if (sheet == "glyphs") {
        if (picture.starts_with("Key")) return Device::Keys;
        if (picture.starts_with("Pad")) return Device::Pad;
        if (picture.starts_with("Touch")) return Device::Touch;
    }
    if (sheet == "touch") return Device::Touch;
    if (sheet == "menus/devices") {
        if (picture == "keyboard") return Device::Keys;
        if (picture == "gamepad" || picture == "start") return Device::Pad;
        for (const std::string_view touch :
             {"tap", "hold", "swipe", "pinch", "pan", "stick", "tap_screen", "stick_screen"})
            if (picture == touch) return Device::Touch;
    }
    return Device::None;
}

bool Allowed(Device device, const LayoutCheck::Rules& rules) {
    switch (device) {
        case Device::None: return true;
        case Device::Keys: return rules.edition == Edition::Desktop && !rules.padInUse;
        case Device::Pad: return rules.edition == Edition::Desktop || rules.padInUse;
        case Device::Touch: return rules.edition == Edition::Touch;
    }
    return true;
}

/// What a picture is to a player, where its sheet and picture tell: something to read, or what lights an item.
enum class Role { Plain, Read, Pointer };

struct NamedPicture {
    std::string_view sheet;
    /// A picture whose name ends in '*' stands for all that begin so.
    std::string_view picture;
    Role role;
    std::string_view what;
};

constexpr std::array kNamedPictures = {
    NamedPicture{"menus/map", "stop", Role::Read, "a stop on the route"},
    NamedPicture{"menus/map", "stop_final", Role::Read, "a stop on the route"},
    NamedPicture{"objects/hints", "*", Role::Read, "a hint badge"},
    NamedPicture{"actions", "*", Role::Read, "a pickup icon"},
    NamedPicture{"prompts", "action_badge", Role::Read, "a pickup icon"},
    NamedPicture{"glyphs", "*", Role::Read, "a prompt"},
    NamedPicture{"ui", "step", Role::Read, "a value's arrow"},
    NamedPicture{"ui", "step_idle", Role::Read, "a value's arrow"},
    NamedPicture{"ui", "pointers*", Role::Pointer, "a pointer"},
    NamedPicture{"ui", "red_pointers*", Role::Pointer, "a pointer"},
    NamedPicture{"menus/map", "arrow*", Role::Pointer, "a pointer"},
};

/// A name that ends in '*' stands for all that begin so.
bool Matches(std::string_view pattern, std::string_view picture) {
    return pattern.ends_with('*') ? picture.starts_with(pattern.substr(0, pattern.size() - 1)) : picture == pattern;
}

const NamedPicture* NamedOf(std::string_view sheet, std::string_view picture) {
    for (const NamedPicture& named : kNamedPictures) {
        if (named.sheet == sheet && Matches(named.picture, picture)) return &named;
    }
    return nullptr;
}

/// What marks a thing in the level for the player: it keeps off the letters of what is read.
struct Marker {
    std::string_view sheet;
    std::string_view picture;
    std::string_view what;
};

constexpr std::array kMarkers = {
    Marker{"scenery/training", "pointer*", "a guide arrow"},
    Marker{"objects/hints", "*", "a hint badge"},
    Marker{"actions", "*", "a pickup icon"},
    Marker{"prompts", "action_badge", "a pickup icon"},
    Marker{"touch", "use_marker*", "the use marker"},
    Marker{"cast/icons", "*", "a unit's icon"},
};

const Marker* MarkerOf(std::string_view sheet, std::string_view picture) {
    for (const Marker& marker : kMarkers) {
        if (marker.sheet == sheet && Matches(marker.picture, picture)) return &marker;
    }
    return nullptr;
}

/// The object that a press on what it draws goes to: its own or the nearest above it with a pointer target.
const GameObject* ButtonOf(const GameObject& object) {
    for (const GameObject* up = &object; up; up = up->Parent().Get()) {
        for (const Ref<Component>& component : up->Components())
            if (const auto* target = component.As<PointerTarget>().Get(); target && target->IsLive()) return up;
    }
    return nullptr;
}

/// A button that takes no presses and shows it, as the chosen tab of a row does or a greyed one: its collider is
/// off, and it is drawn pressed or disabled.
bool ShowsItTakesNoPress(const GameObject& button) {
    const Ref<Collider> collider = button.GetComponent<Collider>();
    const Ref<Button> look = button.GetComponent<Button>();
    return (!collider || !collider->Enabled()) && look &&
           (look->State() == ButtonLook::Pressed || look->State() == ButtonLook::Disabled);
}

/// A control's lit frame, which takes no taps of its own: a tap on it presses the control that it lies in.
bool PressedThrough(const GameObject& button, const GameObject& reached) {
    const Ref<Collider> collider = button.GetComponent<Collider>();
    return button.IsInside(reached) && (!collider || !collider->Enabled());
}

/// What takes every tap, as a dialog's shade, a fade or the loading screen does.
bool TakesTheWholeScreen(const GameObject& object) {
    const Ref<Collider> collider = object.GetComponent<Collider>();
    return collider && Spans(collider->Bounds(), kWholeView);
}

/// A picture that a player reads or presses, and what it belongs to: covers from that are its own.
struct Needed {
    const Drawable* owner = nullptr;
    const GameObject* family = nullptr;
    std::string what;
};

}  // namespace

std::vector<std::string> LayoutCheck::InspectScene(const Rules& rules) {
    SceneComposer composer;
    return Inspect(composer.Compose(), rules);
}

std::vector<std::string> LayoutCheck::Inspect(const DrawList& frame, const Rules& rules) {
    const std::vector<DrawList::Quad>& quads = frame.Quads();
    const std::vector<const Drawable*>& owners = frame.Owners();
    std::vector<std::string> faults;

    const std::size_t start = FirstUncovered(frame);

    // A picture over the whole screen, however faint, comes with what its family draws above it: a banner over the
    // level, a dialog's board, a fade's busy sign. All of that lies over the screen beneath the picture, and hides
    // nothing there. Its family is the widest one of which nothing is drawn beneath it.
    std::vector<std::size_t> overlaid(quads.size(), quads.size());
    std::map<const GameObject*, std::size_t> firstDrawn;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        if (!owners[i]) continue;
        for (const GameObject* up = &owners[i]->Object(); up && firstDrawn.try_emplace(up, i).second;)
            up = up->Parent().Get();
    }
    for (std::size_t i = start; i < quads.size(); ++i) {
        const DrawList::Quad& quad = quads[i];
        if (!owners[i] || IsGlyph(quad) || !Spans(BoxOf(quad), kWholeView) || !Spans(ClipOf(frame, quad), kWholeView))
            continue;
        const GameObject* family = &owners[i]->Object();
        while (family->Parent() && firstDrawn.at(family->Parent().Get()) >= firstDrawn.at(family))
            family = family->Parent().Get();
        for (std::size_t j = i; j < quads.size(); ++j) {
            if (owners[j] && owners[j]->Object().IsInside(*family)) overlaid[j] = std::min(overlaid[j], i);
        }
    }
    // Whether the quad lies over the whole screen for what is drawn up to `last`.
    const auto overWholeScreen = [&](std::size_t quad, std::size_t last) {
        return overlaid[quad] < quads.size() && last < overlaid[quad];
    };

    std::vector<ShownText> texts;
    std::map<const Drawable*, Owned> pictures;
    std::map<const Drawable*, std::vector<std::size_t>> pictureQuads;
    std::map<const Drawable*, std::size_t> textIndex;
    for (std::size_t i = start; i < quads.size(); ++i) {
        const Drawable* owner = owners[i];
        if (!owner) continue;
        const DrawList::Quad& quad = quads[i];
        const Rect clip = ClipOf(frame, quad);
        const Rect box = Meet(BoxOf(quad), clip);
        if (const auto* text = dynamic_cast<const Text*>(owner)) {
            auto [found, added] = textIndex.try_emplace(text, texts.size());
            if (added) texts.push_back({.text = text, .first = i, .clip = clip});
            ShownText& shown = texts[found->second];
            shown.last = i;
            if (IsGlyph(quad) && quad.glyph.stroke == GlyphStyle::Stroke::Plain && Area(box) > 0)
                shown.letters.push_back(i);
            continue;
        }
        auto [found, added] = pictures.try_emplace(owner, Owned{box, i});
        if (!added) found->second.box = Join(found->second.box, box);
        if (Area(box) > 0) pictureQuads[owner].push_back(i);
        const auto* sprite = dynamic_cast<const Sprite*>(owner);
        if (!added || !sprite || quad.sheet == nullptr || Area(box) <= 0) continue;
        const Device device = DeviceOf((*quad.sheet)->Name(), sprite->FrameName());
        if (!Allowed(device, rules)) {
            faults.push_back(fmt::format("{} shows {}/{}, a prompt for {}", NameOf(*owner), (*quad.sheet)->Name(),
                                         sprite->FrameName(),
                                         device == Device::Keys  ? "keys"
                                         : device == Device::Pad ? "a pad"
                                                                 : "touch"));
        }
    }

    // A shadow with no outline beneath it is drawn as plain letters, the same ones as those read above it.
    for (ShownText& shown : texts) {
        if (shown.text->HasShadow() && !shown.text->HasOutline()) {
            shown.letters.erase(shown.letters.begin(),
                                shown.letters.begin() + static_cast<std::ptrdiff_t>(shown.letters.size() / 2));
        }
        for (const std::size_t letter : shown.letters)
            shown.drawn = Join(shown.drawn, Meet(BoxOf(quads[letter]), shown.clip));
    }

    // A label's shadow may be a text of its own, the same words on a sibling drawn just beneath: the label on top is
    // the one that is read.
    const auto isShadow = [&](const ShownText& shown) {
        return std::ranges::any_of(texts, [&](const ShownText& other) {
            return other.first > shown.last && other.text->GetText() == shown.text->GetText() &&
                   other.text->Object().Parent() == shown.text->Object().Parent() &&
                   Area(Meet(other.drawn, shown.drawn)) > Area(shown.drawn) / 2;
        });
    };
    // Of each text that is read: where its panel's drawing starts, if it has one.
    std::map<const Text*, std::optional<std::size_t>> read;
    for (const ShownText& shown : texts) {
        if (shown.letters.empty() || isShadow(shown)) continue;
        const Text& text = *shown.text;
        const GameObject& object = text.Object();
        const Camera* camera = Camera::Of(object).Get();
        const bool inWorld = camera && camera == Camera::Main().Get();
        const View view = Camera::ViewOf(object);
        const Rect whole = WholeBox(text);
        const Rect shownPart = Meet(whole, shown.clip);

        // Its panel: in the nearest family that has one, the smallest picture beneath it that holds its centre and
        // shows there. One drawn over by another there, a glow behind a stamp say, is not what the text lies on.
        const Drawable* panel = nullptr;
        Rect panelBox;
        const Vec2 centre = shown.drawn.Centre();
        int generations = 0;
        for (const GameObject* family = &object; family && !panel; family = family->Parent().Get(), ++generations) {
            // In the world a text's family is near: a sign on its board, a line in its bubble.
            if (inWorld && generations > 1) break;
            for (const auto& [owner, picture] : pictures) {
                if (picture.first >= shown.first || !owner->Object().IsInside(*family)) continue;
                if (Camera::Of(owner->Object()).Get() != camera || Spans(picture.box, kWholeView)) continue;
                if (!picture.box.Contains(centre) || !OpaqueAt(frame, owner, picture.first, shown.first, centre))
                    continue;
                const auto coveredBy = [&](std::size_t from, const Drawable* other) {
                    return OpaqueAt(frame, other, from, shown.first, centre);
                };
                if (panel && coveredBy(picture.first, panel)) continue;
                if (!panel || coveredBy(pictures.at(panel).first, owner) || Area(picture.box) < Area(panelBox)) {
                    panel = owner;
                    panelBox = picture.box;
                }
            }
        }

        const std::string quoted = fmt::format("{} ({})", Quoted(text), object.Path());
        if (rules.edition == Edition::Touch && std::ranges::count(rules.desktopTexts, text.GetText()) > 0)
            faults.push_back(fmt::format("{} speaks of keys, which a touch screen has not", quoted));
        // A zoomed view cuts the world at its edges, and the player moves it to read what stays in place. What is
        // said does not wait: a speech bubble must read wherever it is, the rest only when the whole level shows.
        const bool lettering = inWorld && !panel;
        const bool spoken = inWorld && object.GetComponentInParent<SpeechBubble>();
        // A score or a word that rises from the player is read as it goes by.
        const bool risen = inWorld && object.GetComponentInParent<ScorePopup>();
        // A text put into the level in the player's own language (a note, a lesson) is written for the player to read
        // there, so it lies whole on the screen in any view; lettering painted into the art need not. Either may lie
        // under the screen's own layer in a zoomed view, which the player moves.
        const bool written = inWorld && object.GetComponent<LocalizedCaption>();
        const bool framed = inWorld && !spoken && view.zoom > 1;
        const Rect sideways = rules.rolling ? Rect{0, whole.y, kViewWidth, whole.height} : kWholeView;
        if (!lettering || risen || written)
            read.emplace(&text, panel ? std::optional(pictures.at(panel).first) : std::nullopt);
        if ((!framed || written) && (!lettering || written || view.zoom <= 1) && shown.clip == kWholeView &&
            !Holds(sideways, whole)) {
            faults.push_back(fmt::format("{} runs off the screen: {}", quoted, Overhang(sideways, whole)));
        }
        if (panel && !Holds(panelBox, shownPart)) {
            faults.push_back(
                fmt::format("{} leaves its panel {}: {}", quoted, NameOf(*panel), Overhang(panelBox, shownPart)));
        } else if (panel) {
            // Inside it, its letters keep off the border. A narrow letter leaves room in its cell above and below,
            // while a wide one, as Korean's are, fills it.
            Rect letters;
            for (const std::size_t letter : shown.letters) {
                const Rect cell = Meet(BoxOf(quads[letter]), shown.clip);
                const float margin = quads[letter].glyph.cells > 1 ? 0 : kCellMargin;
                letters = Join(letters, cell.Grown(-margin * std::min(cell.width, cell.height)));
            }
            const std::optional<Rect> plain =
                PlainBeneath(frame, panel, pictures.at(panel).first, shown.first, panelBox, shown.drawn);
            if (plain && !Holds(*plain, letters)) {
                faults.push_back(fmt::format("{} touches the border of its panel {}: {}", quoted, NameOf(*panel),
                                             Overhang(*plain, letters)));
            }
        }

        // Shrunk to fit: the height of its letters against the size it asks for, the object's own scale aside.
        const float scale = glm::length(object.WorldPlacement().axes[1]) * view.zoom;
        const float drawnSize = BoxOf(quads[shown.letters.front()]).height / std::max(scale, 1e-3F);
        if (drawnSize < std::min(text.FontSize(), kSmallestSize) - 0.01F) {
            faults.push_back(fmt::format("{} is shrunk to size {:.0f} to fit, below the {:.0f} that reads", quoted,
                                         drawnSize, kSmallestSize));
        }

        // What is drawn above it. Lettering in the world is walked over, and is not looked at for that.
        if (lettering && !risen) continue;
        std::map<const Drawable*, std::vector<float>> hidden;
        for (std::size_t j = shown.last + 1; j < quads.size(); ++j) {
            const Drawable* owner = owners[j];
            const DrawList::Quad& cover = quads[j];
            // Its shadow may be a text of its own on the same object.
            if (!owner || &owner->Object() == &object || !BoxOf(cover).Overlaps(shown.drawn) ||
                overWholeScreen(j, shown.last))
                continue;
            // The screen's own layer lies over a framed sign wherever the player has moved the view.
            if (framed && Camera::Of(owner->Object()).Get() != camera) continue;
            const Rect reach = ClipOf(frame, cover);
            for (std::size_t k = 0; k < shown.letters.size(); ++k) {
                const Rect cell = Meet(BoxOf(quads[shown.letters[k]]), shown.clip);
                const Rect inner = cell.Grown(-kCellMargin * std::min(cell.width, cell.height));
                const float area = HiddenArea(cover, Meet(inner, reach));
                if (area <= 0) continue;
                std::vector<float>& letters = hidden[owner];
                letters.resize(shown.letters.size());
                letters[k] += area / std::max(Area(inner), 1e-3F);
            }
        }
        // The looks of the item that the text captions, if it captions one.
        const GameObject* looks = nullptr;
        for (const GameObject* up = object.Parent().Get(); up && !looks; up = up->Parent().Get())
            looks = up->FindChild(menu_names::kLooks).Get();
        for (const auto& [owner, letters] : hidden) {
            std::vector<char32_t> codes;
            for (std::size_t k = 0; k < letters.size(); ++k) {
                if (letters[k] >= kHiddenShare) codes.push_back(quads[shown.letters[k]].glyph.code);
            }
            if (codes.empty()) continue;
            // An item's other look, its highlighted one say, takes the place of the whole text.
            if (codes.size() == letters.size() && looks && owner->Object().IsInside(*looks)) continue;
            faults.push_back(fmt::format("{} is covered by {} (\"{}\")", quoted, NameOf(*owner), Letters(codes)));
        }
    }

    // The pictures that a player reads or presses, and the pointers that light items.
    const Camera* world = Camera::Main().Get();
    std::vector<Needed> needed;
    std::vector<const Drawable*> pointers;
    std::map<const GameObject*, Owned> buttons;
    for (const auto& [owner, drawn] : pictureQuads) {
        const GameObject& object = owner->Object();
        const DrawList::Quad& quad = quads[drawn.front()];
        const auto* sprite = dynamic_cast<const Sprite*>(owner);
        const NamedPicture* named =
            sprite && quad.sheet ? NamedOf((*quad.sheet)->Name(), sprite->FrameName()) : nullptr;
        if (named && named->role == Role::Pointer) {
            pointers.push_back(owner);
            continue;
        }
        const Rect box = pictures.at(owner).box;
        if (Spans(box, kWholeView)) continue;
        const GameObject* button = ButtonOf(object);
        // Taps find what is drawn where the screen's space is its world's, as the interface's is.
        const Vec2 at(object.WorldPlacement().origin);
        if (button && !ShowsItTakesNoPress(*button) &&
            glm::distance(Camera::ViewOf(object).ToScreen(at), at) < kSlack) {
            auto [found, added] = buttons.try_emplace(button, Owned{box, drawn.front()});
            found->second.box = Join(found->second.box, box);
            found->second.first = std::min(found->second.first, drawn.front());
        }
        const Ref<SpeechBubble> bubble = object.GetComponentInParent<SpeechBubble>();
        if (!button && !named && !bubble) continue;
        // A pickup icon is drawn in layers, its glow beneath its badge and its picture: they are one icon.
        const bool layered = named && named->what == "a pickup icon" && object.Parent();
        const GameObject* family = button    ? button
                                   : bubble  ? &bubble->Object()
                                   : layered ? object.Parent().Get()
                                             : &object;
        needed.push_back({owner, family, named ? std::string(named->what) : button ? "a button" : "a speech bubble"});
    }
    // A big picture is looked at more coarsely, unless each of its pixels counts.
    const auto solidPoints = [&](const Drawable* owner, bool fine) {
        std::vector<Vec2> points;
        const Rect area = pictures.at(owner).box;
        if (Area(area) <= 0) return points;
        const float step = fine ? kSampleStep : std::max(kSampleStep, std::sqrt(Area(area) / 2048));
        const std::vector<std::size_t>& drawn = pictureQuads.at(owner);
        for (float y = area.y + step / 2; y < area.Max().y; y += step) {
            for (float x = area.x + step / 2; x < area.Max().x; x += step) {
                const Vec2 point{x, y};
                const auto solid = [&](std::size_t i) {
                    return ClipOf(frame, quads[i]).Contains(point) && SolidAt(quads[i], point);
                };
                if (std::ranges::any_of(drawn, solid)) points.push_back(point);
            }
        }
        return points;
    };

    // None is hidden by what is drawn above it, unless that is its own.
    for (const Needed& item : needed) {
        const GameObject& object = item.owner->Object();
        const Rect box = pictures.at(item.owner).box;
        const Camera* camera = Camera::Of(object).Get();
        // As with a sign, the player moves a zoomed view to see what lies under the screen's own layer; what is
        // said must be seen wherever it is.
        const bool framed =
            camera && camera == world && Camera::ViewOf(object).zoom > 1 && item.what != "a speech bubble";
        std::map<const Drawable*, std::vector<std::size_t>> covers;
        for (std::size_t j = pictureQuads.at(item.owner).back() + 1; j < quads.size(); ++j) {
            const Drawable* owner = owners[j];
            // A pointer is held to more below, whether it is drawn above or beneath.
            if (!owner || owner->Object().IsInside(*item.family) || std::ranges::count(pointers, owner) > 0 ||
                !BoxOf(quads[j]).Overlaps(box) || overWholeScreen(j, pictureQuads.at(item.owner).back()))
                continue;
            if (framed && Camera::Of(owner->Object()).Get() != camera) continue;
            covers[owner].push_back(j);
        }
        if (covers.empty()) continue;
        const std::vector<Vec2> points = solidPoints(item.owner, false);
        for (const auto& [owner, over] : covers) {
            const auto hides = [&](Vec2 point) {
                return std::ranges::any_of(over, [&](std::size_t j) {
                    return ClipOf(frame, quads[j]).Contains(point) && SolidAt(quads[j], point);
                });
            };
            const auto hidden = static_cast<float>(std::ranges::count_if(points, hides));
            if (!points.empty() && hidden >= kHiddenShare * static_cast<float>(points.size())) {
                faults.push_back(
                    fmt::format("{} ({}) is hidden by {}", NameOf(*item.owner), item.what, NameOf(*owner)));
            }
        }
    }

    // A pointer keeps off the letters of every text, its own item's caption too, and off every other picture that
    // is read or pressed, whichever is drawn above.
    for (const Drawable* pointer : pointers) {
        const GameObject* button = ButtonOf(pointer->Object());
        const GameObject& family = button ? *button : pointer->Object();
        const std::vector<Vec2> points = solidPoints(pointer, true);
        if (points.empty()) continue;
        for (const ShownText& shown : texts) {
            if (shown.letters.empty() || isShadow(shown) || !shown.drawn.Overlaps(pictures.at(pointer).box)) continue;
            std::vector<char32_t> codes;
            // Touching is meeting a letter's cell, with no room between them.
            for (const std::size_t letter : shown.letters) {
                const Rect cell = Meet(BoxOf(quads[letter]), shown.clip).Grown(kSlack);
                if (std::ranges::any_of(points, [&](Vec2 point) { return cell.Contains(point); }))
                    codes.push_back(quads[letter].glyph.code);
            }
            if (codes.empty()) continue;
            faults.push_back(fmt::format("{} ({}) is touched by the pointer {} (\"{}\")", Quoted(*shown.text),
                                         shown.text->Object().Path(), NameOf(*pointer), Letters(codes)));
        }
        for (const Needed& item : needed) {
            // Its own item's plain pictures are what it lights; what the item shows to be read is not.
            const bool plain = item.what == "a button" && item.owner->Object().IsInside(family);
            if (plain || !pictures.at(item.owner).box.Overlaps(pictures.at(pointer).box)) continue;
            const std::vector<std::size_t>& drawn = pictureQuads.at(item.owner);
            const bool touches = std::ranges::any_of(points, [&](Vec2 point) {
                return std::ranges::any_of(drawn, [&](std::size_t i) { return SolidAt(quads[i], point); });
            });
            if (touches) {
                faults.push_back(fmt::format("{} ({}) is touched by the pointer {}", NameOf(*item.owner), item.what,
                                             NameOf(*pointer)));
            }
        }
    }

    // A marker keeps off the letters of what is read, whether it is drawn above them or beneath them on their own
    // panel, where it shows between them.
    for (const auto& [owner, drawn] : pictureQuads) {
        const auto* sprite = dynamic_cast<const Sprite*>(owner);
        const DrawList::Quad& quad = quads[drawn.front()];
        const Marker* marker = sprite && quad.sheet ? MarkerOf((*quad.sheet)->Name(), sprite->FrameName()) : nullptr;
        if (!marker) continue;
        const std::vector<Vec2> points = solidPoints(owner, true);
        for (const ShownText& shown : texts) {
            const auto panel = read.find(shown.text);
            if (panel == read.end() || shown.text->Object().IsInside(owner->Object()) ||
                !shown.drawn.Overlaps(pictures.at(owner).box))
                continue;
            const bool above = drawn.front() > shown.first;
            if (!above && panel->second && drawn.front() < *panel->second) continue;
            std::vector<char32_t> codes;
            for (const std::size_t letter : shown.letters) {
                const Rect cell = Meet(BoxOf(quads[letter]), shown.clip);
                const Rect inner = cell.Grown(-kCellMargin * std::min(cell.width, cell.height));
                if (std::ranges::any_of(points, [&](Vec2 point) { return inner.Contains(point); }))
                    codes.push_back(quads[letter].glyph.code);
            }
            if (codes.empty()) continue;
            faults.push_back(fmt::format("{} ({}) has {} {} on its letters (\"{}\")", Quoted(*shown.text),
                                         shown.text->Object().Path(), marker->what, NameOf(*owner), Letters(codes)));
        }
    }

    // What is said or scored in play lies clear of the rest of it and of the player: a bubble, paper and line, and
    // the letters of a score or a word that rises. What has faded too far to hide anything is gone.
    struct Said {
        const GameObject* family = nullptr;
        std::string name;
        Rect box;
        std::size_t first = 0;
    };
    std::vector<Said> said;
    const auto sayer = [](const GameObject& object) -> const GameObject* {
        if (const Ref<SpeechBubble> bubble = object.GetComponentInParent<SpeechBubble>()) return &bubble->Object();
        if (const Ref<ScorePopup> popup = object.GetComponentInParent<ScorePopup>()) return &popup->Object();
        return nullptr;
    };
    for (std::size_t i = start; i < quads.size(); ++i) {
        const DrawList::Quad& quad = quads[i];
        if (!owners[i] || quad.color.a < kOpaque) continue;
        const bool letter = IsGlyph(quad);
        if (letter && quad.glyph.stroke != GlyphStyle::Stroke::Plain) continue;
        const auto* text = dynamic_cast<const Text*>(owners[i]);
        if (text && !letter) continue;
        const Rect box = Meet(BoxOf(quad), ClipOf(frame, quad));
        if (Area(box) <= 0) continue;
        const GameObject* family = sayer(owners[i]->Object());
        if (!family) continue;
        auto found = std::ranges::find(said, family, &Said::family);
        if (found == said.end()) found = said.insert(said.end(), {family, family->Path(), {}, i});
        found->box = Join(found->box, box);
        if (text) found->name = fmt::format("{} ({})", Quoted(*text), text->Object().Path());
    }
    for (auto a = said.begin(); a != said.end(); ++a) {
        for (auto b = std::next(a); b != said.end(); ++b) {
            if (Area(Meet(a->box.Grown(-kSlack), b->box.Grown(-kSlack))) <= 0) continue;
            const auto& [over, under] = a->first > b->first ? std::pair(*a, *b) : std::pair(*b, *a);
            faults.push_back(fmt::format("{} lies over {}", over.name, under.name));
        }
    }
    if (rules.player && pictures.contains(rules.player)) {
        const std::vector<Vec2> figure = solidPoints(rules.player, true);
        for (const Said& item : said) {
            const auto over =
                static_cast<float>(std::ranges::count_if(figure, [&](Vec2 point) { return item.box.Contains(point); }));
            if (figure.empty() || over < kOverPlayerShare * static_cast<float>(figure.size())) continue;
            faults.push_back(fmt::format("{} lies over the player {}", item.name, NameOf(*rules.player)));
        }
    }

    // A button is drawn only where it acts: a tap at its middle reaches it, and not something that lies over it;
    // and one of the level's own is not drawn over a screen of the menus, which has the player's presses then.
    const Ref<GameObject> menus = ScreenManager::GetRoot();
    for (const auto& [button, drawn] : buttons) {
        const Vec2 middle = drawn.box.Centre();
        const Ref<GameObject> reached = TouchPicking::Pick(middle);
        if (reached && !reached->IsInside(*button) && !TakesTheWholeScreen(*reached) &&
            !PressedThrough(*button, *reached)) {
            faults.push_back(fmt::format("{} is drawn where a tap reaches {}", button->Path(), reached->Path()));
            continue;
        }
        if (!menus || button->IsInside(*menus)) continue;
        const Camera* camera = Camera::Of(*button).Get();
        for (const auto& [owner, picture] : pictures) {
            const GameObject& object = owner->Object();
            if (picture.first >= drawn.first || !object.IsInside(*menus) || Camera::Of(object).Get() != camera ||
                !picture.box.Contains(middle) || !OpaqueAt(frame, owner, picture.first, drawn.first, middle))
                continue;
            const GameObject* screen = &object;
            while (screen->Parent() && screen->Parent().Get() != menus.Get()) screen = screen->Parent().Get();
            faults.push_back(fmt::format("{} is drawn over the screen {}, where a tap on it does nothing",
                                         button->Path(), screen->Path()));
            break;
        }
    }
    return faults;
}

Rect LayoutCheck::BoxOf(const DrawList::Quad& quad) {
    return ::BoxOf(quad);
}

float LayoutCheck::OpacityAt(const DrawList::Quad& quad, Vec2 point) {
    if (IsGlyph(quad) || !::BoxOf(quad).Contains(point)) return 0;
    if (!quad.sheet) return InsideOutline(quad, point) ? quad.color.a : 0;
    const std::optional<Color> colour = SheetColourAt(quad, PixelsOf(*quad.sheet), point);
    return colour ? colour->a : 0;
}

std::size_t LayoutCheck::FirstUncovered(const DrawList& frame) {
    const std::vector<DrawList::Quad>& quads = frame.Quads();
    for (std::size_t i = quads.size(); i-- > 0;) {
        const DrawList::Quad& quad = quads[i];
        if (IsGlyph(quad) || !Spans(BoxOf(quad), kWholeView) || !Spans(ClipOf(frame, quad), kWholeView)) continue;
        if (HiddenArea(quad, kWholeView) >= kCoverShare * Area(kWholeView)) return i + 1;
    }
    return 0;
}

bool LayoutCheck::SolidAt(const DrawList::Quad& quad, Vec2 point) {
    if (!BoxOf(quad).Contains(point)) return false;
    if (IsGlyph(quad)) {
        const Rect cell = BoxOf(quad);
        return cell.Grown(-kCellMargin * std::min(cell.width, cell.height)).Contains(point);
    }
    if (quad.color.a < kOpaque) return false;
    if (!quad.sheet) return InsideOutline(quad, point);
    const std::optional<Color> colour = SheetColourAt(quad, PixelsOf(*quad.sheet), point);
    return colour && colour->a >= kOpaque;
}

float LayoutCheck::HiddenArea(const DrawList::Quad& quad, const Rect& area) {
    const Rect box = Meet(BoxOf(quad), area);
    if (Area(box) <= 0) return 0;
    if (IsGlyph(quad)) {
        const Rect cell = BoxOf(quad);
        return Area(Meet(cell.Grown(-kCellMargin * std::min(cell.width, cell.height)), area));
    }
    if (quad.color.a < kOpaque) return 0;
    const bool upright = quad.corners[0].x == quad.corners[3].x && quad.corners[0].y == quad.corners[1].y;
    if (!quad.sheet && upright) return Area(box);

    const Image* image = quad.sheet ? &PixelsOf(*quad.sheet) : nullptr;
    // Big areas, such as a cover over the whole screen, are looked at more coarsely.
    const float step = std::max(kSampleStep, std::sqrt(Area(box) / 4096));
    int opaque = 0, samples = 0;
    for (float y = box.y + step / 2; y < box.Max().y; y += step) {
        for (float x = box.x + step / 2; x < box.Max().x; x += step) {
            ++samples;
            if (!image) {
                opaque += InsideOutline(quad, {x, y}) ? 1 : 0;
                continue;
            }
            const std::optional<Color> colour = SheetColourAt(quad, *image, {x, y});
            opaque += colour && colour->a >= kOpaque ? 1 : 0;
        }
    }
    return samples == 0 ? 0 : Area(box) * static_cast<float>(opaque) / static_cast<float>(samples);
}

std::optional<Color> LayoutCheck::SheetColourAt(const DrawList::Quad& quad, const Image& image, Vec2 point) {
    const std::optional<Vec2> place = PlaceIn(quad, point);
    if (!place || image.IsEmpty()) return std::nullopt;
    const PixelRect& source = quad.source;
    const int px = std::clamp(source.x + static_cast<int>(place->x * static_cast<float>(source.width)), source.x,
                              source.Right() - 1);
    const int py = std::clamp(source.Bottom() - 1 - static_cast<int>(place->y * static_cast<float>(source.height)),
                              source.y, source.Bottom() - 1);
    if (px < 0 || py < 0 || px >= image.width || py >= image.height) return std::nullopt;
    const auto& pixel = image.At(px, py);
    const Color& tint = quad.color;
    return Color{static_cast<float>(pixel.r) / 255 * tint.r, static_cast<float>(pixel.g) / 255 * tint.g,
                 static_cast<float>(pixel.b) / 255 * tint.b, static_cast<float>(pixel.a) / 255 * tint.a};
}

std::optional<Color> LayoutCheck::ColourAt(const DrawList& frame, const Drawable* owner, std::size_t from,
                                           std::size_t to, Vec2 point) {
    for (std::size_t i = to; i-- > from;) {
        const DrawList::Quad& quad = frame.Quads()[i];
        if (frame.Owners()[i] != owner || !ClipOf(frame, quad).Contains(point)) continue;
        if (!quad.sheet) {
            if (!IsGlyph(quad) && InsideOutline(quad, point) && BoxOf(quad).Contains(point)) return quad.color;
            continue;
        }
        if (std::optional<Color> colour = SheetColourAt(quad, PixelsOf(*quad.sheet), point)) return colour;
    }
    return std::nullopt;
}

std::optional<Rect> LayoutCheck::PlainBeneath(const DrawList& frame, const Drawable* panel, std::size_t from,
                                              std::size_t to, const Rect& panelBox, const Rect& text) {
    // The panel's own colour there: the one it shows most beneath the text, a speck of its grain aside.
    std::map<std::array<int, 4>, int> seen;
    const float step = std::max(kSampleStep, std::sqrt(Area(text) / 1024));
    for (float y = text.y + step / 2; y < text.Max().y; y += step) {
        for (float x = text.x + step / 2; x < text.Max().x; x += step) {
            if (const std::optional<Color> colour = ColourAt(frame, panel, from, to, {x, y}))
                ++seen[{Byte(colour->r), Byte(colour->g), Byte(colour->b), Byte(colour->a)}];
        }
    }
    if (seen.empty()) return std::nullopt;
    const auto most = std::ranges::max_element(seen, {}, [](const auto& entry) { return entry.second; })->first;
    const Color plain = Color::FromBytes(most[0], most[1], most[2], most[3]);
    const auto isPlain = [&](Vec2 point) {
        const std::optional<Color> colour = ColourAt(frame, panel, from, to, point);
        return colour && std::abs(colour->r - plain.r) + std::abs(colour->g - plain.g) + std::abs(colour->b - plain.b) +
                                 std::abs(colour->a - plain.a) <
                             kSameColour;
    };
    // From each edge inwards, along the lines through the text's centre, to the first point of that colour: what
    // lies before it is the border. A panel that has none of it on a way there is not one that this can read.
    const Vec2 centre = text.Centre();
    const auto inwards = [&](Vec2 edge, Vec2 way, float room) -> std::optional<float> {
        for (float in = kSampleStep / 2; in < room; in += kSampleStep)
            if (isPlain(edge + way * in)) return in - kSampleStep / 2;
        return std::nullopt;
    };
    const auto left = inwards({panelBox.x, centre.y}, {1, 0}, centre.x - panelBox.x);
    const auto right = inwards({panelBox.Max().x, centre.y}, {-1, 0}, panelBox.Max().x - centre.x);
    const auto bottom = inwards({centre.x, panelBox.y}, {0, 1}, centre.y - panelBox.y);
    const auto top = inwards({centre.x, panelBox.Max().y}, {0, -1}, panelBox.Max().y - centre.y);
    if (!left || !right || !bottom || !top) return std::nullopt;
    return Rect::Between(panelBox.Min() + Vec2(*left, *bottom), panelBox.Max() - Vec2(*right, *top));
}

bool LayoutCheck::OpaqueAt(const DrawList& frame, const Drawable* owner, std::size_t from, std::size_t to, Vec2 point) {
    const Rect spot = Rect::Around(point, Vec2(2));
    for (std::size_t i = from; i < to; ++i) {
        if (frame.Owners()[i] == owner && HiddenArea(frame.Quads()[i], Meet(spot, ClipOf(frame, frame.Quads()[i]))) > 0)
            return true;
    }
    return false;
}

const Image& LayoutCheck::PixelsOf(const SheetRef& sheet) {
    auto [found, added] = pixels.try_emplace(sheet.get());
    // Holding the sheet keeps its address from going to another while it is known here.
    if (added) found->second = {sheet, sheet->ReadPixels()};
    return found->second.second;
}
