#pragma once

#include "platform/core/named_enum.h"
#include "presentation/intro/modules/intro_module.h"

NAMED_ENUM(IntroVisibility, Show = 0, Hide = 1, FadeIn = 2, FadeOut = 3, FadeInThenOut = 4);

/// Shows, hides and fades the groups of an intro: sets and props, each with everything under it.
class IntroGroups {
public:
    /// Hides every group, and with them the dialogue's panels, which share their root.
    static void Init(const Ref<GameObject>& introRoot);
    static void Reset();

    /// Lengths and delays are frames, but the delay of Show and Hide is intro ticks.
    static void Play(std::string_view names, IntroVisibility action, int length, int delay, int secondDelay,
                     int secondLength);
    static bool IsDone();
    static const intro_module::Table<GameObject>& GetGroups();

private:
    static void MarkDone();

    Ref<GameObject> root;
    bool done = false;
    intro_module::Table<GameObject> groups;
};
