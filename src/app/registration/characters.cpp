#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterCharacters(ComponentRegistry& components) {
    components.Add<>();
}
