#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/service.h"

class GameObject;

/// What the touch controls are asking for. On the desktop nothing sets it.
class TouchInputState {
public:
    /// The flags to overwrite: `Set({.carry = false})`.
    struct Changes {
        std::optional<bool> attack{}, use{}, interact{}, itemAction{}, carry{}, modifier{};
    };

    static void Set(const Changes& changes);
    /// Ends gestures and the stick. Buttons that are held (use, item, run) and a walk under way stay as they are.
    static void Reset();

    static bool IsUse() { return Get().use; }
    static bool IsAttack() { return Get().attack; }
    static bool IsInteract() { return Get().interact; }
    static bool IsModifier() { return Get().modifier; }
    static bool IsItemAction() { return Get().itemAction; }
    static bool IsCarry() { return Get().carry; }
    static void SetUse(bool value) { Get().use = value; }
    static void SetAttack(bool value) { Get().attack = value; }
    static void SetInteract(bool value) { Get().interact = value; }
    static void SetModifier(bool value) { Get().modifier = value; }
    static void SetItemAction(bool value) { Get().itemAction = value; }
    static void SetCarry(bool value) { Get().carry = value; }

    /// Whether the player is walking to a tapped point.
    static bool IsWalking() { return Get().walking; }
    static void SetExtraFlag(bool walking) { Get().walking = walking; }

    static Vec2 GetMove() { return Get().move; }
    static void SetMove(Vec2 move) { Get().move = move; }
    static void SetMoveDirection(Vec2 direction) { SetMove(Normalized(direction)); }

    /// The middle of the level when there is no player.
    static Vec2 GetPlayerPosition();
    /// As a fraction of the visible view.
    static Vec2 GetPlayerViewPosition();
    static void SetPlayerFacing(bool left);

private:
    static TouchInputState& Get() { return Service<TouchInputState>(); }

    bool use = false;
    bool attack = false;
    bool interact = false;
    bool modifier = false;
    bool itemAction = false;
    bool carry = false;
    bool walking = false;
    Vec2 move{};
};

/// Flags that the touch HUD shares with the player controller, the level session and the recorder.
struct TouchHudState {
    static TouchHudState& Get() { return Service<TouchHudState>(); }

    /// The pause was opened from the touch HUD.
    bool paused = false;
    bool useRequested = false;
    bool recording = false;
    Ref<GameObject> stickKnob;
};
