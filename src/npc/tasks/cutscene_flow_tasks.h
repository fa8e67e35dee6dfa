#pragma once

#include "platform/assets/content_name.h"
#include "platform/behaviour/task.h"

// Like every cutscene task, these act once for as long as their tree is installed.

/// Waits for a number of the intro's steps.
class CutsceneWaitTask final : public Task {
    void Declare(Settings& settings) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;

    int steps = 10;
    bool started = false;
};

/// Ends the intro and loads a scene. Without a scene it waits for the intro to end by other means.
class CutsceneExitTask final : public Task {
    void Declare(Settings& settings) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;

    SceneName scene;
    bool started = false;
};
