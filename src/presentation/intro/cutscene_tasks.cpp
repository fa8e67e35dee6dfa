/*
 * Binds the settings of the intro's steps and starts their work. OnStart schedules Begin through
 * LevelIntro, Begin hands the request to a module, and OnUpdate then polls IsDone. The "delay"
 * setting has two routes: some steps bind it to startDelay, which postpones Begin itself, while
 * others bind it to a field of their own that Begin passes to the module.
 */
#include "presentation/intro/cutscene_tasks.h"

#include "platform/assets/settings.h"
#include "platform/core/unicode.h"
#include "platform/scene/scene.h"

void CutsceneTask::OnStart() {
    // A step that is started again skips Begin and only waits on IsDone.
    if (!std::exchange(started, true)) LevelIntro::After(startDelay, {this, &CutsceneTask::Begin});
}

void CutsceneWaitTask::Declare(Settings& settings) {
    settings.Add("steps", steps);
}

void CutsceneExitTask::Declare(Settings& settings) {
    settings.Add("scene", scene);
}

// IsDone asks whether the intro has ended, not whether the scene has loaded, so an empty name
// leaves the step waiting.
void CutsceneExitTask::Begin() {
    if (scene.empty()) return;
    LevelIntro::End();
    Scene::Load(scene);
}

void CutsceneObjectsTask::Declare(Settings& settings) {
    settings.Add("names", names);
    settings.Add("action", action);
    settings.Add("frames", frames);
    settings.Add("delay", delay);
}

// The emitters' Play takes no delay, so this one holds back Begin.
void CutsceneTintTask::Declare(Settings& settings) {
    settings.Add("names", names);
    settings.Add("action", action);
    settings.Add("delay", startDelay);
}

// Begin passes frames before delay, but secondDelay before secondFrames. All four are ints, so the
// compiler would not notice a swap.
void CutsceneGroupTask::Declare(Settings& settings) {
    settings.Add("names", names);
    settings.Add("action", action);
    settings.Add("delay", delay);
    settings.Add("frames", frames);
    settings.Add("secondDelay", secondDelay);
    settings.Add("secondFrames", secondFrames);
}

// Both times default to 1, so a tween that leaves out "delay" still passes a delay of 1.
void CutsceneTweenTask::Declare(Settings& settings) {
    settings.Add("name", name);
    settings.Add("point", point);
    settings.Add("kind", kind);
    settings.Add("seconds", seconds);
    settings.Add("delay", delay);
    settings.Add("ease", ease);
    settings.Add("loops", loops);
    settings.Add("loopType", loopType);
}

void CutsceneSpriteTask::Declare(Settings& settings) {
    settings.Add("look", look);
    settings.Add("action", action);
    settings.Add("frames", frames);
    settings.Add("delay", delay);
    settings.Add("secondDelay", secondDelay);
    settings.Add("secondFrames", secondFrames);
}

void CutsceneCameraTask::Declare(Settings& settings) {
    settings.Add("point", point);
    settings.Add("zoomSeconds", zoomSeconds);
    settings.Add("moveSeconds", moveSeconds);
    settings.Add("ease", ease);
    settings.Add("delay", startDelay);
}

void CutsceneDialogueTask::Declare(Settings& settings) {
    settings.Add("line", line);
    settings.Add("type", type);
    settings.Add("frames", frames);
    settings.Add("delay", delay);
    settings.Add("repeats", repeats);
}

void CutsceneSubtitleTask::Declare(Settings& settings) {
    settings.Add("lines", lines);
    settings.Add("interval", interval);
    settings.Add("hold", hold);
    settings.Add("limit", limit);
}

// Begin reads lines.front(), which needs a list that is not empty.
void CutsceneSubtitleTask::Validate(const Node& where, const VariableTable& /*variables*/) const {
    if (lines.size() != 1) where.Fail("a subtitle shows exactly one line");
}

void CutsceneSubtitleTask::Begin() {
    // The comment keeps the text in its own case; only what is shown is put in capitals.
    comment = LocalizedTextStore::GetOrDefault(lines.front());
    TypewriterText::Show(unicode::ToUpper(comment), interval, hold, limit);
}

void CutsceneSoundTask::Declare(Settings& settings) {
    settings.Add("cue", cue);
    settings.Add("action", action);
    settings.Add("channel", channel);
    settings.Add("loop", loop);
    settings.Add("fadeIn", fadeIn);
    settings.Add("delay", startDelay);
}

// The two flags are turned into the catalog's enums only here, so the settings stay plain
// booleans.
void CutsceneSoundTask::Begin() {
    SoundCueCatalog::Play(cue, action, channel, loop ? Playback::Loop : Playback::Once,
                          fadeIn ? Onset::FadeIn : Onset::Immediate);
}
