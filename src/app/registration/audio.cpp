#include "app/registration/registration.h"
#include "platform/scene/component_registry.h"

void RegisterAudio(ComponentRegistry& components) {
    components.Add<>();
}
