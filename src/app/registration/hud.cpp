#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterHud(ComponentRegistry& components) {
    components.Add<>();
}
