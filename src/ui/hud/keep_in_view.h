#pragma once

#include "platform/render/camera.h"

/// The world x nearest to `x` at which something that wide, drawn by the object's camera, is wholly in view.
inline float KeepInView(const GameObject& object, float x, float width) {
    const View view = Camera::ViewOf(object);
    const float left = view.ToWorld({0, 0}).x + width / 2;
    const float right = view.ToWorld({kViewWidth, 0}).x - width / 2;
    return std::min(std::max(x, left), right);
}
