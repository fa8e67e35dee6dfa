#pragma once

#include "input/touch/tap_to_move.h"

/// Turns touches on the level into the player's actions. With tap-to-move, a touch becomes one of: a tap (walk; run,
/// when it repeats the last one), a hold on the player (interact), a swipe across (strike) or a swipe up or down
/// (carry). In every scheme, two fingers work the camera.
class TouchControls {
public:
    TouchControls() { SetBusy(false); }

    /// Whether a touch that may still become a tap is in progress.
    static bool IsBusy();
    static void SetBusy(bool busy);

    /// Tap-to-move.
    void ProcessSchemeA();
    /// The virtual stick, and the pad.
    void ProcessSchemeB();

private:
    /// Works the camera. True when a single finger may then speak for the player.
    bool ProcessCamera();
    void OnNoTouch();

    void ProcessSingleTouch();
    void OnTouchBegan(Vec2 screen);
    void OnTouchHeld(Vec2 screen);
    void OnTouchEnded();
    void DetectSwipe(Vec2 travel);
    void StartInteract();
    static void StartSwipeAttack(float dx);
    static void StartSwipeCarry();
    static void StartRunning();

    TapToMove tapToMove;
    /// Where the last touch began, in the reference space.
    Vec2 touchStart{};
    bool gestureDecided = false;
    bool twoFingersSeen = false;
    bool onPlayer = false;
};
