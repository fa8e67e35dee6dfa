/*
 * Switches a level's particle effects on and off through static calls that work on one shared
 * instance per class. ParticleRig looks its valves up afresh on each Show, and Stop reaches only
 * the systems that the last Show found. ParticleSet looks its vents up when first told to stop and
 * keeps them for as long as their root exists.
 */
#include "foundation/scenery/particle_rig.h"

#include "foundation/game_object_util.h"
#include "foundation/widget_util.h"
#include "platform/core/service.h"
#include "platform/render/particle_system.h"

namespace {

constexpr std::string_view kParticles = "Particles";

constexpr std::string_view kRig = "ParticleRig";
constexpr std::string_view kOpenFrame = "open";
struct Valve {
    std::string_view child;
    std::string_view fallbackFrame;
};
constexpr Valve kValves[] = {{"Left", "open_left"}, {"Right", "open_right"}};

constexpr std::string_view kSet = "ParticleSet";
constexpr std::string_view kVent = "Vent";
constexpr std::string_view kNozzle = "Nozzle";

}  // namespace

void ParticleRig::Show() {
    std::vector<Ref<ParticleSystem>>& systems = Service<ParticleRig>().systems;
    // Drops the systems of an earlier Show, which may belong to a level that is gone.
    systems.clear();
    for (const Valve& valve : kValves) {
        const Ref<GameObject> object = GameObjectUtil::FindChild(GameObject::Find(kRig), valve.child);
        WidgetUtil::SetSpriteOrFallback(WidgetUtil::FindSprite(object), kOpenFrame, valve.fallbackFrame);
        // A valve without particles leaves a null entry, which is why both this method and Stop
        // check before they use one.
        systems.push_back(GameObjectUtil::FindChildComponent<ParticleSystem>(object, kParticles));
        if (systems.back()) systems.back()->Play();
    }
}

void ParticleRig::Stop() {
    for (const Ref<ParticleSystem>& system : Service<ParticleRig>().systems) {
        if (system) system->Stop();
    }
}

void ParticleSet::StopAll() {
    ParticleSet& self = Service<ParticleSet>();
    // While there is no root object to be found, every call searches again.
    if (!self.root) self.Collect();
    for (const Ref<ParticleSystem>& system : self.particleSystems) {
        if (system) system->Stop();
    }
}

void ParticleSet::Collect() {
    root = GameObject::Find(kSet);
    particleSystems.clear();
    for (const Ref<GameObject>& vent : GameObjectUtil::GetChildren(root)) {
        // Several vents share one name, so the children are gone through one by one instead of
        // being looked up by name.
        if (vent->Name() != kVent) continue;
        const auto system = GameObjectUtil::FindChildComponent<ParticleSystem>(vent->FindChild(kNozzle), kParticles);
        if (system) particleSystems.push_back(system);
    }
}
