#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterNpc(ComponentRegistry& components) {
    components.Add<>();
}
