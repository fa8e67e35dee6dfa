#pragma once

#include <string_view>

/// Objects of the intro scene and of every intro's prefab.
namespace intro_names {

// Children of the UI camera.
constexpr std::string_view kSubtitles = "Subtitles";
constexpr std::string_view kCoverRoot = "CoverRoot";

// Children of an intro's root. The first holds the groups as well as the two panels.
constexpr std::string_view kDialogue = "Dialogue";
constexpr std::string_view kObjects = "Objects";
constexpr std::string_view kEmitters = "Emitters";
constexpr std::string_view kCameraPoints = "CameraPoints";
constexpr std::string_view kTweenPoints = "TweenPoints";

constexpr std::string_view kBackPanel = "BackPanel";
constexpr std::string_view kLinePanel = "LinePanel";
/// The camera point that an intro starts at.
constexpr std::string_view kDefaultPoint = "Start";
/// The picture with nothing on it, in the panels' sheet and in the cover's.
constexpr std::string_view kDefaultFrame = "plain";

}  // namespace intro_names
