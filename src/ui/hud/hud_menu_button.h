#pragma once

#include <string>

#include "platform/scene/component.h"

/// A button of the stand-alone level's pause menu, with the children Face and Highlight. As a toggle it names the
/// sprites of its two states; the highlight's sprite has "_lit" after that name.
class HudMenuButton final : public Component {
public:
    void SetToggleNames(std::string on, std::string off);
    void RefreshSprites();

    void SetSelected(bool on);
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    bool IsSelected() const { return selected; }

    void SetPressAction(Callback action) { onPress = std::move(action); }
    void SetToggleAction(Callback action) { onToggle = std::move(action); }
    void Press();
    /// Refreshes the sprites before the state flips, so they show the state that the button had.
    void PressToggle();

private:
    void Awake() override;

    bool selected = false;
    bool toggled = false;
    Callback onPress;
    Callback onToggle;
    std::string nameOn;
    std::string nameOff;
};
