#pragma once

#include <filesystem>

/// Writes a small level and its picture into `folder`, laid out for publishing. Throws when the disk refuses.
void WriteSampleLevel(const std::filesystem::path& folder);
