#pragma once

#include "characters/character_fwd.h"
#include "foundation/scene_names.h"
#include "platform/core/math.h"

/// For machines and vehicles that kill by contact, without a stimulus.
namespace victims {

/// Everybody whose collider touches the circle, dead or alive, in the order of the physics query.
CharacterList Near(Vec2 centre, float radius, int layerMask = layers::kCharactersMask);
/// Of those, the ones who are alive and active.
CharacterList LivingNear(Vec2 centre, float radius);

/// Kills the character as an accident, which leaves witnesses and Wardens nothing to look into.
void Kill(const CharacterPtr& character);
/// What a roller leaves of somebody it has killed: a heap of scrap or, as often, nothing.
void ScrapOrVanish(const CharacterPtr& victim);
/// The cry of a character who is struck, from where it stands.
void PlayStrikeSounds(const CharacterPtr& character);

}  // namespace victims
