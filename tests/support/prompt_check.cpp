#include "support/prompt_check.h"

#include <fmt/core.h>

#include <functional>
#include <set>

#include "foundation/menu_item_link.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/scene_composer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/widgets/button.h"
#include "platform/widgets/text_input.h"
#include "session/level_session.h"
#include "ui/framework/key_reader.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/menu_names.h"
#include "ui/framework/menu_page.h"
#include "ui/framework/screen_manager.h"

namespace {

/// A shade this opaque over something dims it.
constexpr float kShade = 0.1F;
constexpr std::string_view kControlsLegend = "Legend";
constexpr LayerMask kInterfaceLayers = (LayerMask{1} << Physics::kFirstSolidLayer) - 1;

struct Prompt {
    MenuPress press;
    std::string_view input;
};

/// The inputs that the glyphs of the menus name, by picture.
std::optional<Prompt> PromptOf(std::string_view picture) {
    for (const std::string_view device : {"Key", "Pad"}) {
        if (!picture.starts_with(device)) continue;
        const std::string_view input = picture.substr(device.size());
        if (input == "Confirm") return Prompt{MenuPress::Confirm, "confirm"};
        if (input == "Back") return Prompt{MenuPress::Cancel, "cancel"};
        if (input == "Action") return Prompt{MenuPress::Action, "action"};
    }
    return std::nullopt;
}

std::string Describe(const Ref<MenuItem>& item) {
    if (!item) return "nothing";
    const std::string caption = item->GetLabels().text.GetText();
    const std::string path = item->GetRoot() ? item->GetRoot()->Path() : item->GetName();
    return caption.empty() ? path : fmt::format("{} (\"{}\")", path, caption);
}

/// The menu item that the object is part of, if any.
Ref<MenuItem> ItemOf(const GameObject& object) {
    const Ref<MenuItemLink> link = object.GetComponentInParent<MenuItemLink>();
    return link ? link->GetItem() : nullptr;
}

bool InsideNamed(const GameObject& object, std::string_view name) {
    for (const GameObject* up = &object; up; up = up->Parent().Get())
        if (up->Name() == name) return true;
    return false;
}

void ForEachActive(const Ref<GameObject>& object, const std::function<void(const Ref<GameObject>&)>& visit) {
    if (!object || !object->ActiveInHierarchy()) return;
    visit(object);
    for (const Ref<GameObject>& child : object->Children()) ForEachActive(child, visit);
}

/// Whether a click on the middle of the object's collider lands on it, on the screen and not on something in front of
/// it.
bool InFront(const GameObject& object) {
    const Ref<Collider> collider = object.GetComponent<Collider>();
    if (!collider || !collider->Enabled() || object.Layer() >= Physics::kFirstSolidLayer) return false;
    const Vec2 middle = collider->Bounds().Centre();
    if (!kWholeView.Contains(middle)) return false;
    const Ref<Collider> hit = Physics::Pick(middle, kInterfaceLayers);
    return hit && &hit->Object() == &object;
}

std::string Describe(const Ref<GameObject>& object) {
    return object ? object->Path() : "nothing";
}

/// The screen that reads its own keys while no page is in focus, if any.
const KeyReader* OwnKeys(const MenuInputFocus& focus) {
    return focus.GetTarget() ? nullptr : focus.GetKeyReader();
}

std::string FocusOf(const MenuInputFocus& focus) {
    if (OwnKeys(focus)) return "on the screen that reads its own keys";
    if (!focus.GetTarget()) return "with no page in focus";
    if (!focus.Listens()) return "while a dialog of the system holds the keys";
    return fmt::format("on {}", focus.GetTarget()->GetRoot()->Path());
}

}  // namespace

