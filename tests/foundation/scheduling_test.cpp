/*
 * Checks the code that decides on which frame something runs: the scheduler's lists and delayed
 * calls, action queues, fades, trigger lists and counters. Many tests register callbacks from
 * Note, advance with Step and compare a single trace, so "a1 b1 " fixes both the order and the
 * frame. The first Step of a test is frame 1, and one Step more or less shifts the numbers after
 * it. Many cases concern what a callback may do to the list or queue that is just running it, up
 * to destroying it.
 */
#include "foundation/action_queue.h"
#include "foundation/countdown_trigger.h"
#include "foundation/fade_group.h"
#include "foundation/scheduler.h"
#include "foundation/tools/call_counters.h"
#include "platform/core/time.h"
#include "platform/render/solid_rect.h"
#include "session/level_session.h"
#include "support/game_test.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SchedulingTest : public GameTest {
protected:
    // Init has to come after the base has brought the engine up, and before a test registers
    // anything, because earlier registrations are dropped.
    void SetUp() override {
        GameTest::SetUp();
        Scheduler::Init();
    }

    /// A callback that writes down its name and the frame.
    Callback Note(char name) {
        // The frame number is read when the callback runs, not when it is made.
        return [this, name] { trace += fmt::format("{}{} ", name, Time::FrameCount()); };
    }

    std::string trace;
};

// Being Tracked lets a callback that names a Counter as its owner end together with it.
struct Counter : Tracked {
    void Count() { ++calls; }
    int calls = 0;
};

TEST_F(SchedulingTest, ListsRunInOrderAndMenusRestDuringPlay) {
    // The menu scene's start-up brings the scheduler up twice: its lists still run once a frame.
    Scheduler::Init();
    // The callbacks are added in the reverse of the order in which they run, so the trace can only
    // come from the kind of list: ticks, delayed calls, menus, secondary ticks, characters.
    Scheduler::AddCharacterTick(Note('c'));
    Scheduler::AddSecondaryTick(Note('s'));
    Scheduler::AddMenuTick(Note('m'));
    Scheduler::CallAfterFrames(1, "test", Note('d'));
    Scheduler::AddTick(Note('t'));
    Step();
    // Menu ticks rest while a level runs unpaused, so m is absent on frame 2 and comes back on
    // frame 3 with the pause.
    LevelSession::Instance().running = true;
    Step();
    LevelSession::Instance().paused = true;
    Step();
    EXPECT_EQ(trace, "t1 d1 m1 s1 c1 t2 s2 c2 t3 m3 s3 c3 ");
}

TEST_F(SchedulingTest, AListMayChangeDuringItsOwnPass) {
    const Callback later = Note('x');
    Callback once = [&] {
        // The list holds a copy of this callback, so removal depends on a copy being equal to its
        // original.
        Scheduler::RemoveTick(once);
        Scheduler::RemoveTick(later);
        // Enough to make the list move in memory.
        for (int i = 0; i < 50; ++i) Scheduler::AddTick([] {});
        Scheduler::AddTick(Note('n'));
        Note('o')();
    };
    for (const Callback& tick : {Note('a'), once, Note('b'), later}) Scheduler::AddTick(tick);
    Step(2);
    // x is removed before its turn and never runs. b is not skipped, though the entry before it is
    // gone, and n still runs in the pass that added it.
    EXPECT_EQ(trace, "a1 o1 b1 n1 a2 b2 n2 ");
}

TEST_F(SchedulingTest, IntervalsFollowScaledTimeAndDropTheSurplus) {
    // After 2.5 frames of time the tick is due on frame 3. The half frame left over is dropped, so
    // the next comes on 6; carried over, it would come on 5.
    Scheduler::AddTick(Note('a'), 2.5F * Time::kFrameSeconds);
    Step(7);
    Time::SetTimeScale(0);
    // Delayed calls count frames, not time, so d runs on frame 10 while time stands still. The
    // tick has one frame's time in hand from frame 7, gains nothing until 17 and is due again on
    // 19.
    Scheduler::CallAfterFrames(3, "test", Note('d'));
    Step(10);
    Time::SetTimeScale(1);
    Step(2);
    EXPECT_EQ(trace, "a3 a6 d10 a19 ");
}

