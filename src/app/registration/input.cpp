/*
 * Adds the component types for button prompts and touch play. There is no test of the edition
 * here, so the touch types are registered on desktop too.
 */
#include "app/registration/registration.h"
#include "input/prompts/button_prompt_set.h"
#include "input/touch/pinned_on_touch.h"
#include "input/touch/placed_on_touch.h"
#include "input/touch/scheme_switch.h"
#include "input/touch/shown_whole_in_view.h"
#include "input/touch/target_markers.h"
#include "input/touch/touch_button_pad.h"
#include "input/touch/touch_hud.h"
#include "platform/scene/component_registry.h"

void RegisterInput(ComponentRegistry& components) {
    components.Add<ButtonPromptSet, AlertMarkerTracker, PadButton, PinnedOnTouch, PlacedOnTouch, SchemeSwitch,
                   ShownWholeInView, TouchButtonPad, TouchHud>();
}
