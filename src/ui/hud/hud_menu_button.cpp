/*
 * Shows a button's face and highlight and passes presses on to its callbacks, with the toggle
 * state choosing the name that both sprites are taken from.
 */
#include "ui/hud/hud_menu_button.h"

#include "foundation/game_object_util.h"
#include "foundation/widget_util.h"
#include "platform/render/sprite.h"

namespace {

constexpr std::string_view kFace = "Face";
constexpr std::string_view kHighlight = "Highlight";
/// A sheet that has this sprite shows it in both states.
constexpr std::string_view kStatelessFrame = "stateless";

}  // namespace

void HudMenuButton::SetToggleNames(std::string on, std::string off) {
    nameOn = std::move(on);
    nameOff = std::move(off);
}

void HudMenuButton::RefreshSprites() {
    const std::string& state = toggled ? nameOn : nameOff;
    // A button that was given no names keeps the sprites it has.
    if (state.empty()) return;
    const auto show = [this](std::string_view child, const std::string& frame) {
        WidgetUtil::SetSpriteOrFallback(GameObjectUtil::FindChildComponent<Sprite>(Object(), child), kStatelessFrame,
                                        frame);
    };
    // With the state name "sound", the highlight asks for "sound_lit" and the face for "sound".
    show(kHighlight, state + "_lit");
    show(kFace, state);
}

void HudMenuButton::SetSelected(bool on) {
    GameObjectUtil::SetActive(Object().FindChild(kHighlight), on);
    selected = on;
}

void HudMenuButton::Press() {
    RefreshSprites();
    onPress();
}

void HudMenuButton::PressToggle() {
    RefreshSprites();
    toggled = !toggled;
    // Called after the flip, so a RefreshSprites from within the action draws the new state.
    onToggle();
}

void HudMenuButton::Awake() {
    Deselect();
    GameObjectUtil::SetActive(Object().FindChild(kFace), true);
}
