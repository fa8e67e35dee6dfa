/*
 * Adds the helper components that other areas leave out: builders, presets, camera and pointer
 * rigs, on-screen controls and debugging aids. No launch option is consulted, so a type is known
 * in each edition, with or without developer mode. Registering makes a type known; it does not
 * create one.
 */
#include "app/registration/registration.h"
#include "foundation/builders/child_grid_builder.h"
#include "foundation/builders/collider_setup.h"
#include "foundation/builders/outline_mesh_builder.h"
#include "foundation/debug/frame_rate_meter.h"
#include "foundation/debug/message_tester.h"
#include "foundation/debug/scene_viewers.h"
#include "foundation/presets/param_preset.h"
#include "foundation/web/platform_config.h"
#include "input/rigs/camera_rigs.h"
#include "input/rigs/pointer_utilities.h"
#include "input/rigs/route_loop.h"
#include "input/rigs/timed_behaviours.h"
#include "input/virtual/drag_controls.h"
#include "input/virtual/input_relays.h"
#include "input/virtual/on_screen_controls.h"
#include "integrations/developer/debug_hotkeys.h"
#include "integrations/developer/debug_log.h"
#include "integrations/developer/overlays.h"
#include "platform/scene/component_registry.h"
#include "ui/hud/palette_flasher.h"

void RegisterUtilities(ComponentRegistry& components) {
    components.Add<CellSource, ChildGridBuilder, ColliderSetup, ColliderToggle, SpriteNameToggle, OutlineMeshBuilder>();
    // PaletteFlasher comes from ui/hud, the rest from foundation headers.
    components.Add<ParamPresetList, ParamPresetMarker, BuildInfoSource, FeatureFlagSource, PaletteFlasher>();
    components.Add<OffsetFollower, ChaseCameraFollow, PointerTiltRotator, HeightShadowAdapter>();
    components.Add<MouseBodyDragger, MaterialShaderSwap, FrameRateLabel, ObjectCycleMenu, RouteLoop, RouteFollower>();
    components
        .Add<TriggerAction, DelayedObjectActions, SelfDestructTimer, ParticleTimeout, PoseRestorer, ConstantMotion>();
    // Virtual controls are registered here, while the game's own touch HUD and button pad are in
    // RegisterInput.
    components.Add<DragStick, PointerPad, AxisPressButton, ButtonEventRelay, AxisSliderRelay, TiltAxisSource>();
    components.Add<EventSystem, StandaloneInputModule>();
    components.Add<OnScreenControlsRoot, EventSystemBootstrap, SceneResetWatcher, PlatformContentSwitch>();
    components.Add<FpsCounter, MessageTester, TextTableViewer, GizmoDrawer, DepthDebugLabel>();
    // Registered in ordinary runs as well. The developer option takes effect in StartGame, which
    // creates the developer tools prefab.
    components.Add<DebugHotkeys, DebugLog, DebugOverlay, FrameRateOverlay, PersistentObject, AppEventLogger>();
}
