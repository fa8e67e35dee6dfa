#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// For a part of a notice that stays in the level where the touch edition's pinned lessons would cover it: there the
/// part takes a place of its own in the notice, and a text its own wrap width.
///
///     PlacedOnTouch: {at: [92, 8], width: 138}
class PlacedOnTouch final : public Component {
public:
    void Declare(Settings& settings) override;

private:
    void Start() override;

    Vec2 at{};
    /// Left as it is when 0.
    float width = 0;
};
