/*
 * Handles changes to a character's state that reach beyond a single flag, such as marking it as a
 * target or dropping its ties to others.
 */
#include "characters/character_state.h"

#include <algorithm>

#include "characters/character.h"
#include "input/touch/target_markers.h"
#include "session/level_session.h"

bool CharacterState::IsLevelUnfinished() {
    return !LevelSession::Instance().completed;
}

void CharacterState::SetAlerted(bool value) {
    if (alerted == value) return;
    Change(alerted, value);
    // Runs only when the flag turns on. The owner must already be held by a shared_ptr, or
    // shared_from_this throws.
    if (value) TargetMarkers::SetTarget(owner.shared_from_this());
}

bool CharacterState::IgnoresStimulus(StimulusType type) const {
    return std::find(ignoredStimuli.begin(), ignoredStimuli.end(), type) != ignoredStimuli.end();
}

void CharacterState::ForgetOthers() {
    SetLinkedCharacter(nullptr);
    SetHolder(nullptr);
    seenBodies.clear();
    sightedCharacter = nullptr;
}
