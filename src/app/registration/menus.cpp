/*
 * Registers no component types: the list given to Add is empty.
 */
#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterMenus(ComponentRegistry& components) {
    components.Add<>();
}
