#pragma once

#include <vector>

#include "platform/core/ref.h"

class GameObject;
class ParticleSystem;

/// A pair of valves in a level that its script can open: an object "ParticleRig" whose children "Left" and "Right"
/// each have a sprite and a child "Particles".
class ParticleRig {
public:
    /// Shows the picture "open", or else "open_left" and "open_right", and plays the particles.
    static void Show();
    static void Stop();

private:
    std::vector<Ref<ParticleSystem>> systems;
};

/// Vents in a level that its script can shut: each "Vent/Nozzle/Particles" under the object "ParticleSet". They are
/// looked up once, and again only once the level that held them is gone.
class ParticleSet {
public:
    static void StopAll();

private:
    void Collect();

    Ref<GameObject> root;
    std::vector<Ref<ParticleSystem>> particleSystems;
};
