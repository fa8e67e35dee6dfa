#pragma once

#include "input/touch/camera_zoom.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_input_state.h"
#include "support/arena_test.h"

/// Adds the touch edition, and fingers to play it with, to a fixture that runs the whole game.
template <class Fixture>
class WithFingers : public Fixture {
protected:
    WithFingers() { this->options.edition = Edition::Touch; }

    /// Each of these three takes one frame.
    void Down(Vec2 screen, int finger = 0) { Send({finger, TouchPhase::Began, screen}); }
    void Move(Vec2 screen, int finger = 0) { Send({finger, TouchPhase::Moved, screen}); }
    void Up(Vec2 screen, int finger = 0) { Send({finger, TouchPhase::Ended, screen}); }

    void TapAt(Vec2 screen, int finger = 0) {
        Down(screen, finger);
        this->Step(2);
        Up(screen, finger);
        this->Step();
    }

    /// A flick of a fifth of a second.
    void Swipe(Vec2 from, Vec2 travel) { Flick(from, travel, 12); }
    /// A drag over that many frames, lifted at its end.
    void Flick(Vec2 from, Vec2 travel, int frames) {
        Down(from);
        for (int frame = 1; frame <= frames; ++frame) Move(from + travel * (static_cast<float>(frame) / frames));
        Up(from + travel);
        this->Step();
    }

    static Ref<GameObject> Hud(std::string_view path) { return GameObject::Find("TouchHud")->FindPath(path); }
    static Vec2 At(std::string_view path) { return Hud(path)->Position(); }
    static Vec2 OnScreen(Vec2 world) { return TouchCamera::WorldToReference(world); }
    static Vec2 PlayerAt() { return TouchInputState::GetPlayerPosition(); }

private:
    void Send(const TouchEvent& event) {
        Input::Push(event);
        this->Step();
    }
};

/// The empty arena in the touch edition.
class TouchArenaTest : public WithFingers<ArenaTest> {
protected:
    /// Returns once the camera has closed in on the player.
    void StartWith(ControlScheme scheme) {
        constexpr int kZoomFrames = 80;
        ControlSchemePrefs::SetSchemeByName(NameOf(scheme));
        StartArena();
        Step(kZoomFrames);
    }
};
