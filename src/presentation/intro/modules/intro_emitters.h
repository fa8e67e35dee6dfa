#pragma once

#include "platform/core/named_enum.h"
#include "presentation/intro/modules/intro_module.h"

class SpriteEmitter;

NAMED_ENUM(IntroEmitterAction, Start = 0, Stop = 1, Show = 2, Hide = 3, HideAndStop = 4);

/// Starts and stops the named sprite emitters of an intro.
class IntroEmitters {
public:
    static void Init(const Ref<GameObject>& introRoot);
    static void Reset();

    /// Acts at once.
    static void Play(std::string_view names, IntroEmitterAction action);
    static bool IsDone();
    static const intro_module::Table<SpriteEmitter>& GetEmitters();

private:
    static void MarkDone();

    Ref<GameObject> emittersRoot;
    bool done = false;
    intro_module::Table<SpriteEmitter> emitters;
};
