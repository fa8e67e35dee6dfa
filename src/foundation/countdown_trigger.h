#pragma once

#include <memory>
#include <vector>

#include "platform/core/callback.h"

enum class Repeat { No, Yes };

/// Calls an action on the N-th tick that its owner gives it, once or every N ticks. It has no clock of its own.
class CountdownTrigger {
public:
    CountdownTrigger() = default;
    CountdownTrigger(int threshold, Callback action, Repeat repeat) { Init(threshold, std::move(action), repeat); }

    /// Does not reset the count.
    void Init(int newThreshold, Callback newAction, Repeat repeat);
    void Tick();
    /// Finishes the trigger for good when it holds that action.
    void CancelIf(const Callback& cancelled);

    bool IsFinished() const { return fired; }

private:
    int count = 0;
    int threshold = 0;
    Callback action;
    bool fired = false;
    bool once = true;
};

/// An owner's triggers. An action may add to, cancel in or clear the list that is ticking it, and may destroy the
/// list's owner; a trigger added during a tick is counted in that same tick, unless the list was cleared.
class TriggerList : public Tracked {
public:
    void Add(int ticks, Callback action, Repeat repeat = Repeat::No);
    void Tick();
    /// Finishes every trigger that holds the action.
    void Cancel(const Callback& action);
    void Clear();

private:
    std::vector<std::shared_ptr<CountdownTrigger>> triggers;
    std::size_t clears = 0;
};
