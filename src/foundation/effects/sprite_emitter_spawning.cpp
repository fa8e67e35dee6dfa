// How a SpriteEmitter makes one particle, and where it keeps it.

#include "foundation/effects/mesh_helper.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/effects/sprite_particle.h"
#include "foundation/game_object_util.h"
#include "foundation/screen_metrics.h"
#include "foundation/widget_util.h"
#include "platform/core/random.h"
#include "platform/render/sprite.h"

namespace {

// Holders are found again by these names. Emitters under the same parent therefore share one
// SharedParticles object, while each has its own EmittedParticles below it.
constexpr std::string_view kLocalHolder = "EmittedParticles";
constexpr std::string_view kSharedHolder = "SharedParticles";
constexpr std::string_view kScaledHolder = "ScaledParticles";

/// Without a parent it looks through the whole scene.
Ref<GameObject> FindOrCreate(std::string_view name, const Ref<GameObject>& parent) {
    const Ref<GameObject> found = parent ? parent->FindChild(name) : GameObject::Find(name);
    return found ? found : GameObject::Create(name, parent);
}

/// About the object's own axes.
void Rotate(GameObject& object, Vec3 degrees) {
    object.SetLocalRotation(object.LocalRotation() * FromEuler(degrees));
}

// Each axis is drawn on its own, so the results fill the whole box and not just its diagonal.
Vec2 DrawBetween(Vec2 low, Vec2 high) {
    return {Random::Range(low.x, high.x), Random::Range(low.y, high.y)};
}

}  // namespace

void SpriteEmitter::Spawn() {
    // Moves on before use: with a prefabCount of 3 the indices run 1, 2, 0, 1.
    prefabIndex = (prefabIndex + 1) % static_cast<std::size_t>(config.prefabCount);
    if (prefabIndex >= config.prefabs.size()) return;
    const Ref<GameObject> prefab = GameObjectUtil::LoadPrefab(config.prefabs[prefabIndex]);
    const Ref<GameObject> copy = prefab ? GameObject::Instantiate(*prefab) : nullptr;
    if (!copy) return;

    const Ref<Sprite> sprite = WidgetUtil::FindSprite(copy);
    const Ref<MeshHelper> mesh = sprite ? nullptr : copy->GetComponent<MeshHelper>();
    // A copy with neither sprite nor mesh must carry an emitter, which is started here. One with
    // none of the three is destroyed and never counted.
    if (!sprite && !mesh) {
        const Ref<SpriteEmitter> emitter = copy->GetComponent<SpriteEmitter>();
        if (!emitter) return copy->DestroyImmediate();
        emitter->RestartTree();
        // Restarting can destroy the copy, for instance when prewarming runs through the whole
        // cycle and destroyWhenStopped is set.
        if (!copy) return;
    }

    SpriteParticle& particle = *copy->GetOrAddComponent<SpriteParticle>();
    // The particle needs a config of its own, because it counts lifetime down in it and clears it
    // on death.
    particle.config.CopyFrom(config);
    particle.owner = this;
    particle.sprite = sprite;
    particle.meshHelper = mesh;
    particle.prewarmTicks = settings.prewarmTicks;
    particle.frozen = settings.freezeParticles;
    ++liveParticles;

    // The parent has to be set first, since Place and Aim may set a position and rotation relative
    // to it.
    Adopt(*copy);
    Place(*copy);
    particle.direction = Aim(*copy);
    // Set after CopyFrom, which would overwrite it with the template's value.
    particle.config.lifetime =
        config.maxLifetime ? Random::Range(config.baseLifetime, *config.maxLifetime) : config.baseLifetime;
    if (config.floorOffset) {
        // Drawn once and then fixed: an emitter at height 10 with offsets from -3 to -1 gives a
        // floor between 7 and 9.
        particle.floorY = Object().Position().y + Random::Range(config.floorOffset->x, config.floorOffset->y);
    }
    Dress(particle);
    lastLifeTicks = static_cast<int>(particle.config.lifetime);
}

void SpriteEmitter::Adopt(GameObject& copy) {
    // useScaledHolder takes precedence over useSharedHolder. Without keepSpawnScale, a copy bound
    // for the scaled holder first goes through the local holder, where its scale is set to 1;
    // keepSpawnScale skips that stop.
    if (!settings.useScaledHolder || !settings.keepSpawnScale) {
        const bool shared = settings.useSharedHolder && !settings.useScaledHolder;
        copy.SetParent(shared ? EnsureSharedHolder() : EnsureLocalHolder());
        copy.SetLocalScale(Vec3(1));
    }
    if (settings.useScaledHolder) copy.SetParent(EnsureScaledHolder());
}

