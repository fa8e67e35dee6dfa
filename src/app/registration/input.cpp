#include "app/registration/registration.h"
#include "input/prompts/button_prompt_set.h"
#include "input/touch/target_markers.h"
#include "platform/scene/component_registry.h"

void RegisterInput(ComponentRegistry& components) {
    components.Add<ButtonPromptSet, AlertMarkerTracker>();
}
