/*
 * Keeps lists of callbacks and runs them from a component that lives in the current scene. The
 * static methods edit the lists of one shared Scheduler, while SchedulerRunner::Update walks them
 * each frame: main ticks, delayed calls, menu ticks, secondary ticks, then character ticks.
 * Callbacks may add and remove entries during a pass, so removal just empties an entry, passes go
 * by index, and Compact erases the empty entries once the pass is over. Init has to come first,
 * because additions are dropped until it has enabled the scheduler.
 */
#include "foundation/scheduler.h"

#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "session/level_session.h"

namespace {

/// A closure may hold the last reference to something whose destructor calls the scheduler, so the entry is put in
/// order before the closure goes.
void Drop(Callback& callback) {
    const Callback dropped = std::exchange(callback, nullptr);
}

template <class Entry>
void Remove(std::vector<Entry>& list, const Callback& callback) {
    // Stopping at the first match is enough, as both ways of adding remove the same callback
    // first. Erasing here instead would shift the entries under a pass that is still running.
    for (Entry& entry : list) {
        if (entry.callback == callback) return Drop(entry.callback);
    }
}

template <class Entry>
void Compact(std::vector<Entry>& list) {
    // This pass goes by index because a destructor set off by Drop may add to the list. It comes
    // before the erase so that erase_if finds these callbacks already emptied.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].callback) Drop(list[i].callback);
    }
    std::erase_if(list, [](const Entry& entry) { return !entry.callback; });
}

bool MenusMayTick() {
    // Menu ticks stop just while a level is running unpaused; having no session at all counts as
    // being outside a level.
    const LevelSession* session = FindService<LevelSession>();
    return !session || !session->running || session->paused;
}

}  // namespace

Scheduler& Scheduler::GetInstance() {
    return Service<Scheduler>();
}

void Scheduler::Init() {
    Scheduler& self = GetInstance();
    // The runner goes with its scene, and the next Init then builds a new one. The tick lists are
    // not touched, so registrations carry over; a second call in the same scene creates nothing.
    if (!self.runnerObject) {
        self.parentObject = GameObject::Find(self.parentName);
        self.runnerObject = GameObject::Create(self.runnerName);
        GameObjectUtil::SetParent(self.parentObject, self.runnerObject, Reparent::ResetToOrigin);
        self.runner = self.runnerObject->AddComponent<SchedulerRunner>();
    }
    self.enabled = true;
}

void Scheduler::AddTick(Callback callback, float interval, TickLog log) {
    Add(GetInstance().mainTicks, std::move(callback), interval, log);
}

void Scheduler::RemoveTick(const Callback& callback) {
    Remove(GetInstance().mainTicks, callback);
}

void Scheduler::AddSecondaryTick(Callback callback, float interval, TickLog log) {
    Add(GetInstance().secondaryTicks, std::move(callback), interval, log);
}

void Scheduler::RemoveSecondaryTick(const Callback& callback) {
    Remove(GetInstance().secondaryTicks, callback);
}

void Scheduler::AddCharacterTick(Callback callback, float interval, TickLog log) {
    Add(GetInstance().characterTicks, std::move(callback), interval, log);
}

void Scheduler::RemoveCharacterTick(const Callback& callback) {
    Remove(GetInstance().characterTicks, callback);
}

void Scheduler::AddMenuTick(Callback callback) {
    Add(GetInstance().menuTicks, std::move(callback), 0, TickLog::Off);
}

void Scheduler::RemoveMenuTick(const Callback& callback) {
    Remove(GetInstance().menuTicks, callback);
}

void Scheduler::CallAfterFrames(int frames, std::string_view name, Callback callback) {
    Scheduler& self = GetInstance();
    if (!self.enabled) return;
    CancelAfterFrames(callback);
    // A call made in frame 100 with 3 frames is due at 103. With 0 frames, a call made by a main
    // tick still runs in the same frame, since the delayed calls come after the main list.
    self.frameDelayedCalls.push_back({std::move(callback), Time::FrameCount() + frames, std::string(name)});
}

void Scheduler::CancelAfterFrames(const Callback& callback) {
    Remove(GetInstance().frameDelayedCalls, callback);
}

void Scheduler::CancelAllAfterFrames() {
    for (FrameDelayedCall& call : GetInstance().frameDelayedCalls) call.callback = nullptr;
}

void Scheduler::Add(TickList& list, Callback callback, float interval, TickLog log) {
    if (!GetInstance().enabled) return;
    // Removing first keeps the callback unique in this list. The new entry goes to the end with
    // its elapsed time at 0.
    Remove(list, callback);
    if (log == TickLog::On) {
        Log::Info("Tick added in frame {}", Time::FrameCount());
        Log::Info("It runs every {} s", interval);
    }
    list.push_back({std::move(callback), interval, 0, log});
}

void Scheduler::Run(TickList& list) {
    const float delta = Time::DeltaTime();
    // By index throughout: a callback may grow the list.
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].elapsed += delta;
        // An interval of 0 passes this test even when the frame's delta is 0, which keeps such
        // ticks running in a pause.
        if (!list[i].callback || list[i].elapsed < list[i].interval) continue;
        if (list[i].log == TickLog::On) Log::Info("Tick in frame {}", Time::FrameCount());
        // A failed tick counts as run, and the rest of the list still runs.
        RunGuarded(list[i].callback, [] { return "tick"; });
        // The overshoot is discarded, not carried over: at 0.2 s a frame, an interval of 0.5 s
        // runs every 0.6 s.
        list[i].elapsed = 0;
    }
    Compact(list);
}

void Scheduler::RunFrameDelayedCalls() {
    for (std::size_t i = 0; i < frameDelayedCalls.size(); ++i) {
        if (Time::FrameCount() < frameDelayedCalls[i].targetFrame) continue;
        // The entry is emptied before its call runs, so the callback can schedule itself again
        // without cancelling the call in progress. The local copy also stays valid if the list
        // reallocates meanwhile.
        const FrameDelayedCall call = std::exchange(frameDelayedCalls[i], {});
        RunGuarded(call.callback, [&call] { return "delayed call " + call.name; });
    }
    Compact(frameDelayedCalls);
}

void SchedulerRunner::RunTicks() {
    Scheduler& scheduler = Scheduler::GetInstance();
    scheduler.RunMainList();
    scheduler.RunFrameDelayedCalls();
    if (MenusMayTick()) scheduler.RunMenuList();
}

void SchedulerRunner::RunSecondaryTicks() {
    Scheduler::GetInstance().RunSecondaryList();
}

void SchedulerRunner::RunCharacterTicks() {
    Scheduler::GetInstance().RunCharacterList();
}

void SchedulerRunner::Update() {
    RunGuarded(RunTicks, [] { return "main tick"; });
    RunGuarded(RunSecondaryTicks, [] { return "secondary tick"; });
    RunGuarded(RunCharacterTicks, [] { return "character tick"; });
}
