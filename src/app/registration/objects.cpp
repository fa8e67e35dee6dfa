#include "app/registration/registration.h"
#include "objects/base/usable_object_settings.h"
#include "objects/kinds/lethal_traps.h"
#include "platform/scene/component_registry.h"

void RegisterObjects(ComponentRegistry& components) {
    components.Add<UsableObjectSettings>();

    // The factory finds a kind by the name of its ObjectType, which is the name of its class.

    // Traps.
    components.Add<InstantLethalTrap, EffectPointBlast, AnimatedStrikeTrap, RearmingStrikeTrap, ScatterCrusher,
                   MarkingTrap>();

    // Devices and emitters.

    // Crushers and moving hazards.

    // Disposers, pickups and passages.

    // Doors and switches.

    // Props and signs.
}
