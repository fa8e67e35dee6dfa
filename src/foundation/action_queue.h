#pragma once

#include <memory>

#include "foundation/queue_steps.h"
#include "platform/core/callback.h"

/// A sequence of steps that advances by at most one entry a frame, from the scheduler's secondary list.
///
///     queue.Enqueue({this, &Banner::Show});
///     queue.EnqueueWait(kShowFrames);
///     queue.Enqueue({this, &Banner::Hide});
///
/// Keep it as a plain member. A running queue runs on after that member is gone, skipping the steps whose owners went
/// too, so a step may destroy its own queue.
class ActionQueue {
public:
    enum class Place { Back, Front };

    ActionQueue();
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    /// Adds a step that runs once, and starts the queue.
    void Enqueue(Callback action, Place place = Place::Back);
    void Enqueue(std::shared_ptr<IQueueStep> step, Place place = Place::Back);
    /// Adds a step that is asked every frame until it is done, and starts the queue.
    void EnqueueUntil(Condition done, Place place = Place::Back);
    void EnqueueUntil(std::shared_ptr<IQueueStep> step, Place place = Place::Back);
    /// Does not start the queue.
    void EnqueueWait(int frames);

    void Start();
    /// Keeps the entries; the next start goes on where this left off.
    void Stop();
    /// A step that clears and refills its own queue loses the first new entry, which is taken for the finished one.
    void Clear();
    void StopAndClear();

    /// One frame's step. The scheduler calls it while the queue runs.
    void Update();

    bool IsEmpty() const { return GetCount() == 0; }
    int GetCount() const;
    bool IsRunning() const;

private:
    class State;

    std::shared_ptr<State> state;
};
