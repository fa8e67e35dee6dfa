#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterInput(ComponentRegistry& components) {
    components.Add<>();
}