std::vector<std::string> PromptCheck::InspectScene(const Rules& rules) {
    // While the screens change behind the overlay, nothing is read or pressed.
    if (ScreenManager::IsOverlayVisible()) return {};
    SceneComposer composer;
    const DrawList& frame = composer.Compose();
    std::vector<std::string> faults = Prompts(frame);
    for (std::vector<std::string> more :
         {Reach(frame, rules), PadOnTouch(frame, rules), Presses(frame), Devices(frame, rules)})
        for (std::string& fault : more) faults.push_back(std::move(fault));
    return faults;
}

std::vector<PromptCheck::Shown> PromptCheck::PromptsShown(const DrawList& frame) {
    const std::vector<DrawList::Quad>& quads = frame.Quads();
    const std::size_t uncovered = layout.FirstUncovered(frame);
    std::vector<Shown> shown;
    std::set<const Drawable*> seen;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const auto* sprite = dynamic_cast<const Sprite*>(frame.Owners()[i]);
        const DrawList::Quad& quad = quads[i];
        if (!sprite || !quad.sheet || (*quad.sheet)->Name() != "glyphs" || !seen.insert(sprite).second) continue;
        const std::optional<Prompt> prompt = PromptOf(sprite->FrameName());
        if (!prompt) continue;
        // The legend of the controls tells of the game's keys, not of the menus'.
        if (InsideNamed(sprite->Object(), kControlsLegend)) continue;
        const Ref<MenuItem> item = ItemOf(sprite->Object());
        // What is on an item beneath a cover belongs to a page behind the one in front; a legend is read wherever
        // it shows.
        if (item && i < uncovered) continue;
        shown.push_back({sprite, item, prompt->press, prompt->input, i < uncovered});
    }
    return shown;
}

std::vector<const Sprite*> PromptCheck::GlyphsShown(const DrawList& frame) {
    const std::vector<DrawList::Quad>& quads = frame.Quads();
    const std::size_t uncovered = layout.FirstUncovered(frame);
    std::vector<const Sprite*> shown;
    std::set<const Drawable*> seen;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const auto* sprite = dynamic_cast<const Sprite*>(frame.Owners()[i]);
        const DrawList::Quad& quad = quads[i];
        if (!sprite || !quad.sheet || (*quad.sheet)->Name() != "glyphs" || !seen.insert(sprite).second) continue;
        const std::string_view picture = sprite->FrameName();
        if (!picture.starts_with("Key") && !picture.starts_with("Pad")) continue;
        if (InsideNamed(sprite->Object(), kControlsLegend) || (i < uncovered && ItemOf(sprite->Object()))) continue;
        shown.push_back(sprite);
    }
    return shown;
}

std::vector<std::string> PromptCheck::Presses(const DrawList& frame) {
    const MenuInputFocus& focus = MenuInputFocus::Instance();
    std::vector<std::string> faults;
    // A screen that reads its own keys answers for what they do.
    if (OwnKeys(focus) || !focus.Listens()) return faults;
    for (const Shown& prompt : PromptsShown(frame)) {
        // Which item the input presses, if any, is what the prompts' own rule judges; here, what the press does.
        const Ref<MenuItem> pressed = focus.WouldPress(prompt.press);
        if (!pressed || !pressed->IsAvailable() || (prompt.item && prompt.item != pressed) || pressed->Acts()) continue;
        faults.push_back(fmt::format("{} shows {} {}, but {} presses {}, which changes nothing {}",
                                     prompt.sprite->Object().Path(), prompt.sprite->FrameName(),
                                     prompt.item ? "on it" : "in a legend", prompt.input, Describe(pressed),
                                     FocusOf(focus)));
    }
    return faults;
}

std::vector<std::string> PromptCheck::Devices(const DrawList& frame, const Rules& rules) {
    std::vector<std::string> faults;
    if (rules.edition != Edition::Desktop) return faults;
    const std::string_view device = rules.padInUse ? "Pad" : "Key";
    for (const Sprite* glyph : GlyphsShown(frame)) {
        ++looked.glyphs;
        if (glyph->FrameName().starts_with(device)) continue;
        faults.push_back(fmt::format("{} shows {} while {} in use", glyph->Object().Path(), glyph->FrameName(),
                                     rules.padInUse ? "a pad is" : "the keys are"));
    }
    return faults;
}

