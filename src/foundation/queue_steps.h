#pragma once

#include <memory>
#include <string>

#include "platform/core/callback.h"

/// One step of an ActionQueue.
class IQueueStep {
public:
    virtual ~IQueueStep() = default;
    /// Asked once a frame when the step was queued as a wait.
    virtual bool IsDone() { return true; }
    /// Called once when the step was queued to run.
    virtual void Run() {}
};

/// Calls an action, with a stored argument if it takes one.
class ActionStep final : public IQueueStep {
public:
    using Ptr = std::shared_ptr<ActionStep>;

    explicit ActionStep(Callback action) : action(std::move(action)) {}
    static Ptr CreateWithText(Delegate<void(const std::string&)> action, std::string text = {});
    static Ptr CreateWithInt(Delegate<void(int)> action, int value);
    static Ptr CreateWithDouble(Delegate<void(double)> action, double value);
    static Ptr CreateWithBool(Delegate<void(bool)> action, bool value);
    template <class Action, class T>
    static Ptr CreateWithObject(Action action, T object) {
        return std::make_shared<ActionStep>(
            [action = std::move(action), object = std::move(object)] { action(object); });
    }

    void Run() override { action(); }

private:
    Callback action;
};

/// Done when its test says so, or when there is no longer a test to ask.
class ConditionStep final : public IQueueStep {
public:
    using Ptr = std::shared_ptr<ConditionStep>;

    explicit ConditionStep(Condition test) : test(std::move(test)) {}
    static Ptr CreateWithText(Delegate<bool(const std::string&)> test, std::string text = {});
    static Ptr CreateWithInt(Delegate<bool(int)> test, int value);
    static Ptr CreateWithDouble(Delegate<bool(double)> test, double value);

    bool IsDone() override { return !test || test(); }

private:
    Condition test;
};

class WaitFramesStep final : public IQueueStep {
public:
    explicit WaitFramesStep(int frames) : frames(frames) {}

    bool IsDone() override { return ++count >= frames; }

private:
    int frames;
    int count = 0;
};
