/*
 * Characters sit in a vector of places, and a map leads from body id to index. Removal leaves a
 * null gap instead of shifting the others, so the stored indices stay right, and the gaps are
 * reused from the last one back.
 */
#include "characters/registry/character_table.h"

void CharacterTable::Add(int bodyId, const CharacterPtr& character) {
    if (placeOf.contains(bodyId)) return;
    if (vacated.empty()) {
        placeOf[bodyId] = places.size();
        places.push_back(character);
    } else {
        // After places 1 and then 3 are vacated, the next newcomer gets 3 and the one after it
        // gets 1.
        placeOf[bodyId] = vacated.back();
        places[vacated.back()] = character;
        vacated.pop_back();
    }
}

void CharacterTable::Remove(int bodyId) {
    const auto found = placeOf.find(bodyId);
    if (found == placeOf.end()) return;
    places[found->second] = nullptr;
    vacated.push_back(found->second);
    placeOf.erase(found);
}

void CharacterTable::Clear() {
    places.clear();
    vacated.clear();
    placeOf.clear();
}

// An unknown id gives a reference to the null member. A found one refers into the vector, so it
// must not be held across an Add or Clear.
const CharacterPtr& CharacterTable::Find(int bodyId) const {
    const auto found = placeOf.find(bodyId);
    return found == placeOf.end() ? nobody : places[found->second];
}
