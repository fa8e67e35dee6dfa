#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// For a notice that stands in a level. The touch edition's close view would cut it off, so there it moves to the HUD.
///
///     PinnedOnTouch: {place: [320, 304], plate: Plate, stays: Pointer}
class PinnedOnTouch final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;

    Vec2 place{};
    /// Shown only on the HUD, where the notice has no wall behind it.
    Ref<GameObject> plate;
    /// A child that points at something in the level, and so is left there.
    Ref<GameObject> stays;
};
