#pragma once

#include <string>

#include "platform/assets/content_name.h"
#include "platform/behaviour/task.h"
#include "presentation/intro/intro_objects.h"

/// A step of an intro's script: asks something of an intro module once per loaded tree, then waits until it is done.
class CutsceneTask : public Task {
protected:
    virtual void Begin() = 0;
    virtual bool IsDone() const = 0;
    /// A task that is given no names takes them from its comment.
    const std::string& NamesOr(const std::string& names) const { return names.empty() ? comment : names; }

private:
    void OnStart() final;
    TaskStatus OnUpdate() final { return RunUntil(IsDone()); }

    bool started = false;
};

/// Waits a number of intro ticks, of which a second has 50.
class CutsceneWaitTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override;
    bool IsDone() const override;

    int steps = 10;
};

/// Ends the intro and loads a scene. Without a scene it waits for the intro to end by other means.
class CutsceneExitTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override;
    bool IsDone() const override;

    SceneName scene;
};

class CutsceneObjectsTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { IntroObjects::Play(NamesOr(names), action, frames, delay); }
    bool IsDone() const override { return IntroObjects::IsDone(); }

    std::string names;
    IntroObjectAction action = IntroObjectAction::Play;
    int frames = 0;
    int delay = 0;
};
