/*
 * Decides when a component's messages are due and carries out its removal. Refresh compares the
 * state of the component and its object with what was last announced, and enabling, activation and
 * destruction all lead through it. Removed components are handed to the World, and coroutines to
 * the CoroutineRunner.
 */
#include "platform/scene/component.h"

#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/type_name.h"
#include "platform/scene/coroutine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

Coroutine CallLater(float seconds, Callback callback) {
    co_await Wait::Seconds(seconds);
    callback();
}

}  // namespace

std::string Component::Describe() const {
    return fmt::format("{} ({})", object->Path(), TypeName(typeid(*this)));
}

void Component::SetEnabled(bool enable) {
    enabled = enable;
    Refresh();
}

void Component::Destroy() {
    Service<World>().doomedComponents.emplace_back(this);
}

void Component::DestroyImmediate() {
    // Also ends a repeated call made from the component's own OnDisable or OnDestroy.
    if (dying) return;
    SendFarewell();
    Expire();
    auto& siblings = object->components;
    const auto self = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
    // Ownership moves to the World before the slot is erased, so the component outlives this call,
    // which may come from one of its own methods.
    Service<World>().deadComponents.push_back(std::move(*self));
    siblings.erase(self);
}

void Component::StartCoroutine(Coroutine routine) {
    if (!object->ActiveInHierarchy()) return;
    // Set before Start, which already runs the routine up to its first wait, and the routine may
    // call StopAllCoroutines on the way.
    hasCoroutines = true;
    Service<CoroutineRunner>().Start(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
    if (std::exchange(hasCoroutines, false)) Service<CoroutineRunner>().StopAll(*this);
}

void Component::Invoke(float seconds, Callback callback) {
    StartCoroutine(CallLater(seconds, std::move(callback)));
}

void Component::WatchTransform() {
    object->watched = true;
}

Settings Component::AllSettings() {
    Settings settings;
    Declare(settings);
    settings.Add("enabled", enabled);
    return settings;
}

void Component::Send(void (Component::*message)()) {
    RunGuarded([this, message] { (this->*message)(); }, [this] { return Describe(); });
}

void Component::Refresh() {
    if (!awake && !dying && object->ActiveInHierarchy()) {
        // Set before sending, so that a Refresh caused by Awake itself does not send it twice.
        awake = true;
        Send(&Component::Awake);
    }
    // Worked out afresh, since Awake may have deactivated the object or destroyed the component.
    const bool active = !dying && object->ActiveInHierarchy();
    if (!active) StopAllCoroutines();
    if (live == (active && enabled)) return;
    live = !live;
    if (live && !started) Service<World>().waitingToStart.emplace_back(this);
    Send(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::SendFarewell() {
    // With dying set, Refresh takes the component for inactive: it stops the coroutines and sends
    // OnDisable if the component was live, but no Awake.
    if (std::exchange(dying, true)) return;
    Refresh();
    if (awake) Send(&Component::OnDestroy);
}
