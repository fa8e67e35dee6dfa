#pragma once

#include "presentation/intro/modules/intro_groups.h"

class Sprite;

/// The last two keep the colour of the look before them.
NAMED_ENUM(CoverLook, Black = 0, White = 1, Vignette = 2, Blinds = 3);

/// The sprite that covers the whole view of an intro.
class IntroSprites {
public:
    static void Init(const Ref<GameObject>& uiCamera);
    /// The cover stays as it is.
    static void Reset();

    /// Lengths and delays are frames. Show and Hide act at once.
    static void Play(CoverLook look, IntroVisibility action, int length, int delay, int secondDelay, int secondLength);
    /// Fades a plain cover in, in the colour it had last, and leaves it there.
    static void CoverThen(Callback then);
    static bool IsDone();

private:
    void SetLook(CoverLook look);
    void SetShape(CoverLook look);
    static void MarkDone();

    Ref<GameObject> root;
    Ref<Sprite> sprite;
    bool done = false;
};
