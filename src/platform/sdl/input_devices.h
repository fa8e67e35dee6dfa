#pragma once

#include <array>
#include <map>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/sdl/handles.h"

/// Turns SDL's events of keyboard, mouse, touch screen, pads and accelerometer into the game's.
class InputDevices {
public:
    explicit InputDevices(SDL_Window& window);

    void Handle(const SDL_Event& event);

private:
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandlePadPlug(const SDL_ControllerDeviceEvent& event);
    void HandlePadAxis(const SDL_ControllerAxisEvent& event);
    Vec2 WindowSize() const;
    Vec2 ToScreen(Vec2 windowPoint) const;

    SDL_Window& window;
    /// What each key meant when it went down, in case the layout changes before it comes up.
    std::array<Key, SDL_NUM_SCANCODES> heldAs{};
    std::map<SDL_JoystickID, SdlHandle<SDL_GameController>> pads;
    std::vector<SDL_FingerID> fingers;
    SdlHandle<SDL_Sensor> accelerometer;
};
