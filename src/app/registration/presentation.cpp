#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterPresentation(ComponentRegistry& components) {
    components.Add<>();
}
