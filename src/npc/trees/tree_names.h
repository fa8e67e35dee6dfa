#pragma once

#include <string_view>

#include "platform/assets/content_name.h"

/// Trees that code knows by name and that have no NpcTreeId.
namespace trees {

inline const TreeName kPlayerTouch{"PlayerTouch"};
/// Its owner keeps putting a tool down, which the player can take.
inline const TreeName kSpecial{"Tinkerer"};
// For spawners with spawn tags.
inline const TreeName kTaggedVisitor{"TaggedVisitor"};
inline const TreeName kTaggedCrowd{"TaggedCrowd"};

}  // namespace trees

/// Tree variables that code reads or writes.
namespace tree_variables {

/// The default NpcList of every task: the tree's own character.
constexpr std::string_view kSelf = "Self";
/// An NpcList: whom the trees Accuse and Assistant go after.
constexpr std::string_view kSuspect = "Suspect";
/// An NpcList: who was carrying the character in the tree WakeUp.
constexpr std::string_view kHolder = "Holder";
/// An int: how often the player has spoken to the character in the tree Interacted.
constexpr std::string_view kUseCount = "UseCount";
/// A text for SayLineTask.
constexpr std::string_view kSpeech = "Speech";

}  // namespace tree_variables
