#pragma once

#include <string>

#include "foundation/localized_text.h"
#include "platform/behaviour/task.h"
#include "presentation/intro/level_intro.h"
#include "presentation/intro/modules/intro_camera.h"
#include "presentation/intro/modules/intro_dialogue.h"
#include "presentation/intro/modules/intro_emitters.h"
#include "presentation/intro/modules/intro_groups.h"
#include "presentation/intro/modules/intro_objects.h"
#include "presentation/intro/modules/intro_sprites.h"
#include "presentation/intro/modules/intro_tweens.h"
#include "presentation/intro/modules/sound_cue_catalog.h"
#include "presentation/intro/modules/typewriter_text.h"

/// A step of an intro's tree: asks something of an intro module once per loaded tree, then waits until it is done.
class CutsceneTask : public Task {
protected:
    static constexpr int kDefaultFadeFrames = 30;

    virtual void Begin() = 0;
    virtual bool IsDone() const = 0;
    /// A task that is given no names takes them from its comment.
    const std::string& NamesOr(const std::string& names) const { return names.empty() ? comment : names; }

    /// Intro ticks before Begin, for the tasks that offer it. The tree does not wait for a late call if the module's
    /// flag is still up from an earlier one.
    int startDelay = 0;

private:
    void OnStart() final;
    TaskStatus OnUpdate() final { return RunUntil(IsDone()); }

    bool started = false;
};

/// Waits a number of intro ticks. All waits share one flag, so only one may run at a time.
class CutsceneWaitTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { LevelIntro::ClearWaitFlag(steps); }
    bool IsDone() const override { return LevelIntro::WaitFlag(); }

    int steps = 10;
};

/// Ends the intro and stays in the scene.
class CutsceneEndTask final : public CutsceneTask {
    void Begin() override { LevelIntro::End(); }
    bool IsDone() const override { return LevelIntro::Ended(); }
};

/// Ends the intro and loads a scene. Without a scene it waits for the intro to end by other means.
class CutsceneExitTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override;
    bool IsDone() const override { return LevelIntro::Ended(); }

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

/// Colours a scene with steam, sparks or snow: it drives the emitters.
class CutsceneTintTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { IntroEmitters::Play(NamesOr(names), action); }
    bool IsDone() const override { return IntroEmitters::IsDone(); }

    std::string names;
    IntroEmitterAction action = IntroEmitterAction::Start;
};

class CutsceneGroupTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { IntroGroups::Play(NamesOr(names), action, frames, delay, secondDelay, secondFrames); }
    bool IsDone() const override { return IntroGroups::IsDone(); }

    std::string names;
    IntroVisibility action = IntroVisibility::Show;
    int delay = 0;
    int frames = kDefaultFadeFrames;
    int secondDelay = 0;
    int secondFrames = 0;
};

class CutsceneTweenTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { IntroTweens::Play(NamesOr(name), point, kind, ease, loops, loopType, seconds, delay); }
    bool IsDone() const override { return IntroTweens::IsDone(); }

    std::string name;
    std::string point;
    IntroTweenKind kind = IntroTweenKind::To;
    float seconds = 1;
    float delay = 1;
    Ease ease = Ease::Linear;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
};

/// Drives the cover.
class CutsceneSpriteTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { IntroSprites::Play(look, action, frames, delay, secondDelay, secondFrames); }
    bool IsDone() const override { return IntroSprites::IsDone(); }

    CoverLook look = CoverLook::Black;
    IntroVisibility action = IntroVisibility::FadeIn;
    int frames = kDefaultFadeFrames;
    int delay = 0;
    int secondDelay = 0;
    int secondFrames = 0;
};

class CutsceneCameraTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { IntroCamera::MoveTo(NamesOr(point), ease, zoomSeconds, moveSeconds); }
    bool IsDone() const override { return IntroCamera::IsDone(); }

    std::string point;
    float zoomSeconds = 1;
    float moveSeconds = 1;
    Ease ease = Ease::InOutSine;
};

class CutsceneDialogueTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override { IntroDialogue::Say(NamesOr(line), type, frames, delay, repeats); }
    bool IsDone() const override { return IntroDialogue::IsDone(); }

    std::string line;
    LineType type = LineType::Cut;
    int frames = kDefaultFadeFrames;
    int delay = 0;
    int repeats = 1;
};

class CutsceneSubtitleTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;
    void Validate(const Node& where, const VariableTable& variables) const override;

private:
    void Begin() override;
    bool IsDone() const override { return TypewriterText::Finished(); }

    std::vector<LocalizedTextRef> lines;
    int interval = 75;
    int hold = 150;
    int limit = 0;
};

class CutsceneSoundTask final : public CutsceneTask {
public:
    void Declare(Settings& settings) override;

private:
    void Begin() override;
    bool IsDone() const override { return SoundCueCatalog::IsDone(); }

    SoundCue cue = SoundCue::Pencil;
    CueAction action = CueAction::Play;
    CueChannel channel = CueChannel::Quiet;
    bool loop = false;
    bool fadeIn = false;
};
