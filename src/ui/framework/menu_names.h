#pragma once

#include <string_view>

#include "platform/assets/content_name.h"

/// Children that the base prefabs in content/prefabs/ui.yaml give every page, item and option list.
namespace menu_names {

constexpr std::string_view kList = "List";
constexpr std::string_view kItems = "Items";
constexpr std::string_view kItemPrefix = "Item";
constexpr std::string_view kTitle = "Title";
constexpr std::string_view kCaption = "Caption";
constexpr std::string_view kValue = "Value";
constexpr std::string_view kPanel = "Panel";
constexpr std::string_view kIcon = "Icon";
constexpr std::string_view kLooks = "Looks";
constexpr std::string_view kNormalLook = "Normal";
constexpr std::string_view kHighlightLook = "Highlight";
constexpr std::string_view kLockedLook = "Locked";
constexpr std::string_view kMarker = "Marker";
/// The row of a legend of hints that names confirm.
constexpr std::string_view kConfirmHint = "Confirm";

}  // namespace menu_names

/// Captions that several screens share.
namespace menu_texts {

inline const TextKey kBack{"menu.back"};
inline const TextKey kCancel{"menu.cancel"};
inline const TextKey kContinue{"menu.continue"};
inline const TextKey kNewGame{"menu.new_game"};
inline const TextKey kOptions{"menu.options"};
inline const TextKey kQuit{"menu.quit"};
inline const TextKey kTime{"menu.time"};
inline const TextKey kControls{"options.controls"};
inline const TextKey kLanguage{"options.language"};
inline const TextKey kMusicVolume{"options.music"};
inline const TextKey kEffectsVolume{"options.effects"};
inline const TextKey kThirdVolume{"options.cutscenes"};

}  // namespace menu_texts
