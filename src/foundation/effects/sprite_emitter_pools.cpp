// A SpriteEmitter's stocks of inactive prefab copies.

#include "foundation/effects/sprite_emitter.h"
#include "foundation/game_object_util.h"
#include "platform/core/log.h"

namespace {

constexpr int kDefaultPoolSize = 5;

}  // namespace

// Only an emitter without a parent emitter does this. It stocks copies for the emitters under root
// in its own pools and under its own object, using each one's settings.
void SpriteEmitter::PrewarmPools(const GameObject& root) {
    if (parentEmitter) return;
    Log::Info("Prewarming the particle pools of {}", root.Name());
    // Without this, a repeated call would add to the old stocks.
    DestroyAllPools();
    // The root's own emitter comes up twice, and so gets a double stock.
    std::vector<Ref<SpriteEmitter>> emitters = root.GetComponentsInChildren<SpriteEmitter>();
    emitters.insert(emitters.begin(), root.GetComponent<SpriteEmitter>());
    for (const Ref<SpriteEmitter>& emitter : emitters) {
        if (emitter && emitter->settings.usePool) FillPools(emitter->settings, emitter->config);
    }
}

void SpriteEmitter::FillPools(EmitterSettings& from, const ParticleConfig& particles) {
    // The default is written back into the caller's settings.
    if (from.poolSize <= 0) from.poolSize = kDefaultPoolSize;
    // The second bound covers an empty prefab list, which Validate allows beside a prefabCount of
    // 1.
    for (int i = 0; i < particles.prefabCount && i < std::ssize(particles.prefabs); ++i) {
        const PrefabName& prefab = particles.prefabs[i];
        Log::Info("Filling the particle pool of {}", std::string_view(prefab));
        for (int i = 0; i < from.poolSize; ++i) CreatePooled(prefab);
    }
}

Ref<GameObject> SpriteEmitter::CreatePooled(const std::string& prefab) {
    Ref<GameObject> copy = GameObject::Instantiate(*GameObjectUtil::LoadPrefab(prefab));
    copy->SetParent(Object());
    // GetPooled takes an active copy for one in use, so a new copy must be inactive to be
    // available.
    Deactivate(*copy);
    pools[prefab].push_back(copy);
    return copy;
}

Ref<GameObject> SpriteEmitter::GetPooled(const std::string& prefab) {
    if (!pools.contains(prefab)) {
        FillPools(settings, config);
        return nullptr;
    }
    // References to destroyed copies go first, because the loop below uses each one unchecked.
    std::erase(pools[prefab], nullptr);
    for (Ref<GameObject> copy : pools[prefab]) {
        if (copy->ActiveSelf()) continue;
        copy->SetActive(true);
        return copy;
    }
    // With every copy in use the answer is null, unless poolGrows is set; the pool then gains one
    // copy for each such request.
    return settings.poolGrows ? CreatePooled(prefab) : nullptr;
}

void SpriteEmitter::DestroyPool(const std::string& prefab) {
    if (!pools.contains(prefab)) return;
    for (const Ref<GameObject>& copy : std::exchange(pools[prefab], {})) {
        if (copy) copy->DestroyImmediate();
    }
}

void SpriteEmitter::DestroyAllPools() {
    // DestroyPool empties a list but leaves its key in the map, which keeps this loop valid. The
    // keys go in clear().
    for (const auto& pool : pools) DestroyPool(pool.first);
    pools.clear();
}

void SpriteEmitter::Deactivate(GameObject& pooled) {
    pooled.SetActive(false);
}
