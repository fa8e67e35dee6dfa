/*
 * Adds the intro's components to the component registry and the cutscene steps to the task
 * registry, then installs the intro catalog. Both kinds of type are needed by name in one function
 * because intros use the two registries side by side.
 */
#include "app/registration/registration.h"
#include "platform/behaviour/task_registry.h"
#include "platform/core/service.h"
#include "platform/scene/component_registry.h"
#include "presentation/intro/cutscene_tasks.h"
#include "presentation/intro/intro_catalog.h"
#include "presentation/intro/intro_scene_boot.h"
#include "presentation/intro/intro_tree_runner.h"
#include "presentation/intro/level_intro.h"
#include "presentation/intro/modules/intro_camera_point.h"

void RegisterPresentation(ComponentRegistry& components) {
    components.Add<IntroCameraPoint, IntroSceneBoot, IntroTreeRunner, LevelIntro, TypewriterText>();
    // The same service that RegisterNpc has filled before; this call adds to it.
    Service<TaskRegistry>()
        .Add<CutsceneCameraTask, CutsceneDialogueTask, CutsceneEndTask, CutsceneExitTask, CutsceneGroupTask,
             CutsceneObjectsTask, CutsceneSoundTask, CutsceneSpriteTask, CutsceneSubtitleTask, CutsceneTintTask,
             CutsceneTweenTask, CutsceneWaitTask>();
    IntroCatalog::Install();
}
