#pragma once

#include <string_view>

/// Children that several parts of the HUD have.
namespace hud_names {

// Each of these two is a text with its shadow.
constexpr std::string_view kTitle = "Title";
constexpr std::string_view kValue = "Value";

constexpr std::string_view kLabel = "Label";
constexpr std::string_view kIcon = "Icon";
constexpr std::string_view kFrame = "Frame";

}  // namespace hud_names
