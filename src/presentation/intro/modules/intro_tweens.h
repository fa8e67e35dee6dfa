#pragma once

#include "platform/tween/tween.h"
#include "presentation/intro/modules/intro_module.h"

NAMED_ENUM(IntroTweenKind, To = 0, From = 1);

/// Moves a group, an emitter or an object of an intro to or from a named point.
class IntroTweens {
public:
    static void Init(const Ref<GameObject>& introRoot);
    /// Running tweens go on.
    static void Reset();

    /// Times are seconds. With 0 loops it plays once and is done at once; with an unknown name it is never done.
    static void Play(std::string_view objectName, std::string_view pointName, IntroTweenKind kind, Ease ease, int loops,
                     LoopType loopType, float duration, float delay);
    static bool IsDone();
    /// Looks among the groups, then the emitters, then the objects.
    static Ref<GameObject> FindObject(std::string_view name);

private:
    static void MarkDone();

    /// Outlasts a reset.
    Ref<GameObject> pointsRoot;
    bool done = false;
    intro_module::Table<GameObject> points;
};
