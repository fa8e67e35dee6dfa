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
#include "platform/scene/component_registry.h"

void RegisterObjects(ComponentRegistry& components) {
    components.Add<UsableObjectSettings>();

    // The factory finds a kind by the name of its ObjectType, which is the name of its class.

    // Traps.
    components
        .Add<SelfArmingTrap, DelayedArmTrap, NarrowDelayedArmTrap, WideDelayedArmTrap, ArmOnUseTrap, CooldownTrap>();
    components.Add<InstantLethalTrap, EffectPointBlast, AnimatedStrikeTrap, RearmingStrikeTrap, ScatterCrusher,
                   MarkingTrap>();

    // Devices and emitters.
    components.Add<InstantLethalDevice, FusedLethalDevice, SingleShotDevice, RetryLethalDevice>();
    components.Add<PulsingLethalField, RollingHazard, DelayedLethalCloud, StartupNotifyEmitter>();
    components.Add<CoolingStrikeDevice, StrikeDevice, MissableStrikeDevice, SplashStrikeDevice>();

    // Crushers and moving hazards.
    components.Add<SlidingCrusher, DroppingCrusher, WindUpCrusher, SweepCrusher, TimedKillZone>();
    components.Add<LeftSweeperA, LeftSweeperB, RightSweeper, QuickSweeper>();

    // Disposers, pickups and passages.
    components.Add<CorpseStash, ReusableCloseKill, CloseKill>();

    // Doors and switches.

    // Props and signs.
    components.Add<ShuttleProp, PlainProp, IdleClipProp, MessageSign, ExtraPrefabProp, HighlightSoundProp>();
}
