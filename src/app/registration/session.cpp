#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterSession(ComponentRegistry& components) {
    components.Add<>();
}
