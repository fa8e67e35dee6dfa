/*
 * Runs the program from arguments to exit code. Play reads the options, builds the engine, its
 * window and its sound output, registers the game and runs the window's loop. Failures leave Play
 * as exceptions, and main turns them into one line on stderr.
 */
#include <fmt/core.h>

#include <chrono>

#include "app/command_line.h"
#include "app/install_paths.h"
#include "app/registration/registration.h"
#include "app/start_game.h"
#include "platform/audio/audio.h"
#include "platform/sdl/audio_device.h"
#include "platform/sdl/window.h"

namespace {

constexpr std::string_view kUsage = R"(Quiet Recall: a stealth game about a product recall.

usage: quiet-recall [options]
  --edition desktop|touch  how it is played (default: desktop)
  --data-dir DIR           where the profile and settings are kept (default: $XDG_DATA_HOME/quiet-recall)
  --developer              hotkeys, overlays, traces and the debug panel
  --help, --version
)";

std::int64_t SystemTimeMs() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void Play(CommandLine arguments) {
    LaunchOptions options;
    std::string dataDir = DefaultDataDir();
    while (arguments.Next()) {
        // Returns before an engine or window exists. Options are handled in order, so a wrong one
        // before `--help` throws first.
        if (arguments.Is("--help")) return fmt::print("{}", kUsage);
        if (arguments.Is("--version")) return fmt::print("Quiet Recall {}\n", GameVersion());
        if (!arguments.ReadLaunchOption(options, dataDir)) arguments.RejectOption();
    }

    EngineConfig config = LocateContent();
    config.dataDir = dataDir;
    config.seed = SystemTimeMs();
    config.wallClockMs = &SystemTimeMs;
    // The engine comes before the window that takes it, and as a local it is destroyed after the
    // window and the speakers.
    Engine engine(std::move(config));
    Window window(engine, "Quiet Recall", SpriteSheets::GetInstance().FindSprite(kWindowIcon));
    const AudioDevice speakers(Audio::GetMixer());
    // Must come before StartGame, which reads the launch options and services set up here.
    RegisterGame(options);
    StartGame();
    window.Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Play({argc, argv});
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quiet-recall: {}\n", failure.what());
        // Wrong usage exits with 2, other failures with 1.
        return dynamic_cast<const UsageError*>(&failure) ? UsageError::kExitCode : 1;
    } catch (...) {
        fmt::print(stderr, "quiet-recall: stopped by a failure of unknown kind\n");
        return 1;
    }
}
