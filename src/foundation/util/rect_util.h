#pragma once

#include "platform/core/math.h"

/// The smallest rectangle that holds both.
inline Rect Enclosing(const Rect& a, const Rect& b) {
    return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}
