#pragma once

#include <filesystem>
#include <string_view>

#include "platform/assets/content_name.h"
#include "platform/core/engine.h"

std::string_view GameVersion();

/// The picture that the desktop shows on the game's window: one of the icons that the install puts in its theme.
extern const SpriteName kWindowIcon;

/// Points an engine at the content that belongs to this program, installed or in its build folder.
EngineConfig LocateContent();

/// The player's folder by the XDG base directories.
std::filesystem::path DefaultDataDir();
