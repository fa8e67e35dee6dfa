/*
 * Places two markers at the edge of the view, one for an alert and one for an event, both kept in
 * a single service object that Init resets for a level. Each tracking call hides its marker first
 * and then lets PointAt show it again if the subject is out of view, so the calls have to be
 * repeated while the subject is to be followed. AlertMarkerTracker does this for the alert marker
 * from the icon it sits on.
 */
#include "input/touch/target_markers.h"

#include "characters/character.h"
#include "foundation/game_object_util.h"
#include "input/prompts/prompt_icon.h"
#include "input/touch/touch_camera.h"
#include "platform/assets/content_name.h"
#include "platform/core/service.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"

namespace {

const PrefabName kMarkerPrefab{"touch/edge_marker"};

constexpr float kEdgeMargin = 4;
constexpr int kBlinkFrames = 18;
constexpr Color kYellow = Color::FromBytes(255, 235, 4);
constexpr Color kBlue = Color::FromBytes(0, 0, 255);
constexpr Color kRed = Color::FromBytes(255, 0, 0);

TargetMarkers& Markers() {
    return Service<TargetMarkers>();
}

void Hide(const Ref<SpriteAnimator>& marker) {
    if (marker) marker->Object().SetActive(false);
}

Ref<SpriteAnimator> MakeMarker(Color color) {
    const Ref<SpriteAnimator> marker = GameObjectUtil::InstantiatePrefab(kMarkerPrefab)->GetComponent<SpriteAnimator>();
    marker->GetSprite()->SetColor(color);
    Hide(marker);
    return marker;
}

}  // namespace

void TargetMarkers::Init() {
    // Drops the former markers, target and blink count before new markers are made.
    Markers() = {};
    Markers().alertMarker = MakeMarker(kYellow);
    Markers().eventMarker = MakeMarker(kBlue);
}

void TargetMarkers::SetTarget(const CharacterPtr& character) {
    Markers().target = character;
}

void TargetMarkers::TrackAlertMarker(const GameObject& subject) {
    TargetMarkers& markers = Markers();
    if (!markers.alertMarker) return;
    // PointAt never hides a marker, so without this one shown earlier would remain after its
    // subject came into view.
    HideAlertMarker();
    const CharacterPtr alerted = markers.target.lock();
    // The test is on the character last given to SetTarget, while the marker points at the subject
    // passed in. Once that character is gone or no longer alerted it is forgotten, and nothing is
    // shown until SetTarget names another.
    if (alerted && alerted->state.IsAlerted()) {
        PointAt(*markers.alertMarker, subject.Position());
    } else {
        markers.target.reset();
    }
}

void TargetMarkers::HideAlertMarker() {
    Hide(Markers().alertMarker);
}

void TargetMarkers::TrackEventMarker(const CharacterPtr& character) {
    TargetMarkers& markers = Markers();
    HideAll();
    if (!markers.eventMarker || !character || !character->GetSprite()) return;
    if (PointAt(*markers.eventMarker, character->GetSprite()->Object().Position())) markers.BlinkEventMarker();
}

void TargetMarkers::HideAll() {
    Hide(Markers().eventMarker);
}

std::optional<MarkerEdge> TargetMarkers::PointAt(SpriteAnimator& marker, Vec2 point) {
    if (TouchCamera::IsInView(point, kEdgeMargin)) return std::nullopt;
    const std::optional<MarkerEdge> edge = ClampToView(point, TouchCamera::GetView());
    // With no edge the marker keeps the clip it had, but is still moved and shown.
    if (edge) marker.Play(NameOf(*edge));
    marker.Object().SetPosition({point, 0});
    marker.Object().SetActive(true);
    return edge;
}

std::optional<MarkerEdge> TargetMarkers::ClampToView(Vec2& point, const Rect& view) {
    const Vec2 low = view.Min();
    const Vec2 high = view.Max();
    std::optional<MarkerEdge> edge;
    // Later tests overrule earlier ones. For a view from 100 to 200 on both axes, (150, 50) gives
    // EdgeBottom, (50, 150) EdgeLeft, (250, 150) EdgeRight and (250, 250) EdgeTop; (50, 50) passes
    // none of them.
    if (point.x >= low.x) edge = MarkerEdge::EdgeBottom;
    if (point.y >= low.y) edge = MarkerEdge::EdgeLeft;
    if (point.x >= high.x) edge = MarkerEdge::EdgeRight;
    if (point.y >= high.y) edge = MarkerEdge::EdgeTop;

    for (const int axis : {0, 1}) {
        // Each axis is treated alone, so the marker slides along the edge level with its subject.
        // In a view from 100 to 200, 250 becomes 196 and 50 becomes 104, while 150 stays.
        if (point[axis] > high[axis]) point[axis] = high[axis] - kEdgeMargin;
        if (point[axis] < low[axis]) point[axis] = low[axis] + kEdgeMargin;
    }
    return edge;
}

void TargetMarkers::BlinkEventMarker() {
    // Counts calls, not time: the 18th call turns blue to red, and the 36th turns it back.
    if (++blinkCount < kBlinkFrames) return;
    blinkCount = 0;
    const Ref<Sprite> sprite = eventMarker->GetSprite();
    sprite->SetColor(sprite->GetColor() == kBlue ? kRed : kBlue);
}

void AlertMarkerTracker::Start() {
    animator = Object().GetComponent<SpriteAnimator>();
}

void AlertMarkerTracker::LateUpdate() {
    if (animator->CurrentClipName() != NameOf(PromptIcon::Alerted)) return LetGo();
    tracking = true;
    TargetMarkers::TrackAlertMarker(Object());
}

// The flag lets an icon hide the shared marker only once, when its own alert ends or it is
// disabled. Without it, icons that show no alert would hide the marker every frame while another
// icon is using it.
void AlertMarkerTracker::LetGo() {
    // This may have been the last alert, and then nobody else would take the marker down.
    if (std::exchange(tracking, false)) TargetMarkers::HideAlertMarker();
}
