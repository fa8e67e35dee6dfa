#pragma once

#include <unordered_map>

#include "characters/character_fwd.h"

/// Characters by body id. They are walked in the order they were added, except that a newcomer takes
/// the most recently vacated place.
class CharacterTable {
public:
    /// The first character added under an id stays.
    void Add(int bodyId, const CharacterPtr& character);
    void Remove(int bodyId);
    void Clear();

    const CharacterPtr& Find(int bodyId) const;
    int Count() const { return static_cast<int>(placeOf.size()); }
    /// Vacant places are null.
    const CharacterList& Places() const { return places; }

private:
    CharacterList places;
    std::vector<std::size_t> vacated;
    std::unordered_map<int, std::size_t> placeOf;
    CharacterPtr nobody;
};
