#pragma once

#include <string>

#include "foundation/action_queue.h"
#include "foundation/countdown_trigger.h"
#include "platform/core/callback.h"
#include "session/objectives/scripted_action_id.h"

/// Counts progress under a key and a sub-key, and runs a scripted action some frames after reaching its target.
/// One that has a text is also an option for the audience to vote on.
class Objective : public Tracked {
public:
    Objective(std::string text, std::string key, std::string subKey, int target, ScriptedActionId actionId,
              int delayFrames);

    const std::string& GetText() const { return text; }
    const std::string& GetKey() const { return key; }
    const std::string& GetSubKey() const { return subKey; }
    ScriptedActionId GetActionId() const { return actionId; }
    bool IsVoteOption() const { return !text.empty(); }

    /// True when this report completed the objective.
    bool TryProgress(std::string_view reportedKey, std::string_view reportedSubKey, int amount);
    void AddProgress(int amount);
    void ResetIfMatches(std::string_view reportedKey, std::string_view reportedSubKey);
    /// Also drops an action that is still waiting.
    void Reset();

    void AddTrigger(int interval, Callback action, Repeat repeat) { triggers.Add(interval, std::move(action), repeat); }
    void TickTriggers() { triggers.Tick(); }

private:
    void Complete();
    void RunAction();
    void MarkUsed();

    std::string text;
    std::string key;
    std::string subKey;
    int target;
    ScriptedActionId actionId;
    int delayFrames;
    int progressCount = 0;
    bool done = false;
    TriggerList triggers;
    ActionQueue queue;
};
