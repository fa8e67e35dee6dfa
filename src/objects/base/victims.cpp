#include "objects/base/victims.h"

#include "audio/audio_manager.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "npc/brain/npc_brain.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace victims {

CharacterList Near(Vec2 centre, float radius, int layerMask) {
    CharacterList found;
    for (const Ref<Collider>& collider : Physics::OverlapCircle(centre, radius, layerMask)) {
        if (const CharacterPtr& character = CharacterRegistry::FindByObject(collider->Object())) {
            found.push_back(character);
        }
    }
    return found;
}

CharacterList LivingNear(Vec2 centre, float radius) {
    CharacterList found = Near(centre, radius);
    std::erase_if(found, [](const CharacterPtr& one) { return one->state.IsDead() || !one->state.IsActive(); });
    return found;
}

void Kill(const CharacterPtr& character) {
    character->state.objectVictim = true;
    character->state.SetDiscovered(true);
    character->state.SetHandled(true);
    CharacterRegistry::KillCharacter(character);
}

void ScrapOrVanish(const CharacterPtr& victim) {
    constexpr float kScrapShare = 0.5F;
    if (Random::Value() < kScrapShare) {
        victim->SpawnKillEffect();
    } else {
        victim->brain->Vanish();
    }
}

void PlayStrikeSounds(const CharacterPtr& character) {
    const SoundDefinition cry = character->GetStrikeSounds();
    AudioManager::Instance().Play(cry);
    AudioManager::Instance().PlayAt(cry, nullptr, character->GetPosition());
}

}  // namespace victims
