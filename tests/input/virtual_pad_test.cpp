/*
 * Runs the game on real SDL events from a virtual controller and from synthetic key events, so the
 * translation from SDL to the game's input is tested as well. SetUp starts SDL with a hidden
 * window, and Run passes the waiting SDL events to the device layer before stepping the game. The
 * tests then compare the player input queries, the prompts and the pause state with what was
 * pressed.
 */
#include "input/player/player_input.h"
#include "platform/sdl/input_devices.h"
#include "session/level_session.h"
#include "support/arena_test.h"

namespace {

/// The game behind SDL's own controller events, with no display and no hardware.
class VirtualPadTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // Hints have to be set before SDL_Init, which picks the video driver. The override
        // priority makes the dummy driver win over an environment variable. Background events are
        // allowed because a hidden window never has the focus, and SDL would otherwise drop pad
        // input.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        window.reset(SDL_CreateWindow("", 0, 0, kViewWidth, kViewHeight, SDL_WINDOW_HIDDEN));
        devices = std::make_unique<InputDevices>(*window);
        // Pads that are really plugged in stay out of it.
        SDL_PumpEvents();
        // Pumping first brings the start-up events into the queue, including those that announce
        // connected pads; flushing then discards them before the device layer can see them.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    void TearDown() override {
        // Goes in the reverse order of SetUp: the device layer was built on the window, and the
        // window must be destroyed while SDL is still running.
        devices.reset();
        window.reset();
        SDL_Quit();
        ArenaTest::TearDown();
    }

    // Empties the whole SDL queue before the first frame, so everything pushed since the last call
    // arrives together.
    void Run(int frames) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) devices->Handle(event);
        Step(frames);
    }

    SdlHandle<SDL_Window> window;
    std::unique_ptr<InputDevices> devices;
};

TEST_F(VirtualPadTest, APadPluggedInDuringPlayWorksEveryBindingUntilItIsPulledOut) {
    StartArena();
    // Button numbers start at 0, so the last one needed plus 1 gives the number of buttons. The
    // pad is attached after StartArena, so the game meets it during play.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_TRUE(pad) << SDL_GetError();
    Run(1);

    const std::pair<SDL_GameControllerButton, bool (*)()> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, PlayerInput::IsInteractHeld},
        {SDL_CONTROLLER_BUTTON_B, PlayerInput::IsCarryHeld},
        {SDL_CONTROLLER_BUTTON_X, PlayerInput::IsAttackPressed},
        {SDL_CONTROLLER_BUTTON_Y, PlayerInput::IsUsePressed},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PlayerInput::IsItemActionPressed},
    };
    for (const auto& [button, query] : buttons) {
        for (const bool down : {true, false}) {
            SDL_JoystickSetVirtualButton(pad, button, down);
            // A press is checked after a single frame, since some of the queries are true only
            // briefly. A release gets 60 frames to settle.
            Run(down ? 1 : 60);
            EXPECT_EQ(query(), down) << SDL_GameControllerGetStringForButton(button);
        }
    }
    const std::pair<SDL_GameControllerAxis, bool (*)()> triggers[] = {
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PlayerInput::IsSpecialHeld},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PlayerInput::IsModifierHeld},
    };
    for (const auto& [trigger, query] : triggers) {
        // A trigger at rest sits at the minimum of its axis, not at zero. Starting with a released
        // pass puts it there before the first pull.
        for (const bool pulled : {false, true, false}) {
            SDL_JoystickSetVirtualAxis(pad, trigger, pulled ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN);
            Run(2);
            EXPECT_EQ(query(), pulled) << SDL_GameControllerGetStringForAxis(trigger);
        }
    }

    AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 30));
    // SDL's vertical axis points down, so the minimum pushes the stick up, towards the urn 30
    // units above.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    Run(60);
    EXPECT_EQ(Prompt("ObjectPrompt"), "PadUse POUR");

    // The stick is still pushed up when the pad goes. The player must stop anyway, so its last
    // value may not outlive the device, and the prompt must return to key glyphs.
    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(index);
    Run(32);
    EXPECT_FALSE(PlayerInput::IsMoving());
    EXPECT_EQ(Prompt("ObjectPrompt"), "KeyUse POUR");
}

TEST_F(VirtualPadTest, EveryKeyWorksThroughSdlsOwnKeyboardEvents) {
    StartArena();
    // Fills in both the key code and the matching scancode, as a real keyboard event would. The
    // event only waits in SDL's queue until the next Run.
    const auto type = [&](SDL_Keycode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = code;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
        SDL_PushEvent(&event);
    };
    struct Binding {
        SDL_Keycode code;
        bool (*query)();
        // Whether the query stays true on the second frame with the key still down. Movement and
        // the hold actions do; use and item action report the press once.
        bool held;
    };
    const auto up = [] { return PlayerInput::GetVertical() > 0; };
    const auto down = [] { return PlayerInput::GetVertical() < 0; };
    const auto left = [] { return PlayerInput::GetHorizontal() < 0; };
    const auto right = [] { return PlayerInput::GetHorizontal() > 0; };
    const Binding bindings[] = {
        {SDLK_w, up, true},
        {SDLK_UP, up, true},
        {SDLK_s, down, true},
        {SDLK_DOWN, down, true},
        {SDLK_a, left, true},
        {SDLK_LEFT, left, true},
        {SDLK_d, right, true},
        {SDLK_RIGHT, right, true},
        {SDLK_q, PlayerInput::IsInteractHeld, true},
        {SDLK_LSHIFT, PlayerInput::IsModifierHeld, true},
        {SDLK_RSHIFT, PlayerInput::IsModifierHeld, true},
        {SDLK_r, PlayerInput::IsCarryHeld, true},
        {SDLK_LCTRL, PlayerInput::IsSpecialHeld, true},
        {SDLK_RCTRL, PlayerInput::IsSpecialHeld, true},
        {SDLK_e, PlayerInput::IsAttackPressed, false},
        {SDLK_SPACE, PlayerInput::IsUsePressed, false},
        {SDLK_f, PlayerInput::IsItemActionPressed, false},
    };
    for (const Binding& binding : bindings) {
        SCOPED_TRACE(SDL_GetKeyName(binding.code));
        type(binding.code, true);
        Run(1);
        EXPECT_TRUE(binding.query());
        Run(1);
        if (binding.code != SDLK_e) {
            EXPECT_EQ(binding.query(), binding.held);
        }
        type(binding.code, false);
        Run(60);
        EXPECT_FALSE(binding.query());
    }

    // Both the press and the release of Escape are queued before one Run, so a tap shorter than a
    // frame must still toggle the pause, first on and then off.
    for (const bool paused : {true, false}) {
        type(SDLK_ESCAPE, true);
        type(SDLK_ESCAPE, false);
        Run(60);
        EXPECT_EQ(LevelSession::Instance().paused, paused);
    }
}

}  // namespace
