/*
 * Adds two character component types to the registry that RegisterGame hands round.
 */
#include "app/registration/registration.h"
#include "characters/appearance/character_skin.h"
#include "characters/npc_path_walker.h"
#include "platform/scene/component_registry.h"

void RegisterCharacters(ComponentRegistry& components) {
    components.Add<CharacterSkin, NpcPathWalker>();
}
