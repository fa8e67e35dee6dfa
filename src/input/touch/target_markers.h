#pragma once

#include <memory>
#include <optional>

#include "characters/character_fwd.h"
#include "platform/core/math.h"
#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

class SpriteAnimator;

/// The name of a value is that of the marker's clip for that edge.
NAMED_ENUM(MarkerEdge, EdgeBottom = 0, EdgeLeft = 1, EdgeRight = 2, EdgeTop = 3);

/// Markers at the edge of a zoomed view that point at an alerted witness (yellow) or a responder (blue and red)
/// outside it. Without Init, as on the desktop, nothing is shown.
class TargetMarkers {
public:
    static void Init();
    /// The character that became alerted last.
    static void SetTarget(const CharacterPtr& character);

    static void TrackAlertMarker(const GameObject& subject);
    static void HideAlertMarker();
    static void TrackEventMarker(const CharacterPtr& character);
    /// Hides the event marker.
    static void HideAll();

    /// Brings a point outside the view just inside it. Says which edge it lay beyond; none for the lower left corner.
    static std::optional<MarkerEdge> ClampToView(Vec2& point, const Rect& view);

private:
    /// Shows the marker if the point is out of sight; says which edge it points across.
    static std::optional<MarkerEdge> PointAt(SpriteAnimator& marker, Vec2 point);
    void BlinkEventMarker();

    Ref<SpriteAnimator> alertMarker;
    Ref<SpriteAnimator> eventMarker;
    std::weak_ptr<Character> target;
    int blinkCount = 0;
};

/// On a character's icon: feeds the alert marker while the icon shows the alert.
class AlertMarkerTracker final : public Component {
    void Start() override;
    /// Late, so that the camera has moved.
    void LateUpdate() override;
    void OnDisable() override { LetGo(); }
    void LetGo();

    Ref<SpriteAnimator> animator;
    bool tracking = false;
};
