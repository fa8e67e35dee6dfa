/*
 * Holds the touch edition's switches in one service object and runs the set-up and per-frame steps
 * that depend on them. SetupLevel builds the view side of a level, BindTouchTree and
 * CreateTouchControls supply the player's side, and Update then passes each frame to the controls
 * according to the scheme. Set-up and Update do nothing unless the mobile switch is on, so it has
 * to be set first.
 */
#include "input/touch/mobile_settings.h"

#include "characters/spawners/spawner.h"
#include "foundation/scene_names.h"
#include "input/player/player_input.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/target_markers.h"
#include "input/touch/touch_camera.h"
#include "input/touch/touch_controls.h"
#include "input/touch/touch_hud.h"
#include "input/touch/touch_hud_panels.h"
#include "npc/trees/tree_names.h"
#include "platform/core/service.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/game_object.h"

namespace {

constexpr int kZoomSteps = 15;

struct Switches {
    bool mobile = false;
    bool touchControlsActive = false;
    ControlScheme controlScheme = ControlScheme::TapToMove;
    std::unique_ptr<TouchControls> touchControls;
};

Switches& State() {
    return Service<Switches>();
}

void ZoomWithBumpers() {
    const float out = Input::ActivePad().Value(PadControl::LeftBumper);
    const float in = Input::ActivePad().Value(PadControl::RightBumper);
    // Equal values cancel out and leave the zoom alone. Otherwise the left bumper decides whenever
    // it is pressed: left 1 and right 0 give a change of 1/15, left 0 and right 1 give -1/15.
    if (out != in) CameraZoom::SetZoom(CameraZoom::Change::Relative, kZoomSteps, (out > 0 ? out : -in) / kZoomSteps);
}

}  // namespace

bool MobileSettings::IsMobile() {
    return State().mobile;
}

void MobileSettings::SetMobile(bool mobile) {
    State().mobile = mobile;
}

bool MobileSettings::AreTouchControlsActive() {
    return State().touchControlsActive;
}

void MobileSettings::SetTouchControlsActive(bool active) {
    State().touchControlsActive = active;
}

ControlScheme MobileSettings::GetControlScheme() {
    return State().controlScheme;
}

void MobileSettings::SetControlScheme(ControlScheme scheme) {
    State().controlScheme = scheme;
}

void MobileSettings::ApplyQuality() {
    // The renderer has no shadows or anti-aliasing to turn down.
    Display& display = Display::GetInstance();
    display.verticalSync = false;
    display.keepAwake = true;
}

void MobileSettings::SetupLevel() {
    if (!IsMobile()) return;
    ApplyQuality();
    TouchHud::CreateHud();
    TouchCamera::Init();
    CameraZoom::Init();
    TouchHudPanels::Init();
    TargetMarkers::Init();
}

void MobileSettings::BindTouchTree() {
    const Ref<Spawner> spawner = GameObject::Find(names::kPlayerSpawner)->GetComponent<Spawner>();
    // The default is replaced along with the current tree, so both name the touch tree. The
    // spawner has to be in the scene already.
    spawner->tree = spawner->defaultTree = LoadTree(trees::kPlayerTouch);
    SetTouchControlsActive(true);
}

void MobileSettings::CreateTouchControls() {
    // A second call replaces the earlier controls; the new ones are constructed before the old
    // ones are destroyed.
    State().touchControls = std::make_unique<TouchControls>();
}

Vec2 MobileSettings::GetFirstTouchPosition() {
    return Input::GetTouch(0).position;
}

void MobileSettings::Update() {
    if (!IsMobile()) return;
    if (GetControlScheme() == ControlScheme::TapToMove) {
        // On mobile, CreateTouchControls must have run before the first Update, since the pointer
        // is used without a test.
        State().touchControls->ProcessSchemeA();
        return;
    }
    // VirtualStick and Gamepad share this step; the bumpers zoom only under Gamepad, and only
    // while a pad is active.
    State().touchControls->ProcessSchemeB();
    if (GetControlScheme() == ControlScheme::Gamepad && PlayerInput::IsGamepadActive()) ZoomWithBumpers();
}
