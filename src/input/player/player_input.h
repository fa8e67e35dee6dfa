#pragma once

/// What the player is asking for this frame, from the keyboard, the pad and the touch controls together.
class PlayerInput {
public:
    /// Makes the stored control scheme follow the pad, when one has come or gone.
    static void RefreshDevice();
    static bool IsGamepadAttached();
    /// The same, after RefreshDevice.
    static bool IsGamepadActive();

    /// -1 to 1. The touch stick wins over the pad, and the pad over the keys.
    static float GetHorizontal();
    static float GetVertical();
    static bool IsMoving();

    static bool IsInteractHeld();
    /// Stays true while a strike plays, which keeps the player from doing anything else meanwhile.
    static bool IsAttackPressed();
    static bool IsModifierHeld();
    /// Held on the keyboard, but pressed on the pad.
    static bool IsCarryHeld();
    static bool IsUsePressed();
    /// Stays true while the item clip plays.
    static bool IsItemActionPressed();
    /// The button that reveals hints and marks. The touch edition has none.
    static bool IsSpecialHeld();

    static bool IsAttackClipPlaying();
    static bool IsItemClipPlaying();
};
