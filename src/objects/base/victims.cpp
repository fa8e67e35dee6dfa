/*
 * Finds characters around a point through the physics query and the character registry, and deals
 * with those that a machine has caught. The searches build on one another: the living are picked
 * out of the full list, and the counting tests that same list by name. No state is kept between
 * calls.
 */
#include "objects/base/victims.h"

#include "audio/audio_manager.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "npc/brain/npc_brain.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace victims {

// A collider for which the registry finds no character is skipped. Nothing merges repeats, so a
// character reached through two colliders is listed twice.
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

// Unlike LivingNear, this accepts an inactive character too, as long as it is not dead.
bool IsOfSort(const CharacterPtr& character, std::string_view namePart) {
    return character && !character->state.IsDead() &&
           character->body.bodyObject->Name().find(namePart) != std::string::npos;
}

int CountOfSort(Vec2 centre, float radius, std::string_view namePart) {
    const auto matches = [namePart](const CharacterPtr& one) { return IsOfSort(one, namePart); };
    return static_cast<int>(std::ranges::count_if(Near(centre, radius), matches));
}

// The marks are set before the registry carries out the kill. The character must not be null.
void Kill(const CharacterPtr& character) {
    character->state.objectVictim = true;
    character->state.SetDiscovered(true);
    character->state.SetHandled(true);
    CharacterRegistry::KillCharacter(character);
}

void RunOver(const CharacterPtr& character) {
    Kill(character);
    character->SpawnKillEffect();
}

void Vanish(const CharacterPtr& character) {
    if (character && character->brain) character->brain->Vanish();
}

void ScrapOrVanish(const CharacterPtr& victim, Scrap scrap) {
    constexpr float kScrapShare = 0.5F;
    // A draw of 0.5 makes the victim vanish, one of 0.49 leaves scrap.
    if (Random::Value() >= kScrapShare) {
        Vanish(victim);
    } else if (scrap == Scrap::Heap) {
        victim->SpawnKillEffect();
    } else {
        victim->SpawnKillEffectAlt();
    }
}

void PlayStrikeSounds(const CharacterPtr& character) {
    // Fetched once, so that both calls play the same cry.
    const SoundDefinition cry = character->GetStrikeSounds();
    AudioManager::Instance().Play(cry);
    AudioManager::Instance().PlayAt(cry, nullptr, character->GetPosition());
}

}  // namespace victims
