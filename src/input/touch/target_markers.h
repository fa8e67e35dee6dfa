#pragma once

#include "characters/character_fwd.h"
#include "platform/scene/component.h"

/// Markers at the edge of a zoomed view that point at an alerted witness or a responder outside it.
class TargetMarkers {
public:
    static void Init();
    /// The character that became alerted last.
    static void SetTarget(const CharacterPtr& character);
};

/// On a character's icon: feeds the alert marker while the icon shows the alert.
class AlertMarkerTracker final : public Component {};  // TODO
