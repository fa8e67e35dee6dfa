#pragma once

#include "input/touch/control_scheme.h"
#include "platform/core/math.h"

/// The switches of the touch edition, and the place where a level gets its touch controls.
class MobileSettings {
public:
    static bool IsMobile();
    static void SetMobile(bool mobile);

    static bool AreTouchControlsActive();
    static void SetTouchControlsActive(bool active);

    static ControlScheme GetControlScheme();
    static void SetControlScheme(ControlScheme scheme);

    static void ApplyQuality();
    /// Builds the touch HUD, cameras and markers. Nothing on the desktop.
    static void SetupLevel();
    /// Gives the player's spawner the tree that walks to tapped points.
    static void BindTouchTree();
    static void CreateTouchControls();

    /// On the screen. There must be a touch.
    static Vec2 GetFirstTouchPosition();

    /// The touch controls' step, once a frame while there is a player.
    static void Update();
};
