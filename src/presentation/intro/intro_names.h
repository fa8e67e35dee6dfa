#pragma once

#include <string_view>

/// Objects of the intro scene and of every intro's prefab.
namespace intro_names {

// Children of the UI camera.
constexpr std::string_view kSubtitles = "Subtitles";
constexpr std::string_view kCoverRoot = "CoverRoot";

// Children of an intro's root.
constexpr std::string_view kDialogue = "Dialogue";
constexpr std::string_view kObjects = "Objects";
constexpr std::string_view kEmitters = "Emitters";
constexpr std::string_view kCameraPoints = "CameraPoints";

}  // namespace intro_names
