#pragma once

#include "platform/tween/tween.h"

/// A straight move, from wherever the object then is.
struct Leg {
    Leg Reversed() const { return {-offset, seconds, ease}; }

    Vec3 offset;
    float seconds;
    Ease ease;
};

inline Tween& Travel(const Ref<GameObject>& object, const Leg& leg) {
    return Tween::To(Tweened::LocalPosition(object), leg.offset, leg.seconds).Relative().With(leg.ease);
}
