/*
 * Lets a behaviour tree wait for the level intro or end it. Starting acts once, guarded by
 * started; updating only polls the intro.
 */
#include "npc/tasks/cutscene_flow_tasks.h"

#include "platform/assets/settings.h"
#include "platform/scene/scene.h"
#include "presentation/intro/level_intro.h"

void CutsceneWaitTask::Declare(Settings& settings) {
    settings.Add("steps", steps);
}

void CutsceneWaitTask::OnStart() {
    // On a restart the flag stays as it is, so no further steps are asked for.
    if (!std::exchange(started, true)) LevelIntro::ClearWaitFlag(steps);
}

TaskStatus CutsceneWaitTask::OnUpdate() {
    return RunUntil(LevelIntro::WaitFlag());
}

void CutsceneExitTask::Declare(Settings& settings) {
    settings.Add("scene", scene);
}

void CutsceneExitTask::OnStart() {
    if (std::exchange(started, true) || scene.empty()) return;
    LevelIntro::End();
    Scene::Load(scene);
}

TaskStatus CutsceneExitTask::OnUpdate() {
    return RunUntil(LevelIntro::Ended());
}
