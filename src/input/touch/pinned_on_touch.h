#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

/// For a notice that stands in a level. The touch edition's close view would cut it off, so there it moves to the HUD.
///
///     PinnedOnTouch: {place: [320, 304], plate: Plate, stays: Pointer}
class PinnedOnTouch final : public Component {
public:
    void Declare(Settings& settings) override;

    /// Where the notices moved to the HUD lie on screen now: cards over the level, which hide what lies under them.
    static std::vector<Rect> CardsOnScreen();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 place{};
    /// Shown only on the HUD, where the notice has no wall behind it.
    Ref<GameObject> plate;
    /// A child that points at something in the level, and so is left there.
    Ref<GameObject> stays;
    bool pinned = false;
};