TEST_F(SchedulingTest, EqualCallbacksReplaceEachOtherAndEndWithTheirOwner) {
    auto counter = std::make_unique<Counter>();
    // The second round replaces what the first added: one tick remains, and the delayed call moves
    // from frame 1 to frame 3. Two frames therefore give two calls, and the third gives two more.
    for (const int frames : {1, 3}) {
        Scheduler::AddTick({counter.get(), &Counter::Count});
        Scheduler::CallAfterFrames(frames, "test", {counter.get(), &Counter::Count});
    }
    Step(2);
    EXPECT_EQ(counter->calls, 2);
    Step();
    EXPECT_EQ(counter->calls, 4);
    counter.reset();
    // The owner is gone, so its tick must be passed over; calling it would use freed memory.
    Step();
}

TEST_F(SchedulingTest, NothingRegistersBeforeInit) {
    // Undoes the Init from SetUp. The one further down does not bring back what was registered in
    // between.
    Relaunch();
    Scheduler::AddTick(Note('t'));
    Scheduler::CallAfterFrames(1, "test", Note('d'));
    Scheduler::Init();
    Step(2);
    EXPECT_EQ(trace, "");
}

TEST_F(SchedulingTest, FailedDelayedCallsAndConditionsBlockNothing) {
    Scheduler::CallAfterFrames(1, "doomed", [] { throw std::runtime_error("boom"); });
    // A delay of zero given during the delayed calls of frame 1 still runs on frame 1.
    Scheduler::CallAfterFrames(1, "test", [&] { Scheduler::CallAfterFrames(0, "test", Note('d')); });
    ActionQueue queue;
    // A condition that throws uses up its entry instead of being asked again, so q follows on
    // frame 2.
    queue.EnqueueUntil([]() -> bool { throw std::runtime_error("bang"); });
    queue.Enqueue(Note('q'));
    Step(3);
    EXPECT_EQ(trace, "d1 q2 ");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("doomed"), HasSubstr("bang")));
}

TEST_F(SchedulingTest, AFailedTickIsLoggedAndTheRestOfTheFrameRuns) {
    const auto fail = [] { throw std::runtime_error("boom"); };
    for (const Callback& tick : {Callback(fail), Note('t')}) Scheduler::AddTick(tick);
    Scheduler::AddSecondaryTick(fail);
    Scheduler::AddSecondaryTick(Note('s'));
    Scheduler::CallAfterFrames(1, "test", Note('d'));
    Scheduler::AddMenuTick(Note('m'));
    Step();
    EXPECT_EQ(trace, "t1 d1 m1 s1 ");
    // One error comes from the main list and one from the secondary list. Ticks carry no label,
    // unlike delayed calls, so the two lines read the same.
    EXPECT_THAT(TakeErrors(), ElementsAre("tick: boom", "tick: boom"));
}

TEST_F(SchedulingTest, AQueueTakesOneEntryAFrame) {
    ActionQueue queue;
    queue.EnqueueWait(1);
    Step(2);
    EXPECT_EQ(queue.GetCount(), 1) << "a wait alone starts nothing";

    queue.Enqueue(Note('a'));
    queue.EnqueueWait(3);
    queue.Enqueue(Note('b'));
    queue.EnqueueUntil([] { return Time::FrameCount() >= 22; });
    queue.Enqueue(Note('c'));
    Step(3);
    queue.Stop();
    Step(10);
    queue.Start();
    Step(8);
    // The wait of 1 takes frame 3, and a runs on 4. The wait of 3 takes frame 5 and, after the
    // stop, 16 and 17, so b runs on 18. The condition comes true on 22 and uses up that frame,
    // which leaves 23 for c.
    EXPECT_EQ(trace, "a4 b18 c23 ");
    EXPECT_TRUE(queue.IsRunning());
    // The queue takes one more frame after its last entry to find itself empty and end.
    Step();
    EXPECT_FALSE(queue.IsRunning());
}

