/*
 * Lets the session's alert source carry on with its behaviour tree, and on request forgets it as
 * well.
 */
#include "characters/registry/suspect.h"

#include "characters/character.h"
#include "characters/character_conditions.h"
#include "npc/brain/npc_brain.h"
#include "session/level_session.h"

void ReleaseSuspect() {
    const CharacterPtr suspect = LevelSession::Instance().alertSource;
    if (!CharacterConditions::Check(suspect, ConditionCode::ConsciousNpc) || !suspect->brain) return;
    // A tree that is already playing is left alone.
    if (!suspect->brain->behavior->IsPlaying()) suspect->brain->ResumeCurrentTree();
}

void DropSuspect() {
    // This must come before the exchange, because it reads the alert source that the exchange sets
    // to null.
    ReleaseSuspect();
    if (const CharacterPtr suspect = std::exchange(LevelSession::Instance().alertSource, nullptr)) {
        suspect->state.SetReporting(false);
    }
}
