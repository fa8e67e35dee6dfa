#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/render/image.h"

/// Throws when the file cannot be written.
void SavePng(const Image& image, const std::filesystem::path& file);

/// Reads the bytes of a PNG or JPEG file. Nothing when they are not a picture.
std::optional<Image> DecodeImage(std::string_view bytes);