TEST_F(SchedulingTest, QueuesKeepTheirFramesWhileOthersStartStopAndGoAroundThem) {
    ActionQueue first;
    ActionQueue second;
    ActionQueue third;
    auto doomed = std::make_unique<ActionQueue>();
    first.Enqueue([&] {
        second.Stop();             // Later in the list, so it loses this frame.
        third.Enqueue(Note('t'));  // Joins the end of the list, and runs in this same pass.
    });
    first.Enqueue(Note('f'));
    first.EnqueueWait(2);
    first.Enqueue([&] { second.Start(); });  // Likewise: its step runs in this frame.
    first.Enqueue(Note('f'));
    second.Enqueue(Note('s'));
    second.Enqueue(Note('s'));
    doomed->Enqueue(Note('d'));
    // Destroys the queue while it is running this very step, so the pass may not touch it
    // afterwards, and x never runs.
    doomed->Enqueue([&] {
        doomed->StopAndClear();
        doomed.reset();
    });
    doomed->Enqueue(Note('x'));
    // Frame 1 stops second, 2 writes f, 3 and 4 are the wait, 5 starts second again, and 6 brings
    // the last f and s. d comes before t because third joined the list after doomed.
    Step(8);
    EXPECT_EQ(trace, "d1 t1 f2 s5 f6 s6 ");
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(first.IsRunning() || second.IsRunning() || third.IsRunning());
}

TEST_F(SchedulingTest, AStepThatRefillsItsQueueLosesTheFirstNewEntry) {
    ActionQueue queue;
    // The entry in progress leaves the front only when its step has returned. By then x stands
    // there and is dropped in its place, and b runs on frame 2.
    queue.Enqueue([&] {
        queue.Clear();
        queue.Enqueue(Note('x'));
        queue.Enqueue(Note('b'));
    });
    Step(3);
    EXPECT_EQ(trace, "b2 ");
}

TEST_F(SchedulingTest, AQueueOutlivesItsOwnerAndSkipsThatOwnersSteps) {
    struct Owner : Counter {
        ActionQueue queue;
    };
    auto owner = std::make_unique<Owner>();
    // Destroying the queue object does not end its entries; only clearing them would. The two that
    // belong to the owner are skipped at the cost of a frame each, so z runs on 4.
    owner->queue.Enqueue([&] { owner.reset(); });
    owner->queue.Enqueue({owner.get(), [&] { trace += "dead "; }});
    // This condition is never true, so the queue would hang here if it were still asked after its
    // owner's end.
    owner->queue.EnqueueUntil({owner.get(), [] { return false; }});
    owner->queue.Enqueue(Note('z'));
    Step(5);
    EXPECT_EQ(trace, "z4 ");
}

TEST_F(SchedulingTest, AFadeHoldsThenStepsThenReleasesItself) {
    // An inactive part has to fade too, and one that is destroyed after the group was made has to
    // be passed over.
    const Ref<GameObject> root = Spawn("children: {Hidden: {active: false, SolidRect: {}}, Gone: {SolidRect: {}}}");
    const Ref<SolidRect> part = root->FindChild("Hidden")->GetComponent<SolidRect>();
    FadeGroupPtr fade = FadeGroup::Create(root);
    root->FindChild("Gone")->DestroyImmediate();
    fade->onFadeDone = {fade.get(), &FadeGroup::Release};
    fade->FadeTo(4, 1, 0);
    fade->FadeTo(1, 0, 1);  // Already there, so the first fade stands.
    // Gives up the test's only handle, so from here on the running fade alone keeps the group
    // alive.
    const std::weak_ptr<FadeGroup> watched = std::exchange(fade, nullptr);

    // After the hold, four steps of 0.25 lead from 1 to 0 on frames 3 to 6. The release on frame 7
    // gives the part its full alpha back.
    for (const float alpha : {1.0F, 1.0F, 0.75F, 0.5F, 0.25F, 0.0F, 1.0F}) {
        Step();
        EXPECT_FLOAT_EQ(part->GetColor().a, alpha) << "frame " << Time::FrameCount();
    }
    EXPECT_TRUE(watched.expired());
}

