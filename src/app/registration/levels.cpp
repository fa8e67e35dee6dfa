#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterLevels(ComponentRegistry& components) {
    components.Add<>();
}
