#pragma once

#include <vector>

#include "foundation/effects/particle_config.h"
#include "platform/scene/component.h"

class Drawable;
class MeshHelper;
class Sprite;
class SpriteEmitter;

/// Moves, scales and tints one object that a SpriteEmitter has spawned, and destroys it when its life runs out.
class SpriteParticle final : public Component {
public:
    void Tick();
    void Die();
    /// 180 for the +x direction.
    static float AngleBetween(Vec2 from, Vec2 to);

    // The emitter fills these in before the particle starts.
    ParticleConfig config;
    Ref<SpriteEmitter> owner;
    /// A particle has one of these two, or neither when it is an emitter itself.
    Ref<Sprite> sprite;
    Ref<MeshHelper> meshHelper;
    Vec3 direction;
    float floorY = 0;
    int prewarmTicks = 0;
    bool frozen = false;

    /// The sprite or the mesh.
    Ref<Drawable> GetLook() const;
    void SetLookScale(Vec2 scale);

private:
    void Start() override;
    void Update() override { Tick(); }

    float ValueNow(const Curve& curve) const;
    void MoveVertically(Vec3& position);
    void MoveAlong(Vec3& position) const;
    void Scale();
    void FaceMovement();
    void Tint();

    /// The children's sprites or meshes, which are tinted along with the particle's own.
    std::vector<Ref<Drawable>> childLooks;
    float fallSpeed = 0;
    Vec3 lastPosition;
    int colorSegments = 0;
    int colorSegment = -1;
    float segmentTicks = 0;
    Color colorStep{0, 0, 0, 0};
    bool dead = false;
};
