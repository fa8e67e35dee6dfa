/*
 * Answers visibility questions with physics raycasts and, while debug drawing is on, leaves a
 * short-lived line in the scene for a ray that succeeded. The two sight tests share HitsFirst;
 * CastRight asks physics directly and hands back the hit itself. The debug switch and colour live
 * in the LineOfSight service, so they apply to all callers.
 */
#include "foundation/line_of_sight.h"

#include "platform/core/service.h"
#include "platform/physics/physics.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/scene/game_object.h"

namespace {

constexpr float kSightRaySeconds = 4;
constexpr float kOtherRaySeconds = 1;

class DebugRay final : public Drawable {
public:
    Rect LocalBounds() const override { return Rect::Between(from, to); }
    void Draw(DrawList& list) const override { list.AddLine(from, to, GetColor()); }

    Vec2 from;
    Vec2 to;
};

bool HitsFirst(const Ref<GameObject>& target, int layerMask, Vec3 eye, Vec3 towards) {
    if (!target) return false;
    // The difference gives a direction, not an end: from (0, 0) towards (2, 0), a target at (5, 0)
    // can still be hit.
    const RayHit hit = Physics::Raycast(Vec2(eye), Vec2(towards - eye), layerMask);
    return hit && &hit.collider->Object() == target.Get();
}

}  // namespace

bool LineOfSight::CanSee(const Ref<GameObject>& target, int layerMask, Vec3 eye, Vec3 towards) {
    const bool seen = HitsFirst(target, layerMask, eye, towards);
    if (seen) DrawRay(eye, towards, kSightRaySeconds);
    return seen;
}

bool LineOfSight::CanSeeFrom(const Ref<GameObject>& target, int layerMask, Vec3 eye) {
    // The target is tested here as well because its position is read before HitsFirst runs.
    const bool seen = target && HitsFirst(target, layerMask, eye, target->Position());
    if (seen) DrawRay(eye, target->Position(), kOtherRaySeconds);
    return seen;
}

RayHit LineOfSight::CastRight(int layerMask, Vec3 start, float distance) {
    RayHit hit = Physics::Raycast(Vec2(start), {1, 0}, layerMask, distance);
    // The line shows the full distance asked for, not the point of the hit.
    if (hit) DrawRay(start, start + Vec3(distance, 0, 0), kOtherRaySeconds);
    return hit;
}

void LineOfSight::SetDebugDraw(bool draw) {
    Service<LineOfSight>().debugDraw = draw;
}

void LineOfSight::SetDebugColor(Color color) {
    Service<LineOfSight>().debugColor = color;
}

void LineOfSight::DrawRay(Vec3 from, Vec3 to, float seconds) {
    const LineOfSight& self = Service<LineOfSight>();
    if (!self.debugDraw) return;
    const Ref<GameObject> object = GameObject::Create("SightRay");
    const Ref<DebugRay> ray = object->AddComponent<DebugRay>();
    ray->from = Vec2(from);
    ray->to = Vec2(to);
    ray->SetColor(self.debugColor);
    // The line has an object of its own, so destroying that after the delay removes nothing else.
    ray->Invoke(seconds, {object, &GameObject::Destroy});
}
