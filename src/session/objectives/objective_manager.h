#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "session/objectives/objective_keys.h"
#include "session/objectives/scripted_action_id.h"

class Objective;

/// The running level's objectives. Anything in the game may report progress to them by key.
class ObjectiveManager {
public:
    using List = std::vector<std::shared_ptr<Objective>>;

    static ObjectiveManager& Instance();

    /// Registers the objectives of the profile's current level.
    void SetupLevel();
    void Register(std::string text, std::string_view key, std::string_view subKey, int target, ScriptedActionId action,
                  int delayFrames);
    /// True when the report completed at least one objective.
    bool Progress(std::string_view key, std::string_view subKey = {}, int amount = 1);
    void ResetMatching(std::string_view key, std::string_view subKey);
    static void Clear();

    /// Used actions are remembered across levels, so that votes do not repeat themselves.
    void MarkActionUsed(ScriptedActionId action) { usedActions.insert(action); }
    bool IsActionUsed(ScriptedActionId action) const { return usedActions.contains(action); }
    void ClearUsed() { usedActions.clear(); }

    const List& GetObjectives() const { return objectives; }
    /// The vote options whose action has not been used.
    List GetUnused() const;

private:
    List objectives;
    std::set<ScriptedActionId> usedActions;
};
