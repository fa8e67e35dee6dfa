#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterIntegrations(ComponentRegistry& components) {
    components.Add<>();
}
