/*
 * Fires callbacks by counting, either direct calls or scheduler ticks between Start and Stop.
 */
#include "foundation/tools/call_counters.h"

#include "foundation/scheduler.h"
#include "foundation/util/math_util.h"

void CallCountTrigger::Count() {
    // Tested before counting: with 3, calls 1 to 3 raise the count to 3, and call 4 fires and
    // counts itself as 1.
    if (count == threshold) {
        count = 0;
        action();
    }
    ++count;
}

FrameIntervalTimer::FrameIntervalTimer(Callback action, float interval, Unit unit)
    : action(std::move(action)),
      frames(unit == Unit::Frames ? FloorToInt(interval) : MathUtil::SecondsToFrames(interval)) {}

void FrameIntervalTimer::Start() {
    Scheduler::AddSecondaryTick({this, &FrameIntervalTimer::Tick});
}

void FrameIntervalTimer::Stop() {
    Scheduler::RemoveSecondaryTick({this, &FrameIntervalTimer::Tick});
}

void FrameIntervalTimer::Tick() {
    if (++count < frames) return;
    Reset();
    Fire();
}
