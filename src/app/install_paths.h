#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/engine.h"

std::string_view GameVersion();

/// Points an engine at the content that belongs to this program, installed or in its build folder.
EngineConfig LocateContent();

/// The player's folder by the XDG base directories.
std::filesystem::path DefaultDataDir();
