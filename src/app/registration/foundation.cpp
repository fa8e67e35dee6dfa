#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterFoundation(ComponentRegistry& components) {
    components.Add<>();
}
