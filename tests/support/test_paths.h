/*
 * Gives tests the source and build directories as paths by value.
 */
#pragma once

#include <filesystem>

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();
