#pragma once

#include <string_view>

#include "characters/character_fwd.h"
#include "foundation/scene_names.h"
#include "platform/core/math.h"

/// For machines and vehicles that kill by contact, without a stimulus.
namespace victims {

/// Everybody whose collider touches the circle, dead or alive, in the order of the physics query.
CharacterList Near(Vec2 centre, float radius, int layerMask = layers::kCharactersMask);
/// Of those, the ones who are alive and active.
CharacterList LivingNear(Vec2 centre, float radius);
/// Whether that is somebody alive with the text in its body's name.
bool IsOfSort(const CharacterPtr& character, std::string_view namePart);
int CountOfSort(Vec2 centre, float radius, std::string_view namePart);

/// Kills the character as an accident, which leaves witnesses and Wardens nothing to look into.
void Kill(const CharacterPtr& character);
/// Kills it, and leaves a heap of scrap in place of its wreck.
void RunOver(const CharacterPtr& character);
/// Nothing for nobody, or for one who has already left the level.
void Vanish(const CharacterPtr& character);

enum class Scrap { Heap, Flattened };
/// What a roller leaves of somebody it has killed: scrap or, as often, nothing.
void ScrapOrVanish(const CharacterPtr& victim, Scrap scrap = Scrap::Heap);

/// The cry of a character who is struck, from where it stands.
void PlayStrikeSounds(const CharacterPtr& character);

}  // namespace victims
