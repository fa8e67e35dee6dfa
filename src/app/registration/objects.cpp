#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterObjects(ComponentRegistry& components) {
    components.Add<>();
}
