#pragma once

#include "npc/tasks/npc_list_task.h"
#include "platform/behaviour/task_input.h"

/// Makes the default list hold exactly the tree's own character.
/// Each tree declares that list; one that does not gets it here, but only once its other tasks have looked for it.
class SetSelfListTask final : public Task {
    void OnStart() override;
};

class ClearNpcListTask final : public NpcListTask {
    void OnStart() override;
};

NAMED_ENUM(CountComparison, Fewer = 0, More = 1, Equal = 2);

/// Drops the destroyed members of a list, and compares how many are left with a count.
class PruneCharacterListTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    TaskStatus OnUpdate() override;

    CountComparison comparison = CountComparison::More;
    int count = 0;
};

/// How long to wait: `1.5`, or `[2, 4]` for anything in between.
struct SecondsRange {
    float least = 0;
    float most = 0;
};
void ReadSetting(const Node& node, SecondsRange& range);

/// Waits for the seconds in the Float variable `source`, or failing that for a time drawn from its range.
class NpcWaitTask final : public Task {
    void Declare(Settings& settings) override;
    void Validate(const Node& where, const VariableTable& variables) const override;
    void OnReset() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnPause(bool paused) override;

    SecondsRange range;
    std::string source;
    /// Only ever written: bind it to a variable to learn the time that was chosen.
    TaskInput<float> waitTime;
    float endTime = 0;
    float pauseTime = 0;
};
