/*
 * Holds components that act on scene objects after a trigger, after a delay or steadily in every
 * frame. Delays run on the component itself, through Invoke or a coroutine, except where an object
 * must be destroyed even if the caller has been switched off: those go through CallRegardless.
 * Several components announce what they did by a message, and some log an error when nothing
 * receives it.
 */
#include "input/rigs/timed_behaviours.h"

#include "platform/assets/resources.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/character_mover.h"
#include "platform/physics/physics.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_animator.h"
#include "platform/scene/coroutine.h"
#include "platform/scene/scene.h"
#include "platform/space/space.h"

namespace {

void RequireReceiver(bool heard, const GameObject& object, std::string_view message) {
    if (!heard) Log::Error("{}: nothing takes the message {}", object.Path(), message);
}

// Lists an object before its children and stops at an inactive one, so that a whole branch is left
// out even if objects farther down are active themselves.
void CollectActive(GameObject& object, std::vector<Ref<GameObject>>& found) {
    if (!object.ActiveSelf()) return;
    found.emplace_back(object);
    for (const Ref<GameObject>& child : object.Children()) CollectActive(*child, found);
}

// Has no behaviour of its own; it gives Invoke a component to run on.
class Fuse final : public Component {};

/// Like Invoke, but on an object of its own, so that it still comes when the caller has been switched off or removed.
void CallRegardless(float seconds, Callback action) {
    const Ref<Fuse> fuse = GameObject::Create("Fuse")->AddComponent<Fuse>();
    fuse->Invoke(seconds, [fuse, action = std::move(action)] {
        fuse->Object().Destroy();
        action();
    });
}

}  // namespace

void TriggerAction::Declare(Settings& settings) {
    settings.Add("action", action);
    settings.Add("target", target);
    settings.Add("behaviour", behaviour);
    settings.Add("source", source);
    settings.Add("triggerCount", triggerCount);
    settings.Add("repeat", repeat);
}

void TriggerAction::FixedUpdate() {
    const Ref<Collider> zone = Object().GetComponent<Collider>();
    // Without a live collider the list of those inside stays as it was, so a mover that is still
    // there when the collider comes back does not count as entering.
    if (!zone || !zone->IsLive()) return;
    const ColliderShape shape = zone->Shape();
    // The circle reaches the corners of the zone's bounds: a size of 6 by 8 gives a radius of 5.
    // The filter below then narrows the result to the real shape.
    std::vector<Ref<Collider>> now =
        Physics::OverlapCircle(shape.bounds.Centre(), glm::length(shape.bounds.Size()) / 2);
    // Keeps character movers, each taken as a circle as wide as its bounds: one that is 1 wide
    // counts once its centre is within 0.5 of the shape.
    std::erase_if(now, [&](const Ref<Collider>& other) {
        const Rect body = other->Bounds();
        return other == zone || !other.As<CharacterMover>() || shape.DistanceTo(body.Centre()) > body.width / 2;
    });
    // Comparing with the previous step makes a mover fire on entry and not while it stays. Two
    // that enter in the same step fire twice.
    const std::vector<Ref<Collider>> before = std::exchange(inside, now);
    for (const Ref<Collider>& other : now) {
        if (std::ranges::count(before, other) == 0) Fire();
    }
}

void TriggerAction::Fire() {
    // With a count of 3 the first two calls do nothing, the third acts, and a fourth takes the
    // count to -1 and does nothing. With repeat set, every call gets past this line, whatever the
    // count.
    if (--triggerCount != 0 && !repeat) return;
    Ref<GameObject> object = targeted ? target : Object();
    // The behaviour's object takes precedence over a target that is also set.
    if (behaviour) object = behaviour->Object();
    if (!object) return;
    switch (action) {
        case TriggerActionKind::Broadcast:
            return RequireReceiver(object->BroadcastMessage(kMessage), *object, kMessage);
        case TriggerActionKind::Replace:
            // Without a prefab name the old object stays. Otherwise its pose is copied to the new
            // one before it is destroyed.
            if (!source.empty()) {
                const Ref<GameObject> copy = GameObject::Instantiate(*Resources::GetInstance().LoadPrefab(source));
                copy->SetPosition(object->Position());
                copy->SetRotation(object->Rotation());
                object->Destroy();
            }
            return;
        case TriggerActionKind::Activate: return object->SetActive(true);
        case TriggerActionKind::Enable:
            if (behaviour) behaviour->SetEnabled(true);
            return;
        case TriggerActionKind::Animate:
            if (const Ref<SpriteAnimator> animator = object->GetComponent<SpriteAnimator>();
                animator && animator->DefaultClip()) {
                animator->Play(*animator->DefaultClip());
            }
            return;
        case TriggerActionKind::Deactivate: return object->SetActive(false);
    }
}

void DelayedObjectActions::Entry::Declare(Settings& settings) {
    settings.Add("target", target);
    settings.Add("action", action);
    settings.Add("delay", delay);
}

