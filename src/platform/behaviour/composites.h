#pragma once

#include <string>
#include <vector>

#include "platform/behaviour/task.h"

// The nodes that any tree can use. docs/content.md shows how they are written.

/// A task made of others, which its file lists under `do` or as its bare value.
class CompositeTask : public Task {
public:
    void Declare(Settings& settings) override;

private:
    friend class TreeBuilder;

    Node steps;
};

/// Runs its children in turn until one fails.
class SequenceTask : public CompositeTask {
protected:
    void OnStart() override { next = 0; }
    TaskStatus OnUpdate() override { return Advance(TaskStatus::Success); }
    /// Goes from child to child, within the frame, for as long as they answer `goOn`.
    TaskStatus Advance(TaskStatus goOn);

private:
    std::size_t next = 0;
};

/// Runs its children in turn until one succeeds.
class SelectorTask : public SequenceTask {
protected:
    TaskStatus OnUpdate() override { return Advance(TaskStatus::Failure); }
};

/// A selector that shuffles its children each time it is entered.
class RandomSelectorTask final : public SelectorTask {
    void OnStart() override;
};

/// Runs all its children at once, until all have succeeded or one fails.
class ParallelTask final : public CompositeTask {
    void OnStart() override { begun = false; }
    TaskStatus OnUpdate() override;

    bool begun = false;
};

/// Runs all its children at once; the first to end gives the result.
class RaceTask final : public CompositeTask {
    TaskStatus OnUpdate() override;
};

/// A sequence that succeeds however it ends.
class OptionalTask final : public SequenceTask {
    TaskStatus OnUpdate() override;
};

/// A sequence with the opposite result.
class InvertTask final : public SequenceTask {
    TaskStatus OnUpdate() override;
};

/// A sequence that goes round again, at most once a frame so that no tree can hang the game.
class LoopTask : public SequenceTask {
protected:
    void OnStart() override;
    /// Success once a round ends with `wanted`; `whenSpent` once the limit is reached without that.
    TaskStatus Loop(TaskStatus wanted, TaskStatus whenSpent);

    /// 0 for none.
    int limit = 0;

private:
    int rounds = 0;
};

/// Goes round `times` times, or for ever, whatever the results.
class RepeatTask final : public LoopTask {
    void Declare(Settings& settings) override;
    TaskStatus OnUpdate() override { return Loop(TaskStatus::Inactive, TaskStatus::Success); }
};

/// Fails only when its `attempts` are used up.
class UntilSuccessTask final : public LoopTask {
    void Declare(Settings& settings) override;
    TaskStatus OnUpdate() override { return Loop(TaskStatus::Success, TaskStatus::Failure); }
};

/// Succeeds when a round fails.
class UntilFailureTask final : public LoopTask {
    TaskStatus OnUpdate() override { return Loop(TaskStatus::Failure, TaskStatus::Success); }
};

/// Succeeds `percent` times in a hundred.
class ChanceTask final : public Task {
    void Declare(Settings& settings) override;
    TaskStatus OnUpdate() override;

    int percent = 0;
};

/// Succeeds when an Int variable has reached a value.
class AtLeastTask final : public Task {
    void Declare(Settings& settings) override;
    void Validate(const Node& where, const VariableTable& variables) const override;
    TaskStatus OnUpdate() override;

    std::string variable;
    int value = 0;
};

/// Never ends.
class HoldTask final : public Task {
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
};
