#pragma once

#include "platform/assets/content_name.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

/// Lets a prefab overrule what its kind sets up, so that one kind can serve different machines.
class UsableObjectSettings final : public Component {
public:
    void Declare(Settings& settings) override;

    TextKey title;
    /// Of the object's own stimulus; 0 keeps the kind's.
    int radius = 0;
    /// In frames, for the kinds that emit for a while.
    int duration = 0;
    SoundName stimulusSound;
    SoundName useSound;
    /// The least and the most frames between the replays of an ambient prop.
    Vec2 interval{};
};
