#pragma once

#include <memory>
#include <vector>

class Character;

/// Characters are shared: lists, closures and effects may hold one long after it has left the level.
using CharacterPtr = std::shared_ptr<Character>;
using CharacterList = std::vector<CharacterPtr>;