std::vector<std::string> PromptCheck::Prompts(const DrawList& frame) {
    const MenuInputFocus& focus = MenuInputFocus::Instance();
    const KeyReader* ownKeys = OwnKeys(focus);
    std::vector<std::string> faults;
    for (const Shown& prompt : PromptsShown(frame)) {
        ++looked.prompts;
        const GameObject& object = prompt.sprite->Object();
        const std::string_view picture = prompt.sprite->FrameName();
        if (ownKeys) {
            // A key on a button, or on an item, promises to press that; one in a legend, to press something.
            const Ref<GameObject> hit = ownKeys->WouldPress(prompt.press);
            const GameObject* on = prompt.item ? prompt.item->GetRoot().Get() : nullptr;
            if (on ? !hit || (hit.Get() != on && !on->IsInside(*hit)) : !hit) {
                faults.push_back(on ? fmt::format("{} shows {} on {}, but {} presses {} {}", object.Path(), picture,
                                                  Describe(prompt.item), prompt.input, Describe(hit), FocusOf(focus))
                                    : fmt::format("{} shows {} in a legend, but {} does nothing {}", object.Path(),
                                                  picture, prompt.input, FocusOf(focus)));
            }
            continue;
        }
        const Ref<MenuItem> pressed = focus.Listens() ? focus.WouldPress(prompt.press) : nullptr;
        if (prompt.item) {
            if (pressed != prompt.item) {
                faults.push_back(fmt::format("{} shows {} on {}, but {} presses {} {}", object.Path(), picture,
                                             Describe(prompt.item), prompt.input, Describe(pressed), FocusOf(focus)));
            }
            continue;
        }
        // A hint in a legend promises that its input does something on the page in front: cancel may close its
        // open option list, or go back to the level.
        bool acts = pressed && pressed->IsAvailable();
        if (prompt.press == MenuPress::Cancel && focus.Listens())
            acts |= focus.HasPopup() || (focus.CancelResumes() && LevelSession::Instance().paused);
        if (!acts) {
            faults.push_back(fmt::format("{} shows {} in a legend, but {} does nothing {}", object.Path(), picture,
                                         prompt.input, FocusOf(focus)));
        }
    }
    return faults;
}

