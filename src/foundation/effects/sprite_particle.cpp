/*
 * Moves, turns, scales and tints one particle until its lifetime runs out. SpriteEmitter::Spawn
 * fills in the config, look, direction and floor, and Start relies on them when it sets up the
 * colour segments and runs the prewarm ticks. Tick then does one step of each effect and counts
 * lifetime down. At the end it tells the owner, and Die clears the config and destroys the object.
 */
#include "foundation/effects/sprite_particle.h"

#include "foundation/effects/mesh_helper.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/game_object_util.h"
#include "foundation/util/math_util.h"
#include "foundation/widget_util.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kPercent = 0.01F;
constexpr float kLeastMoveToFace = 0.1F;
constexpr Color kNoChange{0, 0, 0, 0};

}  // namespace

float SpriteParticle::AngleBetween(Vec2 from, Vec2 to) {
    return MathUtil::AngleTo(from, to);
}

// Null for a particle that is an emitter itself, so callers check before use.
Ref<Drawable> SpriteParticle::GetLook() const {
    return sprite ? Ref<Drawable>(sprite) : Ref<Drawable>(meshHelper);
}

void SpriteParticle::SetLookScale(Vec2 scale) {
    if (sprite) sprite->SetScale(scale);
    // Writing the field is enough, as MeshHelper::LateUpdate notices the change and rebuilds its
    // corners. The z scale is kept.
    if (meshHelper) meshHelper->scale = Vec3(scale, meshHelper->scale.z);
}

void SpriteParticle::Start() {
    for (const Ref<GameObject>& child : Object().Children()) {
        Ref<Drawable> look;
        if (sprite) look = WidgetUtil::FindSprite(child);
        if (meshHelper) look = child->GetComponent<MeshHelper>();
        if (!look) continue;
        // GetLook() cannot be null here: a child's look is only searched for when the particle has
        // a sprite or mesh.
        look->SetColor(GetLook()->GetColor());
        childLooks.push_back(look);
    }
    colorSegments = config.colorKeyCount - 1;
    // Three keys and a lifetime of 90 make two segments of 45 ticks. This comes before prewarming
    // because Tint needs it.
    if (colorSegments > 0) segmentTicks = config.lifetime / static_cast<float>(colorSegments);
    for (int i = 0; i < prewarmTicks; ++i) Tick();
}

void SpriteParticle::Tick() {
    // The prewarm loop in Start can go on calling after the particle has died.
    if (dead) return;
    if (!frozen) {
        Vec3 position = Object().Position();
        MoveVertically(position);
        MoveAlong(position);
        // Written back before FaceMovement, which reads the position from the object.
        Object().SetPosition(position);
        if (config.spin != Vec3()) {
            Object().SetEulerAngles(Object().EulerAngles() + (config.mirrored ? -config.spin : config.spin));
        }
        Scale();
        if (config.faceMovement) FaceMovement();
        if (config.floorOffset && position.y < floorY) GameObjectUtil::SetY(Object(), Space::World, floorY);
        Tint();
    }
    // Frozen particles age too. A lifetime of 2.5 goes to 1.5, 0.5 and -0.5, so it lasts three
    // ticks.
    if (--config.lifetime > 0) return;
    if (owner) owner->ParticleDied();
    Die();
}

void SpriteParticle::Die() {
    // Keeps later ticks from reading the lists that Clear empties.
    dead = true;
    config.Clear();
    Tween::Kill(*this);
    Object().Destroy();
}

float SpriteParticle::ValueNow(const Curve& curve) const {
    // Progress is measured against baseLifetime, not the life that was drawn. With a base of 100
    // and a curve ending at 2, a lifetime of 75 reads the curve at 0.5, and a particle that drew
    // only 50 starts at 1, halfway along.
    return curve.Evaluate(curve.EndTime() * (1 - config.lifetime / config.baseLifetime));
}

void SpriteParticle::MoveVertically(Vec3& position) {
    // The curve gives the step for this tick, not a height.
    if (config.verticalMode == VerticalMode::Curve) position.y += ValueNow(config.verticalCurve);
    if (config.verticalMode != VerticalMode::Fall) return;
    const float initial = config.verticalSpeed;
    // A speed below verticalSpeed jumps up to it; from there a verticalSpeed of 2 goes on to 2.02
    // and 2.04.
    fallSpeed = fallSpeed < initial ? initial : fallSpeed + std::abs(initial * kPercent);
    position.y -= fallSpeed;
}

void SpriteParticle::MoveAlong(Vec3& position) const {
    if (config.moveMode == MoveMode::None) return;
    const float speed = config.moveMode == MoveMode::Curve ? ValueNow(config.moveCurve) : config.speed;
    position += direction * (config.mirrored ? -speed : speed);
}

void SpriteParticle::Scale() {
    if (!GetLook()) return;
    // Every mode but Set builds on the current scale, so its steps add up: a growth of 0.01 adds 1
    // over 100 ticks.
    const Vec2 scale = sprite ? sprite->Scale() : Vec2(meshHelper->scale);
    const float x = ValueNow(config.scaleCurveX);
    switch (config.scaleCurveMode) {
        case ScaleCurveMode::Growth: return SetLookScale(scale + config.growth);
        case ScaleCurveMode::AddEach: return SetLookScale(scale + Vec2(x, ValueNow(config.scaleCurveY)) * kPercent);
        case ScaleCurveMode::AddBoth: return SetLookScale(scale + x * kPercent);
        case ScaleCurveMode::Set: return SetLookScale(Vec2(x));
    }
}

void SpriteParticle::FaceMovement() {
    const Vec3 position = Object().Position();
    // lastPosition stays put for small moves, so slow movement adds up until it counts: at 0.04 a
    // tick, the particle turns on the third tick.
    if (glm::distance(lastPosition, position) <= kLeastMoveToFace) return;
    const float heading = AngleBetween(Vec2(lastPosition), Vec2(position)) - 180 + config.rotation.z;
    Object().SetEulerAngles({0, 0, LerpAngle(Object().EulerAngles().z, heading, config.faceLerp)});
    lastPosition = position;
}

void SpriteParticle::Tint() {
    const Ref<Drawable> look = GetLook();
    if (!look || !(segmentTicks > 0)) return;
    // An emitter that is recoloured recolours the particles it already has.
    if (owner) config.colors = owner->config.colors;

    Color color = look->GetColor();
    // With two segments of 45 ticks, a lifetime of 90 gives 0 and starts nothing, 89 down to 45
    // give 1, and below 45 it gives 2.
    const int nextKey = std::abs(colorSegments - FloorToInt(config.lifetime / segmentTicks));
    if (nextKey > 0 && nextKey <= colorSegments && colorSegment != nextKey - 1) {
        colorSegment = nextKey - 1;
        // Starts from the key itself, not the colour reached so far, so rounding does not carry
        // over. New emitter colours are therefore taken up when a segment begins.
        color = config.colors[colorSegment];
        const Color next = config.colors[nextKey];
        colorStep = {(next.r - color.r) / segmentTicks, (next.g - color.g) / segmentTicks,
                     (next.b - color.b) / segmentTicks, (next.a - color.a) / segmentTicks};
    }
    if (colorStep == kNoChange) return;
    color = {color.r + colorStep.r, color.g + colorStep.g, color.b + colorStep.b, color.a + colorStep.a};
    look->SetColor(color);
    for (const Ref<Drawable>& child : childLooks) {
        if (child) child->SetColor(color);
    }
}