void DelayedObjectActions::Entry::operator()() const {
    // Reloading needs no target, so it comes before the check. The other actions are dropped if
    // their target has gone by the time the delay ends.
    if (action == DelayedActionKind::ReloadScene) Scene::Load(Scene::CurrentName());
    if (!target) return;
    if (action == DelayedActionKind::Activate) target->SetActive(true);
    if (action == DelayedActionKind::Deactivate) target->SetActive(false);
    if (action == DelayedActionKind::Destroy) target->Destroy();
}

void DelayedObjectActions::Declare(Settings& settings) {
    settings.Add("entries", entries);
}

void DelayedObjectActions::Awake() {
    for (const Entry& entry : entries) {
        if (entry.action == DelayedActionKind::Destroy) {
            // An entry is its own callback, through its call operator.
            CallRegardless(entry.delay, entry);
        } else {
            Invoke(entry.delay, entry);
        }
    }
}

void SelfDestructTimer::Declare(Settings& settings) {
    settings.Add("timeOut", timeOut);
    settings.Add("detachChildren", detachChildren);
}

void SelfDestructTimer::Awake() {
    CallRegardless(timeOut, {this, &SelfDestructTimer::DestroyNow});
}

void SelfDestructTimer::DestroyNow() {
    // The children are let go first, as they would otherwise be destroyed along with the object.
    if (detachChildren) {
        for (const Ref<GameObject>& child : Object().Children()) child->SetParent(nullptr);
    }
    Object().Destroy();
}

void ParticleTimeout::Declare(Settings& settings) {
    settings.Add("minDuration", minDuration);
    settings.Add("maxDuration", maxDuration);
    settings.Add("hold", held);
}

void ParticleTimeout::Start() {
    StartCoroutine(RunOut());
}

Coroutine ParticleTimeout::RunOut() {
    const std::vector<Ref<ParticleSystem>> systems = Object().GetComponentsInChildren<ParticleSystem>();
    float longestLifetime = 0;
    for (const Ref<ParticleSystem>& system : systems)
        longestLifetime = std::max(longestLifetime, system->StartLifetime());
    // The stop time is drawn once. Hold has an effect only while the loop below is still running,
    // since the flag is not read again afterwards.
    const float stopTime = Time::Now() + Random::Range(minDuration, maxDuration);
    while (Time::Now() < stopTime || held) co_await Wait::NextFrame();

    Log::Info("Stopping the particles of {}", Object().Name());
    for (const Ref<ParticleSystem>& system : systems) {
        // A system may have been destroyed during the wait.
        if (system) system->emitting = false;
    }
    // Receivers hear this when emission stops, while the last particles may still be visible.
    Object().BroadcastMessage(kMessage);
    // With start lifetimes of 2 and 5 seconds this waits 5, so that the longest-lived particles
    // can run out.
    co_await Wait::Seconds(longestLifetime);
    Object().Destroy();
}

void PoseRestorer::Start() {
    // What is active now is the list that Restore later compares with.
    CollectActive(Object(), startParts);
    startPosition = Object().Position();
    startRotation = Object().Rotation();
    body = Object().GetComponent<RigidBody>();
}

void PoseRestorer::Restore() {
    std::vector<Ref<GameObject>> parts;
    CollectActive(Object(), parts);
    // Detaching comes before the pose is reset, so that attached objects are not carried back with
    // it. The loop runs over a collected list, which changes of parent do not disturb. Active
    // children of an attached object are not in the starting list either, so they are detached one
    // by one.
    for (const Ref<GameObject>& part : parts) {
        if (std::ranges::count(startParts, part) == 0) part->SetParent(nullptr);
    }
    Object().SetPosition(startPosition);
    Object().SetRotation(startRotation);
    // Without this the body would leave the restored pose with the speed it had before.
    if (body) body->velocity = body->angularVelocity = Vec3();
    RequireReceiver(Object().SendMessage(kMessage), Object(), kMessage);
}

void ConstantMotion::Declare(Settings& settings) {
    settings.Add("movePerSecond", movePerSecond);
    settings.Add("turnPerSecond", turnPerSecond);
    settings.Add("moveInOwnSpace", moveInOwnSpace);
    settings.Add("turnInOwnSpace", turnInOwnSpace);
    settings.Add("ignoreTimeScale", ignoreTimeScale);
}

void ConstantMotion::Update() {
    // Ignoring the time scale means a fixed length for each frame, not a measured one.
    const float seconds = ignoreTimeScale ? Time::kFrameSeconds : Time::DeltaTime();
    // Read before the turn is applied, so the move follows the heading from the start of the
    // frame.
    const Quat rotation = Object().Rotation();
    const Vec3 step = movePerSecond * seconds;
    const Quat turn = FromEuler(turnPerSecond * seconds);
    Object().SetPosition(Object().Position() + (moveInOwnSpace ? rotation * step : step));
    // The order of the product decides the axes: turn on the right uses the object's own, turn on
    // the left the world's. Normalizing keeps rounding errors from building up over many frames.
    Object().SetRotation(glm::normalize(turnInOwnSpace ? rotation * turn : turn * rotation));
}
