/*
 * Runs the in-level pause menu as a component that stops time when enabled and polls keyboard and
 * pad in each update. Awake registers the menu in a shared service, which IsOpen reads, and binds
 * the buttons to their actions. Resume, Restart and Quit each set the time scale back to 1
 * themselves; toggling the sound leaves the menu open and time stopped.
 */
#include "ui/screens/pause_menu.h"

#include <algorithm>

#include "foundation/game_object_util.h"
#include "input/touch/touch_input_state.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "session/level_session.h"
#include "ui/hud/hud_menu_button.h"
#include "ui/hud/score_digits.h"

namespace {

constexpr std::string_view kScore = "Score";

struct OpenPauseMenu {
    Ref<PauseMenu> menu;
};

bool ConfirmPressed() {
    return Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::KeypadEnter) || Input::GetKeyDown(Key::Space) ||
           Input::ActivePad().WasPressed(PadControl::Action1);
}

bool ResumePressed() {
    const Gamepad& pad = Input::ActivePad();
    return Input::GetKeyDown(Key::Escape) || pad.WasPressed(PadControl::Action2) || pad.CommandWasPressed();
}

}  // namespace

bool PauseMenu::IsOpen() {
    // The reference is empty until a menu has run Awake, which counts as not open.
    const Ref<PauseMenu>& menu = Service<OpenPauseMenu>().menu;
    return menu && menu->IsLive();
}

void PauseMenu::Awake() {
    Service<OpenPauseMenu>().menu = Ref<PauseMenu>(this);
    // Finds the child named after the option, binds its action and appends it to the list. The
    // order of these calls is therefore the order of navigation: Resume is index 0 and Quit is
    // index 3, whatever the enum values are.
    const auto bind = [this](PauseOption option, void (PauseMenu::*action)()) {
        const Ref<HudMenuButton> button = GameObjectUtil::FindChildComponent<HudMenuButton>(Object(), NameOf(option));
        button->SetToggleAction({this, action});
        return options.emplace_back(button);
    };
    bind(PauseOption::Resume, &PauseMenu::Resume);
    bind(PauseOption::Restart, &PauseMenu::Restart);
    bind(PauseOption::Sound, &PauseMenu::ToggleSound)->SetToggleNames("pause_sound_on", "pause_sound_off");
    bind(PauseOption::Quit, &PauseMenu::Quit);
    BindScore();
}

void PauseMenu::BindScore() {
    scoreDisplay = GameObjectUtil::FindChildComponent<ScoreDigits>(Object(), kScore);
    if (scoreDisplay) scoreDisplay->Setup();
}

void PauseMenu::OnEnable() {
    Time::SetTimeScale(0);
    if (scoreDisplay) {
        scoreDisplay->Refresh();
    } else {
        // Without a score display so far, each enabling looks for it again.
        BindScore();
    }
}

void PauseMenu::Update() {
    if (std::ranges::none_of(options, [](const auto& button) { return button->IsSelected(); })) options[0]->Select();
    Navigate();
    // Comes after Navigate, so a move and a confirm in the same frame press the newly selected
    // option.
    if (ConfirmPressed()) options[selected]->PressToggle();
    if (ResumePressed()) Resume();
}

// A held stick moves the selection once: Move clears stickReleased, and only a reading of exactly
// 0 sets it again. Holding it at -0.6 for ten frames gives one step down. The arrow keys do not
// depend on the flag.
void PauseMenu::Navigate() {
    const float stick = Input::ActivePad().LeftStick().y;
    if (Input::GetKeyDown(Key::Down) || (stick < 0 && stickReleased)) {
        Move(1);
    } else if (Input::GetKeyDown(Key::Up) || (stick > 0 && stickReleased)) {
        Move(-1);
    } else if (stick == 0) {
        stickReleased = true;
    }
}

void PauseMenu::Move(int direction) {
    const int count = static_cast<int>(options.size());
    stickReleased = false;
    // Adding count keeps the left side from going negative, as % would keep the sign. With four
    // options, up from 0 gives (0 - 1 + 4) % 4 = 3, and down from 3 gives 8 % 4 = 0.
    selected = (selected + direction + count) % count;
    for (int i = 0; i < count; ++i) options[i]->SetSelected(i == selected);
}

void PauseMenu::Resume() {
    LevelSession::Instance().paused = false;
    TouchHudState::Get().paused = false;
    // Closes the menu, as IsOpen goes by whether the object is live.
    Object().SetActive(false);
    Time::SetTimeScale(1);
}

void PauseMenu::Restart() {
    LevelSession::Instance().Restart(Seed::Keep);
    Time::SetTimeScale(1);
}

void PauseMenu::ToggleSound() {
    Log::Info("Pause menu: sound toggled");
    LevelSession::ToggleSoundMute();
}

void PauseMenu::Quit() {
    Log::Info("Pause menu: quit");
    Time::SetTimeScale(1);
    Engine::Current().RequestQuit();
}
