#pragma once

#include <map>
#include <string>

#include "platform/core/named_enum.h"
#include "platform/core/ref.h"

class GameObject;
class SpriteAnimator;

NAMED_ENUM(IntroObjectAction, Play = 0, Stop = 1, Show = 2, Hide = 3, FadeIn = 4, FadeOut = 5);

/// Shows, hides, animates and fades the named, animated objects of an intro. Like every intro module it has one done
/// flag, which the first of several objects to finish raises for all.
class IntroObjects {
public:
    using Table = std::map<std::string, Ref<SpriteAnimator>, std::less<>>;

    /// Hides every object until the tree asks for it.
    static void Init(const Ref<GameObject>& introRoot);
    static void Reset();

    /// `names` are separated by spaces, commas or line feeds. The delay is in frames for a fade, otherwise in intro
    /// ticks. An unknown name ends the call as done, so that no task waits for ever.
    static void Play(std::string_view names, IntroObjectAction action, int fadeFrames, int delay);
    static bool IsDone();
    static const Table& GetAnimators();

private:
    static void Apply(const Ref<SpriteAnimator>& animator, IntroObjectAction action, int fadeFrames, int delay);

    Table animators;
    bool done = false;
};