TEST_F(SchedulingTest, AReleasedFadeTakesNoFurtherFadeAndStaysOpaque) {
    const Ref<GameObject> root = Spawn("SolidRect: {}");
    const FadeGroupPtr fade = FadeGroup::Create(root);
    fade->Release();
    fade->FadeToWithReset(5, FadeGroup::Reset::ToZero, 0, 1);
    // This fade would reach 0 well within the ten frames, so the full alpha at the end shows that
    // it was refused.
    fade->FadeTo(5, 0, 0);
    Step(10);
    EXPECT_FLOAT_EQ(root->GetComponent<SolidRect>()->GetColor().a, 1);
}

TEST_F(SchedulingTest, AnUnfinishedFadeDoesNotOutliveTheEngine) {
    FadeGroupPtr fade = FadeGroup::Create(nullptr);
    fade->FadeTo(100, 0, 0);
    const std::weak_ptr<FadeGroup> watched = std::exchange(fade, nullptr);
    Step();
    EXPECT_FALSE(watched.expired());
    // A running fade holds its own group, so the relaunch has to let go of it, or the group would
    // last into the next engine.
    Relaunch();
    EXPECT_TRUE(watched.expired());
}

TEST_F(SchedulingTest, TriggersFireOnTheirTickAndMayChangeTheirList) {
    auto triggers = std::make_unique<TriggerList>();
    // Declared as a Callback and not with auto, because the lambda names itself in order to cancel
    // itself.
    Callback selfCancelling = [&] {
        Note('s')();
        triggers->Cancel(selfCancelling);
    };
    triggers->Add(0, Note('z'));
    triggers->Add(3, Note('r'), Repeat::Yes);
    triggers->Add(2, selfCancelling, Repeat::Yes);
    // n is added during tick 4, which already counts as the first of its two, so it fires on 5.
    triggers->Add(4, [&] { triggers->Add(2, Note('n')); });
    // Destroys the list from within its own Tick. x is due on the same tick but stands later, so
    // it must not run.
    triggers->Add(7, [&] { triggers.reset(); });
    triggers->Add(7, Note('x'));
    while (triggers) {
        Step();
        triggers->Tick();
    }
    EXPECT_EQ(trace, "z1 s2 r3 n5 r6 ");
}

TEST_F(SchedulingTest, CountersFireOnTheirCallsAndFrames) {
    std::vector<int> fired;
    int now = 0;
    const Callback note = [&] { fired.push_back(now); };
    const Ref<CallCountTrigger> trigger = GameObject::Create("Counter")->AddComponent<CallCountTrigger>();
    trigger->SetAction(note);
    trigger->SetThreshold(3);
    for (now = 1; now <= 10; ++now) trigger->Count();
    // A threshold of 3 lets three calls pass and fires on the fourth. That call counts as the
    // first of the next round, so the following ones are three apart.
    EXPECT_EQ(std::exchange(fired, {}), (std::vector{4, 7, 10}));

    // The first firing on 3 shows that 0.06 seconds come to three frames. Stopping before frame 8
    // prevents the one due on 9.
    FrameIntervalTimer timer(note, 0.06F, FrameIntervalTimer::Unit::Seconds);
    timer.Start();
    for (now = 1; now <= 10; ++now) {
        if (now == 8) timer.Stop();
        Step();
    }
    EXPECT_EQ(fired, (std::vector{3, 6}));
}

}  // namespace
