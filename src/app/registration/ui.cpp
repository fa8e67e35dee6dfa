#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterUi(ComponentRegistry& components) {
    components.Add<>();
}
