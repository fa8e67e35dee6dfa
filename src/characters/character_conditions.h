#pragma once

#include "characters/character_fwd.h"
#include "characters/condition_code.h"

/// Answers the numbered questions that tasks, queries and stimuli ask about a character.
class CharacterConditions {
public:
    /// False for no character and for a code without a meaning.
    static bool Check(const CharacterPtr& character, ConditionCode code) {
        return character && Check(*character, code);
    }
    static bool Check(const Character& character, ConditionCode code);

    static bool AnyMatches(const CharacterList& characters, ConditionCode code);
    /// The first match in list order.
    static CharacterPtr PickFromList(const CharacterList& characters, ConditionCode code);
    static CharacterList FilterByCondition(const CharacterList& characters, ConditionCode code);
};
