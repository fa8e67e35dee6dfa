#pragma once

#include <string_view>

/// Children of a vehicle's prefab that several kinds of event look for.
namespace event_names {

constexpr std::string_view kMirror = "Mirror";
constexpr std::string_view kSpawners = "Spawners";
/// The part of an aircraft that is up in the air.
constexpr std::string_view kBody = "Body";

}  // namespace event_names