std::vector<std::string> PromptCheck::Reach(const DrawList& frame, const Rules& rules) {
    std::vector<std::string> faults;
    const MenuInputFocus& focus = MenuInputFocus::Instance();
    const MenuPage* page = focus.Listens() ? focus.GetTarget().Get() : nullptr;

    // A touch leaves its item's flag lit under the plain look, and a finger needs no keys to reach anything; a pad
    // taken up on a touch screen must reach all that a finger does.
    if (rules.edition != Edition::Desktop && !rules.padInUse) return faults;

    // A lit item of the page in focus shows it, out in front.
    if (page) {
        std::vector<Ref<MenuItem>> items(page->GetItems().begin(), page->GetItems().end());
        for (const Ref<MenuItem>& special : {page->GetBackItem(), page->GetDefaultItem(), page->GetActionItem()})
            if (special) items.push_back(special);
        std::set<const MenuItem*> seen;
        for (const Ref<MenuItem>& item : items) {
            if (!item->IsHighlighted() || !item->GetRoot() || !seen.insert(item.Get()).second) continue;
            const Ref<GameObject> lit =
                item->GetRoot()->FindPath(fmt::format("{}/{}", menu_names::kLooks, menu_names::kHighlightLook));
            if (!lit) continue;
            const std::string dimmed = lit->ActiveInHierarchy() ? Dimmed(frame, *lit) : "is not shown";
            if (!dimmed.empty())
                faults.push_back(fmt::format("{} is lit, but its lit look {}", Describe(item), dimmed));
        }
    }
    // A legend behind a dialog or a page that has prompts of its own is not the one read; one for an input that
    // nothing out in front names is.
    const std::vector<Shown> shown = PromptsShown(frame);
    std::set<MenuPress> named;
    for (const Shown& prompt : shown)
        if (!prompt.covered) named.insert(prompt.press);
    for (const Shown& prompt : shown) {
        if (prompt.item || (prompt.covered && named.contains(prompt.press))) continue;
        const std::string dimmed = Dimmed(frame, prompt.sprite->Object());
        if (!dimmed.empty()) faults.push_back(fmt::format("{}, a legend, {}", prompt.sprite->Object().Path(), dimmed));
    }
    // What the keys, or the pad, reach: the items that navigation lights, those that an input presses, and those that
    // the page lights itself in answer to them. The menus alone are worked through the focus: the intro and the
    // level read their own keys.
    const std::string_view device = rules.padInUse ? "a pad" : "the keys";
    const bool padHeard = !rules.padInUse || MenuInputFocus::IsPadActive();
    const bool heard = page && padHeard;
    const KeyReader* ownKeys = padHeard ? OwnKeys(focus) : nullptr;
    std::set<const MenuItem*> reached;
    std::vector<const GameObject*> reachedRoots;
    if (ownKeys) {
        for (const MenuPress press : {MenuPress::Confirm, MenuPress::Cancel, MenuPress::Action})
            if (const Ref<GameObject> hit = ownKeys->WouldPress(press)) reachedRoots.push_back(hit.Get());
    }
    if (heard) {
        // Pages joined into one walk are reached through each other.
        for (const MenuPage* joined : page->GetJoinedPages())
            for (const MenuItem* item : joined->GetItems())
                if (item->IsUsable()) reached.insert(item);
        for (const MenuPress press : {MenuPress::Confirm, MenuPress::Cancel, MenuPress::Action})
            if (const Ref<MenuItem> item = focus.WouldPress(press)) reached.insert(item.Get());
        for (const MenuItem* item : reached)
            if (item->GetRoot()) reachedRoots.push_back(item->GetRoot().Get());
    }
    // An option's arrows, or a widget on an item, are worked through that item: left and right step its list. A
    // control whose lit frame is the item is pressed through it.
    const auto onReachedItem = [&](const GameObject& object) {
        return std::ranges::any_of(reachedRoots, [&](const GameObject* root) {
            return object.IsInside(*root) || root->Parent().Get() == &object;
        });
    };
    ForEachActive(ScreenManager::GetRoot(), [&](const Ref<GameObject>& object) {
        if (!InFront(*object)) return;
        const bool clickable =
            object->GetComponent<MenuItemLink>() || object->GetComponent<Button>() || object->GetComponent<TextInput>();
        looked.clickable += clickable ? 1 : 0;
        if (ownKeys && ownKeys->Reaches(*object)) return;
        std::string what;
        if (const Ref<MenuItemLink> link = object->GetComponent<MenuItemLink>(); link && link->GetItem()) {
            const Ref<MenuItem> item = link->GetItem();
            if (!item->IsAvailable() || reached.contains(item.Get()) || onReachedItem(*object)) return;
            const auto keepsOutside = [&](const MenuPage* joined) { return joined->KeepsOutsideList(*item); };
            if (heard && std::ranges::any_of(page->GetJoinedPages(), keepsOutside)) return;
            what = Describe(item);
        } else if (const Ref<Button> button = object->GetComponent<Button>()) {
            if (!button->Enabled() || !button->IsInteractable() || onReachedItem(*object)) return;
            what = object->Path();
        } else if (const Ref<TextInput> field = object->GetComponent<TextInput>()) {
            if (!field->Enabled() || onReachedItem(*object)) return;
            what = object->Path();
        } else {
            return;
        }
        faults.push_back(fmt::format("{} answers a click, but {} cannot reach it", what, device));
    });
    return faults;
}

