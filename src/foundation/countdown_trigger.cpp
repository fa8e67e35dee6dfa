/*
 * Counts ticks and runs actions when their count is reached. TriggerList::Tick goes through its
 * triggers by index, since an action may add to the list, and removes the finished ones only after
 * the loop.
 */
#include "foundation/countdown_trigger.h"

void CountdownTrigger::Init(int newThreshold, Callback newAction, Repeat repeat) {
    threshold = newThreshold;
    action = std::move(newAction);
    once = repeat == Repeat::No;
    fired = false;
}

void CountdownTrigger::Tick() {
    // With a threshold of 3 the first two ticks only count and the third runs the action.
    if (fired || ++count < threshold) return;
    action();
    if (once) action = nullptr;
    // An action that has cancelled its own trigger stays cancelled.
    fired = fired || once;
    count = 0;
}

void CountdownTrigger::CancelIf(const Callback& cancelled) {
    if (!cancelled || action != cancelled) return;
    fired = true;
    action = nullptr;
}

void TriggerList::Add(int ticks, Callback action, Repeat repeat) {
    triggers.push_back(std::make_shared<CountdownTrigger>(ticks, std::move(action), repeat));
}

void TriggerList::Tick() {
    const Ref<TriggerList> alive = this;
    for (std::size_t i = 0, clearsBefore = clears; i < triggers.size() && clears == clearsBefore; ++i) {
        // Held until its action has returned, whatever that does to the list.
        std::shared_ptr<CountdownTrigger>(triggers[i])->Tick();
        if (!alive) return;
    }
    std::erase_if(triggers, [](const auto& trigger) { return trigger->IsFinished(); });
}

void TriggerList::Cancel(const Callback& action) {
    for (const auto& trigger : triggers) trigger->CancelIf(action);
}

void TriggerList::Clear() {
    ++clears;
    // The list is already empty when the old triggers are released at the end of this statement.
    std::exchange(triggers, {});
}
