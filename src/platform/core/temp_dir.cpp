/*
 * Ties a uniquely named temporary folder to an object's lifetime.
 */
#include "platform/core/temp_dir.h"

#include <cerrno>
#include <cstdlib>

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "quiet-recall-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    // By now mkdtemp has replaced the X's with the real name.
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
