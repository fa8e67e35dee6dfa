#pragma once

#include <string_view>

/// The keys under which the game reports progress to the ObjectiveManager. Trees may add their own.
namespace objective_keys {

constexpr std::string_view kBodyDisposed = "body_disposed";  // ObjectiveBodyDisposer
constexpr std::string_view kStrike = "strike";
constexpr std::string_view kChargeDetonated = "charge_detonated";  // TimedCharge
constexpr std::string_view kFlaggedTargetKilled = "flagged_target_killed";
constexpr std::string_view kCloudReleased = "cloud_released";  // DelayedLethalCloud
constexpr std::string_view kHidden = "hidden";                 // ObjectiveSwitch
constexpr std::string_view kVote = "vote";

}  // namespace objective_keys
