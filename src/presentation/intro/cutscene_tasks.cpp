#include "presentation/intro/cutscene_tasks.h"

#include "platform/assets/settings.h"
#include "platform/scene/scene.h"
#include "presentation/intro/level_intro.h"

void CutsceneTask::OnStart() {
    if (!std::exchange(started, true)) Begin();
}

void CutsceneWaitTask::Declare(Settings& settings) {
    settings.Add("steps", steps);
}

void CutsceneWaitTask::Begin() {
    LevelIntro::ClearWaitFlag(steps);
}

bool CutsceneWaitTask::IsDone() const {
    return LevelIntro::WaitFlag();
}

void CutsceneExitTask::Declare(Settings& settings) {
    settings.Add("scene", scene);
}

void CutsceneExitTask::Begin() {
    if (scene.empty()) return;
    LevelIntro::End();
    Scene::Load(scene);
}

bool CutsceneExitTask::IsDone() const {
    return LevelIntro::Ended();
}

void CutsceneObjectsTask::Declare(Settings& settings) {
    settings.Add("names", names);
    settings.Add("action", action);
    settings.Add("frames", frames);
    settings.Add("delay", delay);
}
