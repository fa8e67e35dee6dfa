#pragma once

#include "platform/assets/content_name.h"

namespace scenes {

/// Holds the menus, and the levels that are started from them.
inline const SceneName kMenu{"menu"};
/// One level by itself, without the menus.
inline const SceneName kLevel{"level"};
inline const SceneName kIntro{"intro"};
/// The closing credits, after the last level; they roll on to the level choice.
inline const SceneName kCredits{"credits"};

}  // namespace scenes
