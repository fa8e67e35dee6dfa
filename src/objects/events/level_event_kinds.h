#pragma once

#include "objects/events/level_event_type.h"
#include "platform/scene/component.h"

/// Makes the LevelEventObject that serves a type; null for a number that is no type.
ComponentFactory LevelEventKindOf(LevelEventType type);
