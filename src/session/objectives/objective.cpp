/*
 * Counts matching reports towards a target, then runs a scripted action from a queue. Complete
 * marks the objective as done at once, while the action follows after its delay and is marked as
 * used after that.
 */
#include "session/objectives/objective.h"

#include "platform/core/log.h"
#include "session/level_session.h"
#include "session/objectives/objective_manager.h"
#include "session/objectives/scripted_actions.h"

Objective::Objective(std::string text, std::string key, std::string subKey, int target, ScriptedActionId actionId,
                     int delayFrames)
    : text(std::move(text)),
      key(std::move(key)),
      subKey(std::move(subKey)),
      target(target),
      actionId(actionId),
      delayFrames(delayFrames) {}

bool Objective::TryProgress(std::string_view reportedKey, std::string_view reportedSubKey, int amount) {
    // A finished objective answers false, so one completion is not reported twice.
    if (done) return false;
    if (reportedKey == key && reportedSubKey == subKey) AddProgress(amount);
    return done;
}

void Objective::AddProgress(int amount) {
    if (done) return;
    progressCount += amount;
    // With a target of 2, two reports of 1 complete it on the second. A target of 0 or less only
    // counts and does not complete.
    if (target > 0 && progressCount >= target) Complete();
}

void Objective::ResetIfMatches(std::string_view reportedKey, std::string_view reportedSubKey) {
    if (reportedKey == key && reportedSubKey == subKey) Reset();
}

void Objective::Reset() {
    progressCount = 0;
    done = false;
    triggers.Clear();
    queue.Clear();
}

void Objective::Complete() {
    // Set before anything is queued, so later reports cannot queue the action again. In the first
    // step paused polls do not raise waited: a delay of 150 ends on the 150th unpaused poll.
    done = true;
    // Queues run on in a pause, where an action must not start a machine: both steps wait it out.
    queue.EnqueueUntil(Condition(
        [delay = delayFrames, waited = 0]() mutable { return !LevelSession::Instance().paused && ++waited >= delay; }));
    // A pause may begin between the two steps, so it is tested again in the same call that runs
    // the action.
    queue.EnqueueUntil(Condition(this, [this] {
        if (LevelSession::Instance().paused) return false;
        RunAction();
        return true;
    }));
    queue.Enqueue({this, &Objective::MarkUsed});
}

void Objective::RunAction() {
    // The queue only notes a failing condition; a failing action is a defect.
    RunGuarded(ScriptedActions::Get(actionId), [id = actionId] { return "scripted action " + NameOf(id); });
}

void Objective::MarkUsed() {
    ObjectiveManager::Instance().MarkActionUsed(actionId);
}
