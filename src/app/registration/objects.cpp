#include "app/registration/registration.h"
#include "objects/base/usable_object_settings.h"
#include "objects/kinds/armed_traps.h"
#include "objects/kinds/close_kills.h"
#include "objects/kinds/crushers.h"
#include "objects/kinds/harmless_props.h"
#include "objects/kinds/lethal_devices.h"
#include "objects/kinds/lethal_traps.h"
#include "objects/kinds/periodic_sweepers.h"
#include "objects/kinds/repeating_emitters.h"
#include "objects/kinds/strike_devices.h"
#include "objects/kinds/area_emitters.h"
#include "objects/kinds/carried_body_disposal.h"
#include "objects/kinds/control_hint_sign.h"
#include "objects/kinds/lethal_traps.h"
#include "objects/kinds/level_switches.h"
#include "objects/kinds/moving_hazards.h"
#include "objects/kinds/presence_traps.h"
#include "objects/kinds/reveal_props.h"
#include "objects/kinds/scenery_props.h"
#include "objects/kinds/sentry_gun.h"
#include "objects/kinds/action_pickups.h"
#include "objects/kinds/automatic_doors.h"
#include "objects/kinds/body_disposers.h"
#include "objects/kinds/crowd_devices.h"
#include "objects/kinds/delayed_traps.h"
#include "objects/kinds/hazard_controller.h"
#include "objects/kinds/lethal_traps.h"
#include "objects/kinds/passages.h"
#include "objects/kinds/runaways.h"
#include "objects/kinds/status_devices.h"
#include "objects/kinds/timed_emitters.h"
#include "platform/scene/component_registry.h"

void RegisterObjects(ComponentRegistry& components) {
    components.Add<UsableObjectSettings>();

    // The factory finds a kind by the name of its ObjectType, which is the name of its class.

    // Traps.
    components
        .Add<SelfArmingTrap, DelayedArmTrap, NarrowDelayedArmTrap, WideDelayedArmTrap, ArmOnUseTrap, CooldownTrap>();
    components.Add<InstantLethalTrap, EffectPointBlast, AnimatedStrikeTrap, RearmingStrikeTrap, ScatterCrusher,
                   MarkingTrap>();
    components.Add<ProximityTrap, HiddenTargetTrap, RearmableMine, PopUpAmbush, LurkerAmbush, SentryGun>();

    // Devices and emitters.
    components.Add<InstantLethalDevice, FusedLethalDevice, SingleShotDevice, RetryLethalDevice>();
    components.Add<PulsingLethalField, RollingHazard, DelayedLethalCloud, StartupNotifyEmitter>();
    components.Add<CoolingStrikeDevice, StrikeDevice, MissableStrikeDevice, SplashStrikeDevice>();

    // Crushers and moving hazards.
    components.Add<SlidingCrusher, DroppingCrusher, WindUpCrusher, SweepCrusher, TimedKillZone>();
    components.Add<LeftSweeperA, LeftSweeperB, RightSweeper, QuickSweeper>();

    // Disposers, pickups and passages.
    components.Add<CorpseStash, ReusableCloseKill, CloseKill>();
    components.Add<TimedStatusCloud, DelayedKnockoutBlast, ShakingCloudMachine, LeakEmitter>();

    // Crushers and moving hazards.
    components.Add<PathSweeper, ChainRoller, DropOffVehicle>();

    // Disposers, pickups and passages.
    components.Add<SwallowTrap, BodyDisposal, WatchedBodyDisposal>();
    components.Add<CapturingBodyDisposer, TalkingBodyDisposer, ObjectiveBodyDisposer, WideBodyDisposer, RearmingBodyDisposer>();
    components.Add<ActionPickup, RandomActionPickup>();
    components.Add<Passage, AlarmedPassage, NoisyPassage>();

    // Machines that bide their time.
    components.Add<AutoArmedAnimatedTrap, PlayerArmedAnimatedTrap, SmallDelayedTrap, LoudDelayedTrap, DelayedKnockoutTrap, EffectLauncher>();
    components.Add<DelayedHazardEmitter, TimedCharge, DurationEmitter, TargetedSlammer>();
    components.Add<HazardController, RemoteHazardUnit, CrusherVehicle, PassingHazard, TimedStatusField, StartupStatusSource>();

    // Doors, and machines that herd the crowd.
    components.Add<SlidingDoor, AutomaticDoor>();
    components.Add<SpawnerTrigger, RoomConveyor, CrowdAttractor, NamedTreeSwitch, GatheringWatcher, RoomCommandSwitch>();

    // Doors and switches.
    components.Add<CrowdSummoner, RoomSwitch, ObjectiveSwitch, FinaleStarter>();

    // Props and signs.
    components.Add<ShuttleProp, PlainProp, IdleClipProp, MessageSign, ExtraPrefabProp, HighlightSoundProp>();
    components.Add<RevealProp, SilentRevealProp, BodyDetector, InertProp, InertSoundProp, ControlHintSign>();
    components.Add<PendulumProp, CounterPendulumProp, StaticProp, AmbientAnimatedProp, FadingTemporaryProp,
                   DriftingBackdrop>();
}
