#pragma once

#include <string>

#include "platform/scene/component.h"

/// The subtitles of an intro: one text at a time is typed out, held and cleared. It sits in the intro scene.
class TypewriterText final : public Component {
public:
    static void Init(const Ref<GameObject>& uiCamera);
    static void Reset();

    /// Every frame is a step, which adds a character and orders another step `interval` ticks later. At step `limit`
    /// the rest appears at once, and `hold` ticks after that the text is gone. A negative limit never finishes.
    static void Show(std::string text, int interval, int hold, int limit);
    static bool Finished();

private:
    void Update() override { TickIfRunning(); }

    static void TickIfRunning();
    static void Tick();
    static void Finish();
};