std::vector<std::string> PromptCheck::PadOnTouch(const DrawList& frame, const Rules& rules) {
    std::vector<std::string> faults;
    if (rules.edition != Edition::Touch || !rules.padInUse) return faults;
    const std::size_t uncovered = layout.FirstUncovered(frame);
    std::set<const GameObject*> drawnTexts;
    for (std::size_t i = uncovered; i < frame.Quads().size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(frame.Owners()[i]);
        if (!text || text->GetText().empty()) continue;
        drawnTexts.insert(&text->Object());
        if (std::ranges::count(rules.fingerTexts, text->GetText()) > 0) {
            const std::string fault = fmt::format("\"{}\" ({}) tells the player to use a finger, but a pad is in use",
                                                  text->GetText(), text->Object().Path());
            if (std::ranges::count(faults, fault) == 0) faults.push_back(fault);
        }
    }
    // A slot for a glyph is hidden on its own, with the words that it goes with shown beside it: a lesson card or a
    // sign that says what to press and shows nothing for it. A part that holds a slot and is hidden whole is taken to
    // be shown on no device.
    const auto holdsDrawnText = [&](const GameObject& object) {
        return std::ranges::any_of(drawnTexts, [&](const GameObject* text) { return text->IsInside(object); });
    };
    constexpr int kWordsUpFromSlot = 1;
    const auto emptySlots = [&](const Ref<GameObject>& shown) {
        for (const Ref<GameObject>& slot : shown->Children()) {
            const Ref<SpriteAnimator> glyph = slot->GetComponent<SpriteAnimator>();
            if (slot->ActiveSelf() || !glyph || !glyph->Library() || glyph->Library()->Name() != "glyphs") continue;
            const GameObject* words = shown.Get();
            for (int up = 0; up < kWordsUpFromSlot && words && !holdsDrawnText(*words); ++up)
                words = words->Parent().Get();
            if (!words || !holdsDrawnText(*words)) continue;
            faults.push_back(
                fmt::format("{} is a glyph's slot left empty beside the words of {}, while a pad is in use",
                            slot->Path(), words->Path()));
        }
    };
    for (const Ref<GameObject>& root : Scene::Roots()) ForEachActive(root, emptySlots);
    return faults;
}

const Drawable* PromptCheck::Over(const DrawList& frame, std::size_t after, const Rect& box, const GameObject& own) {
    const std::vector<DrawList::Quad>& quads = frame.Quads();
    for (std::size_t j = after + 1; j < quads.size(); ++j) {
        const Drawable* owner = frame.Owners()[j];
        if (!owner || owner->Object().IsInside(own)) continue;
        const DrawList::Quad& quad = quads[j];
        const Rect over = LayoutCheck::BoxOf(quad);
        if (!over.Contains(box.Min()) || !over.Contains(box.Max())) continue;
        if (layout.OpacityAt(quad, box.Centre()) >= kShade) return owner;
    }
    return nullptr;
}

std::string PromptCheck::Dimmed(const DrawList& frame, const GameObject& object) {
    const std::vector<DrawList::Quad>& quads = frame.Quads();
    const std::size_t uncovered = layout.FirstUncovered(frame);
    bool drawn = false;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Drawable* owner = frame.Owners()[i];
        if (!owner || !owner->Object().IsInside(object)) continue;
        drawn = true;
        const Rect box = LayoutCheck::BoxOf(quads[i]);
        if (i < uncovered) return "is dimmed under a cover of the whole screen";
        // The item's own captions lie over its look.
        const GameObject* item = &object;
        while (item->Parent() && !item->GetComponent<MenuItemLink>()) item = item->Parent().Get();
        if (const Drawable* over = Over(frame, i, box, item->GetComponent<MenuItemLink>() ? *item : object))
            return fmt::format("is under {}", over->Object().Path());
    }
    return drawn ? std::string() : "draws nothing";
}
