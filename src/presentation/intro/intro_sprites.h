#pragma once

#include "platform/core/callback.h"

class GameObject;

/// The sprite that covers the whole view of an intro.
class IntroSprites {
public:
    static void Init(const Ref<GameObject>& uiCamera);
    static void Reset();
    /// Fades the cover in, and leaves it there.
    static void CoverThen(Callback then);
    // TODO: Play, for the cutscene task.

private:
    Ref<GameObject> cover;
};
