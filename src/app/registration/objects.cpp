/*
 * Adds the component types of the usable objects: first their common settings, then the kinds. The
 * calls for the kinds follow the order of the objects/kinds includes, which tells in which header
 * to look for a class. Since the factory goes by name, renaming a class here also means changing
 * the ObjectType that refers to it. Two more headers of that folder, for outcome props and
 * FlagAlphaSprite, belong to RegisterSetPieces.
 */
#include "app/registration/registration.h"
#include "objects/base/usable_object_settings.h"
#include "objects/kinds/action_pickups.h"
#include "objects/kinds/area_emitters.h"
#include "objects/kinds/armed_traps.h"
#include "objects/kinds/automatic_doors.h"
#include "objects/kinds/body_disposers.h"
#include "objects/kinds/carried_body_disposal.h"
#include "objects/kinds/close_kills.h"
#include "objects/kinds/control_hint_sign.h"
#include "objects/kinds/crowd_devices.h"
#include "objects/kinds/crushers.h"
#include "objects/kinds/delayed_traps.h"
#include "objects/kinds/harmless_props.h"
#include "objects/kinds/hazard_controller.h"
#include "objects/kinds/lethal_devices.h"
#include "objects/kinds/lethal_traps.h"
#include "objects/kinds/level_switches.h"
#include "objects/kinds/moving_hazards.h"
#include "objects/kinds/passages.h"
#include "objects/kinds/periodic_sweepers.h"
#include "objects/kinds/presence_traps.h"
#include "objects/kinds/repeating_emitters.h"
#include "objects/kinds/reveal_props.h"
#include "objects/kinds/runaways.h"
#include "objects/kinds/scenery_props.h"
#include "objects/kinds/sentry_gun.h"
#include "objects/kinds/status_devices.h"
#include "objects/kinds/strike_devices.h"
#include "objects/kinds/timed_emitters.h"
#include "platform/scene/component_registry.h"

void RegisterObjects(ComponentRegistry& components) {
    // The one type here that comes from objects/base and is not a kind.
    components.Add<UsableObjectSettings>();

    // The kinds, a line to a header. The factory finds each by the name of its ObjectType.
    components.Add<ActionPickup, RandomActionPickup>();
    // From area_emitters.h. TimedStatusField, close in name to TimedStatusCloud, is registered
    // with the status devices further down.
    components.Add<TimedStatusCloud, DelayedKnockoutBlast, ShakingCloudMachine, LeakEmitter>();
    components
        .Add<SelfArmingTrap, DelayedArmTrap, NarrowDelayedArmTrap, WideDelayedArmTrap, ArmOnUseTrap, CooldownTrap>();
    components.Add<SlidingDoor, AutomaticDoor>();
    components.Add<CapturingBodyDisposer, TalkingBodyDisposer, ObjectiveBodyDisposer, WideBodyDisposer,
                   RearmingBodyDisposer>();
    // From carried_body_disposal.h, a header apart from the body disposers in the call above.
    components.Add<SwallowTrap, BodyDisposal, WatchedBodyDisposal>();
    components.Add<CorpseStash, ReusableCloseKill, CloseKill>();
    components.Add<ControlHintSign>();
    components
        .Add<SpawnerTrigger, RoomConveyor, CrowdAttractor, NamedTreeSwitch, GatheringWatcher, RoomCommandSwitch>();
    components.Add<SlidingCrusher, DroppingCrusher, WindUpCrusher, SweepCrusher, TimedKillZone>();
    components.Add<AutoArmedAnimatedTrap, PlayerArmedAnimatedTrap, SmallDelayedTrap, LoudDelayedTrap,
                   DelayedKnockoutTrap, EffectLauncher>();
    components.Add<ShuttleProp, PlainProp, IdleClipProp, MessageSign, ExtraPrefabProp, HighlightSoundProp>();
    components.Add<HazardController, RemoteHazardUnit>();
    components.Add<InstantLethalDevice, FusedLethalDevice, SingleShotDevice, RetryLethalDevice>();
    // ScatterCrusher stands with the lethal traps, not with the crushers.
    components.Add<InstantLethalTrap, EffectPointBlast, AnimatedStrikeTrap, RearmingStrikeTrap, ScatterCrusher,
                   MarkingTrap>();
    components.Add<CrowdSummoner, RoomSwitch, ObjectiveSwitch, FinaleStarter>();
    // PathSweeper belongs to the moving hazards; the other sweepers come from periodic_sweepers.h,
    // two calls below.
    components.Add<PathSweeper, ChainRoller, DropOffVehicle>();
    components.Add<Passage, AlarmedPassage, NoisyPassage>();
    components.Add<LeftSweeperA, LeftSweeperB, RightSweeper, QuickSweeper>();
    components.Add<ProximityTrap, HiddenTargetTrap, RearmableMine, PopUpAmbush, LurkerAmbush>();
    components.Add<PulsingLethalField, RollingHazard, DelayedLethalCloud, StartupNotifyEmitter>();
    components.Add<RevealProp, SilentRevealProp, BodyDetector, InertProp, InertSoundProp>();
    // From runaways.h, so CrusherVehicle is not among the crushers either.
    components.Add<CrusherVehicle, PassingHazard>();
    components.Add<PendulumProp, CounterPendulumProp, StaticProp, AmbientAnimatedProp, FadingTemporaryProp,
                   DriftingBackdrop>();
    components.Add<SentryGun>();
    components.Add<TimedStatusField, StartupStatusSource>();
    components.Add<CoolingStrikeDevice, StrikeDevice, MissableStrikeDevice, SplashStrikeDevice>();
    components.Add<DelayedHazardEmitter, TimedCharge, DurationEmitter, TargetedSlammer>();
}
