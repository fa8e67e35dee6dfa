/*
 * Keeps the running coroutines in one list and resumes those whose wait is over. A null owner
 * marks an entry as finished or stopped; Resume skips such entries and erases them only after its
 * walk, so stopping a routine in the middle of one is possible.
 */
#include "platform/scene/coroutine.h"

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/component.h"

Wait Wait::Seconds(float seconds) {
    // The frame bound makes even a wait of 0 seconds last until the next frame.
    return {Point::AfterUpdate, Time::FrameCount() + 1, Time::Now() + seconds};
}

void CoroutineRunner::Start(Component& owner, Coroutine routine) {
    routines.push_back({owner, std::move(routine)});
    Advance(routines.back());
}

void CoroutineRunner::StopAll(const Component& owner) {
    for (Running& running : routines) {
        if (running.owner.Get() == &owner) running.owner = nullptr;
    }
}

void CoroutineRunner::Resume(Wait::Point point) {
    auto next = routines.begin();
    // The count is taken first, so routines started during the walk, which join the end of the
    // list, are left for a later call.
    for (std::size_t left = routines.size(); left > 0; --left, ++next) {
        if (!next->owner) continue;
        const Wait& wait = next->routine.handle.promise().wait;
        if (wait.point == point && Time::FrameCount() >= wait.frame && Time::Now() >= wait.time) Advance(*next);
    }
    routines.remove_if([](const Running& running) { return !running.owner; });
}

void CoroutineRunner::Advance(Running& running) {
    const Component& owner = *running.owner;
    RunGuarded(running.routine.handle, [&owner] { return owner.Describe(); });
    // A routine that threw is done as well, because unhandled_exception rethrows.
    if (running.routine.handle.done()) running.owner = nullptr;
}
