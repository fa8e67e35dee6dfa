#pragma once

#include "platform/core/named_enum.h"
#include "presentation/intro/modules/intro_module.h"

class SpriteAnimator;

NAMED_ENUM(IntroObjectAction, Play = 0, Stop = 1, Show = 2, Hide = 3, FadeIn = 4, FadeOut = 5);

/// Shows, hides, animates and fades the named, animated objects of an intro.
class IntroObjects {
public:
    /// Hides every object until the tree asks for it.
    static void Init(const Ref<GameObject>& introRoot);
    static void Reset();

    /// `names` are separated by spaces, commas or line feeds. The delay is in frames for a fade, otherwise in intro
    /// ticks.
    static void Play(std::string_view names, IntroObjectAction action, int fadeFrames, int delay);
    static bool IsDone();
    static const intro_module::Table<SpriteAnimator>& GetAnimators();

private:
    static void Apply(const Ref<SpriteAnimator>& animator, IntroObjectAction action, intro_module::Fade fade);
    static void MarkDone();

    Ref<GameObject> root;
    bool done = false;
    intro_module::Table<SpriteAnimator> animators;
};
