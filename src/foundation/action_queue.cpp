/*
 * Runs queued steps in order. The queue is a thin handle on a shared State, which the scheduler
 * ticks and the Running service holds on to while it runs, so the State can outlive the handle.
 * Adding a step starts the ticking, except for a frame wait, and it ends by itself on the first
 * update that finds no entries.
 */
#include "foundation/action_queue.h"

#include <list>

#include "foundation/scheduler.h"
#include "platform/core/log.h"
#include "platform/core/service.h"

namespace {

struct QueueEntry {
    /// True when the entry is done.
    bool Run() const {
        if (!waits) {
            step->Run();
            return true;
        }
        // A broken test must not block the queue.
        bool done = true;
        RunGuarded([&] { done = step->IsDone(); }, [] { return "queued condition"; });
        return done;
    }

    std::shared_ptr<IQueueStep> step;
    bool waits = false;
};

}  // namespace

class ActionQueue::State : public Tracked, public std::enable_shared_from_this<State> {
public:
    void Add(QueueEntry entry, Place place) {
        entries.insert(place == Place::Front ? entries.begin() : entries.end(), std::move(entry));
    }

    void Start() {
        if (std::exchange(running, true)) return;
        Scheduler::AddSecondaryTick({this, &State::Update});
        Service<Running>().queues.push_back(shared_from_this());
    }

    void Stop() {
        if (!std::exchange(running, false)) return;
        Scheduler::RemoveSecondaryTick({this, &State::Update});
        // Comes last, because this may drop the final owner of the state, after which no member
        // may be touched.
        std::erase(Service<Running>().queues, shared_from_this());
    }

    /// Dropping a step may destroy things that use this queue, so the list is in order before any step goes.
    void Clear() { std::exchange(entries, {}); }

    void Update() {
        // The update that finishes the last entry leaves the queue running: with two one-shot
        // steps, the third update stops it.
        if (entries.empty()) return Stop();
        // The copy keeps the step alive if it clears the queue while it runs. The second empty
        // test covers the same case.
        const QueueEntry head = entries.front();
        if (!head.Run() || entries.empty()) return;
        // Moved out before the pop, so the step is released at the end of the function, when the
        // list is in order again.
        const QueueEntry finished = std::move(entries.front());
        entries.pop_front();
    }

    std::list<QueueEntry> entries;
    bool running = false;

private:
    /// Keeps running queues alive. At shutdown it empties them, since steps often hold their own queue's owner.
    struct Running {
        ~Running() {
            for (const std::shared_ptr<State>& queue : queues) queue->Clear();
        }
        std::vector<std::shared_ptr<State>> queues;
    };
};

ActionQueue::ActionQueue() : state(std::make_shared<State>()) {}

void ActionQueue::Enqueue(Callback action, Place place) {
    Enqueue(std::make_shared<ActionStep>(std::move(action)), place);
}

void ActionQueue::Enqueue(std::shared_ptr<IQueueStep> step, Place place) {
    state->Add({.step = std::move(step), .waits = false}, place);
    Start();
}

void ActionQueue::EnqueueUntil(Condition done, Place place) {
    EnqueueUntil(std::make_shared<ConditionStep>(std::move(done)), place);
}

void ActionQueue::EnqueueUntil(std::shared_ptr<IQueueStep> step, Place place) {
    state->Add({.step = std::move(step), .waits = true}, place);
    Start();
}

// On a stopped queue the wait sits at the back until a later Enqueue or Start sets the queue
// going.
void ActionQueue::EnqueueWait(int frames) {
    state->Add({.step = std::make_shared<WaitFramesStep>(frames), .waits = true}, Place::Back);
}

void ActionQueue::Start() {
    state->Start();
}

void ActionQueue::Stop() {
    state->Stop();
}

void ActionQueue::Clear() {
    state->Clear();
}

void ActionQueue::StopAndClear() {
    Stop();
    Clear();
}

void ActionQueue::Update() {
    // A step may destroy this queue object, so a local reference holds the state until the update
    // returns.
    const std::shared_ptr<State> held = state;
    held->Update();
}

// Counts the entry being run as well, since it is removed after its step returns.
int ActionQueue::GetCount() const {
    return static_cast<int>(state->entries.size());
}

bool ActionQueue::IsRunning() const {
    return state->running;
}
