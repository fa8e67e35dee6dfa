#pragma once

#include <string_view>

/// The children of an object prefab that the base knows, all of them optional.
namespace object_names {

constexpr std::string_view kPrefabFolder = "objects/";
constexpr std::string_view kActionIconFolder = "action_icons/";

constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kFocus = "Focus";
constexpr std::string_view kActive = "Active";
constexpr std::string_view kUsed = "Used";
constexpr std::string_view kIdleVariation = "IdleVariation";
constexpr std::string_view kEffectPoint = "EffectPoint";
constexpr std::string_view kEmitPoint = "EmitPoint";
constexpr std::string_view kMarker = "Marker";
constexpr std::string_view kHudAnchor = "HudAnchor";
constexpr std::string_view kOffVisual = "Off";  // Under the HUD anchor.
/// A passage's two ends. Whoever goes through comes out at the one farther away.
constexpr std::string_view kExitA = "ExitA";
constexpr std::string_view kExitB = "ExitB";

// These two change sides when the object is mirrored, but their pictures are not flipped.
constexpr std::string_view kTrail = "Trail";

/// An animation that some kinds show in addition to their looks.
constexpr std::string_view kSequence = "Sequence";

constexpr std::string_view kUseMessage = "Use";

/// The prefab of a puddle of solvent, which the cleanup tanker washes away.
constexpr std::string_view kSpiltSolvent = "spilt_solvent";
/// The pickup that a tinkerer puts down, and misses once the player has it.
constexpr std::string_view kTinkerersTool = "pickups/Tool";

}  // namespace object_names
