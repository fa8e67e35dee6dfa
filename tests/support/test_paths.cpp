/*
 * Turns the macros SOURCE_DIR and BUILD_DIR, needed at compile time, into paths.
 */
#include "support/test_paths.h"

std::filesystem::path SourceDir() {
    return SOURCE_DIR;
}
std::filesystem::path BuildDir() {
    return BUILD_DIR;
}
