#pragma once

#include <vector>

#include "platform/widgets/button.h"

NAMED_ENUM(PadFunction, Stick, Attack, Use, UseOnce, Carry, Interact, Item, Run, Pause, Record);

/// A button of the touch HUD, which says in the prefab what it is for: `PadButton: {function: Attack, face: .}`.
class PadButton final : public Button {
public:
    void Declare(Settings& settings) override;

    PadFunction function = PadFunction::Attack;
};

/// On the touch HUD's root: turns the PadButtons below it into the player's requests, and works the virtual stick.
class TouchButtonPad final : public Component {
public:
    void OnUsePressed();
    void OnUseReleased();
    /// A request to use, with nothing held.
    void OnUseTapped();
    void OnItemPressed();
    void OnItemReleased();
    void OnAttackPressed();
    void OnAttackReleased();
    void OnInteractPressed();
    void OnInteractReleased();
    void OnCarryPressed();
    void OnCarryReleased();
    void OnModifierPressed();
    void OnModifierReleased();
    void OnPausePressed();
    void OnRecordPressed();
    void OnStickPressed();
    void OnStickReleased();

    /// The point itself when no finger is down.
    static Vec2 FindNearestTouch(Vec2 point);

private:
    using Handler = void (TouchButtonPad::*)();

    void Start() override;
    void Update() override;
    /// Ahead of the scheduler's ticks: they must know of a finger on the HUD in the frame that it lands.
    int UpdateOrder() const override { return -1; }

    void Bind(PadButton& button);
    void UpdateStick();

    Vec2 dragStart{};
    Vec2 dragStartUi{};
    Vec2 knobHome{};
    bool stickActive = false;
    bool itemHeld = false;
    bool attackHeld = false;
};
