#pragma once

#include "platform/core/callback.h"
#include "session/objectives/scripted_action_id.h"

/// The things that can be made to happen in a level by id. One that the level has no means for does nothing.
class ScriptedActions {
public:
    /// For an unknown id, an action that does nothing.
    static Callback Get(ScriptedActionId id);
};
