#pragma once

#include "objects/events/level_event_registry.h"

/// Of a vehicle's children `Responders`, `Bearers` and `Visitors`, shows the ones for the roles that it brings.
void ShowEventVariants(GameObject& root, const EventTags& tags);
