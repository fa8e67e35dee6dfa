#pragma once

#include "objects/base/usable_object.h"

/// Leaves a lethal hazard on the floor, again and again.
class DelayedHazardEmitter final : public UsableObject {
public:
    void Stop() {}  // TODO
};
