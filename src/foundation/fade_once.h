#pragma once

#include "platform/core/callback.h"

class GameObject;

struct FadeRange {
    double from = 1;
    double to = 0;
    int steps = 0;
    /// Frames at the first alpha.
    int hold = 0;
};

/// Runs one fade over an object's tree, with a FadeGroup of its own. At the end everything is opaque again and `then`
/// runs, in the same frame: it has to hide what has faded out.
void FadeOnce(const Ref<GameObject>& object, const FadeRange& range, Callback then = {});
/// The same, and hides the object before `then` runs.
void FadeOutAndHide(const Ref<GameObject>& object, const FadeRange& range, Callback then = {});
