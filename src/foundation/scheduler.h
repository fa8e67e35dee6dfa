#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/scene_names.h"
#include "platform/core/callback.h"
#include "platform/scene/component.h"

enum class TickLog { Off, On };

class GameObject;
class SchedulerRunner;

/// Drives the game's per-frame work: four lists of repeating ticks, and calls delayed by a number of frames.
///
/// A callback is in a list at most once: adding it again moves it to the end and restarts its interval. Lists may
/// change while they run; what is appended runs in the same pass. Registrations outlive scenes, and end when they are
/// removed or their owner is destroyed. Intervals are scaled seconds, so only ticks of interval 0 go on in a pause.
class Scheduler {
public:
    static Scheduler& GetInstance();

    /// Gives the current scene its runner. Until the first call, whatever is added is ignored.
    static void Init();

    static void AddTick(Callback callback, float interval = 0, TickLog log = TickLog::Off);
    static void RemoveTick(const Callback& callback);
    static void AddSecondaryTick(Callback callback, float interval = 0, TickLog log = TickLog::Off);
    static void RemoveSecondaryTick(const Callback& callback);
    static void AddCharacterTick(Callback callback, float interval = 0, TickLog log = TickLog::Off);
    static void RemoveCharacterTick(const Callback& callback);
    /// Menu ticks run outside levels and while a level is paused.
    static void AddMenuTick(Callback callback);
    static void RemoveMenuTick(const Callback& callback);

    /// Replaces a pending call of the same callback. `name` is for the log, should the call fail.
    static void CallAfterFrames(int frames, std::string_view name, Callback callback);
    static void CancelAfterFrames(const Callback& callback);
    static void CancelAllAfterFrames();

private:
    friend class SchedulerRunner;

    // A removed entry keeps its place, with an empty callback, until the end of its list's next pass.
    struct ScheduledTick {
        Callback callback;
        float interval = 0;
        float elapsed = 0;
        TickLog log = TickLog::Off;
    };
    struct FrameDelayedCall {
        Callback callback;
        int targetFrame = 0;
        std::string name;
    };
    using TickList = std::vector<ScheduledTick>;

    static void Add(TickList& list, Callback callback, float interval, TickLog log);
    static void Run(TickList& list);

    void RunMainList() { Run(mainTicks); }
    void RunMenuList() { Run(menuTicks); }
    void RunSecondaryList() { Run(secondaryTicks); }
    void RunCharacterList() { Run(characterTicks); }
    void RunFrameDelayedCalls();

    TickList mainTicks;
    TickList menuTicks;
    TickList secondaryTicks;
    TickList characterTicks;
    std::vector<FrameDelayedCall> frameDelayedCalls;
    bool enabled = false;
    /// The current scene's runner, under its scene root when it has one.
    Ref<GameObject> runnerObject;
    Ref<GameObject> parentObject;
    std::string_view parentName = names::kSceneRoot;
    std::string_view runnerName = "Scheduler";
    Ref<SchedulerRunner> runner;
};

/// Runs the scheduler's lists once a frame. A tick that throws ends its own entry point for that frame only.
class SchedulerRunner final : public Component {
public:
    static void RunTicks();
    static void RunSecondaryTicks();
    static void RunCharacterTicks();

private:
    void Update() override;
};
