#pragma once

#include "characters/character_fwd.h"
#include "characters/character_role.h"

/// Turns a freshly attached character into what its role says: brain, flags, status effects and, for the player,
/// the profile of the run's play mode.
class NpcRoleSetup {
public:
    static void Apply(const CharacterPtr& character, CharacterRole role);
    static void ApplyModeProfile(const CharacterPtr& character);
};