void SpriteEmitter::Place(GameObject& copy) const {
    // Without an area, spawnLocal has no effect.
    if (config.spawnArea == Vec2()) return copy.SetPosition(Object().Position());
    const Vec3 offset(DrawBetween(-config.spawnArea, config.spawnArea), 0);
    if (config.spawnLocal) {
        // Relative to the holder, so the offset turns and scales with it; in the other branch the
        // offset lies along the world's axes.
        copy.SetLocalPosition(Object().LocalPosition() + offset);
    } else {
        copy.SetPosition(Object().Position() + offset);
    }
}

Vec3 SpriteEmitter::Aim(GameObject& copy) const {
    Vec3 rotation = config.rotation;
    for (int axis = 0; config.rotationRandom && axis < Vec3::length(); ++axis) {
        rotation[axis] += Random::Range(0.0F, (*config.rotationRandom)[axis]);
    }
    // Each Rotate turns about the axes that the one before has left, so the order of these turns
    // matters.
    Rotate(copy, rotation);
    if (!config.ignoreEmitterRotation) Rotate(copy, {0, 0, Object().EulerAngles().z});

    float angle = Random::Range(config.directionRange.x, config.directionRange.y);
    if (config.mirrored && !config.mirrorLocked) angle += config.mirrorAngle;
    if (config.rotateToDirection) Rotate(copy, {0, 0, angle});
    // The path follows the emitter's rotation even when ignoreEmitterRotation keeps the copy
    // itself from turning. With an unturned emitter, an angle of 90 gives (0, 1, 0).
    return Object().Rotation() * FromEuler({0, 0, angle}) * Vec3(1, 0, 0);
}

void SpriteEmitter::Dress(SpriteParticle& particle) const {
    // The flip is on the object while SetLookScale works on the sprite or mesh, so scaling during
    // the particle's life does not undo it.
    if (config.mirrored && config.mirrorSprite) particle.Object().SetLocalScale({-1, 1, 1});
    // Particles that are emitters themselves have no look and end here.
    if (!particle.GetLook()) return;
    particle.SetLookScale(config.scaleMax ? DrawBetween(config.scaleMin, *config.scaleMax) : config.scaleMin);
    particle.GetLook()->SetColor(config.colors.at(0));
    if (config.material && particle.sprite) particle.sprite->SetMaterial(config.material);
}

const Ref<GameObject>& SpriteEmitter::EnsureLocalHolder() {
    if (!localHolder) localHolder = FindOrCreate(kLocalHolder, Object());
    return localHolder;
}

const Ref<GameObject>& SpriteEmitter::EnsureSharedHolder() {
    if (!sharedHolder) sharedHolder = FindOrCreate(kSharedHolder, Object().Parent());
    return sharedHolder;
}

const Ref<GameObject>& SpriteEmitter::EnsureScaledHolder() {
    if (!scaledHolder) {
        scaledHolder = FindOrCreate(kScaledHolder, nullptr);
        // Set when this emitter first looks the holder up, not on later calls.
        scaledHolder->SetLocalScale(Vec3(ScreenMetrics::ScaleForSizeClass(1)));
    }
    return scaledHolder;
}

void SpriteEmitter::SetHolderRotation(Vec3 degrees) {
    TurnHolders([](GameObject& holder, Vec3 angles) { holder.SetEulerAngles(angles); }, degrees);
}

void SpriteEmitter::RotateHolders(Vec3 degrees) {
    TurnHolders(Rotate, degrees);
}

void SpriteEmitter::TurnHolders(void (*turn)(GameObject&, Vec3), Vec3 degrees) {
    const auto& [heading, firstEdge, secondEdge, centre] = settings.holders;
    if (!heading) return;
    turn(*heading, degrees);
    // Without the full set of three, only the heading turns.
    if (!firstEdge || !secondEdge || !centre) return;
    for (const Ref<GameObject>& holder : {firstEdge, secondEdge, centre}) turn(*holder, degrees);
    // The edges mark the ends of directionRange. After SetHolderRotation with a z of 90, a range
    // from -20 to 20 leaves them at 70 and 110.
    Rotate(*firstEdge, {0, 0, config.directionRange.x});
    Rotate(*secondEdge, {0, 0, config.directionRange.y});
}
