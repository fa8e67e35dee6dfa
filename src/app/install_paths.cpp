/*
 * Works out where the program's content and the player's files lie, from the executable's own path
 * and the environment.
 */
#include "app/install_paths.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

/// Empty unless the variable holds an absolute path.
fs::path PathFromEnvironment(const char* variable) {
    // A relative path counts as unset, which sends DefaultDataDir on to HOME.
    const char* value = std::getenv(variable);
    return value && *value == '/' ? fs::path(value) : fs::path();
}

}  // namespace

const SpriteName kWindowIcon{"icon/64"};

std::string_view GameVersion() {
    return VERSION;
}

EngineConfig LocateContent() {
    // Two steps up from the executable: `/usr/bin/game` gives `/usr`. Without installed content
    // there, the source tree's content is used.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (const fs::path installed = prefix / INSTALLED_DATA_DIR; fs::exists(installed / "content")) {
        return {.contentDirs = {installed / "content"}, .bakedDir = installed / "baked"};
    }
    return {.contentDirs = {fs::path(SOURCE_DIR) / "content"}, .bakedDir = prefix / "baked"};
}

fs::path DefaultDataDir() {
    fs::path base = PathFromEnvironment("XDG_DATA_HOME");
    if (base.empty()) base = PathFromEnvironment("HOME") / ".local/share";
    return base / "quiet-recall";
}
