/*
 * Reads the command line into a Run, plays the game through without a window and prints a JSON
 * report. ReadOptions checks the options and parses the script before Drive builds the engine.
 * Drive sets the starting point, then hands the driver to the script, to a bot, or to one after
 * the other, and finally writes the picture, the sound and the report. main turns the result, or
 * an exception, into the exit status.
 */
#include <fmt/core.h>

#include <limits>

#include "app/command_line.h"
#include "app/install_paths.h"
#include "app/registration/registration.h"
#include "app/start_game.h"
#include "drive/bots/bot.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "platform/audio/audio.h"
#include "platform/core/temp_dir.h"
#include "platform/scene/scene.h"
#include "platform/services/files.h"
#include "session/scenes.h"

namespace {

constexpr std::string_view kUsage =
    R"(Runs Quiet Recall without a window, at full speed. The last line printed is a JSON report.

usage: recall-drive [options]
  --edition desktop|touch, --developer   as for the game
  --data-dir DIR       default: a fresh temporary folder
  --seed N             default: 1
  --level ID [--mode 0..4] | --intro N   default: the title
  --scene menu|level   where --level plays: in the menus (default), or in the scene that holds one level by itself,
                       entered from the running menus as a community level is
  --language 0..9
  --bot idle|careful|reckless|monkey     plays until the level ends (the monkey goes on); after the script, if any
  --script FILE        wait N | key NAME [FRAMES] | pad NAME [FRAMES] | click X Y | touch ID down|move|up X Y [FRAMES]
                       focus lost|gained | bot NAME | until FIELD VALUE | expect FIELD VALUE | shot FILE
  --frames N           stop after this many at the latest (default: 72000)
  --crowd FACTOR       multiplies the crowd
  --draw               draw every frame, off screen
  --shot FILE.png      save the last frame
  --sound FILE.wav     save all that was heard, as the player's loudspeaker would have had it
  --verbose            print the whole log

Exit status: 0; 1 after any error or failed expectation; 2 for bad usage.
)";

constexpr int kLastLevel = 20;
constexpr int kLastLanguage = 9;
// Used where an option has no upper limit of its own; --seed also uses it negated, which leaves
// out the lowest int.
constexpr int kMost = std::numeric_limits<int>::max();

// The optional members tell "not given" from a given default, which the checks in ReadOptions and
// the choices in Drive depend on. An empty shot or sound means that nothing is saved, an empty
// dataDir that the temporary folder is used.
struct Run {
    LaunchOptions launch;
    std::string dataDir;
    int seed = 1;
    std::optional<int> level;
    std::optional<PlayMode> mode;
    std::optional<LevelHost> host;
    std::optional<int> intro;
    std::optional<int> language;
    std::optional<BotKind> bot;
    std::optional<Script> script;
    int frames = Driver::kDefaultFrameLimit;
    bool draw = false;
    std::string shot;
    std::string sound;
    bool help = false;
};

Run ReadOptions(CommandLine arguments) {
    Run run;
    while (arguments.Next()) {
        if (arguments.Is("--seed")) {
            run.seed = arguments.Int(-kMost, kMost);
        } else if (arguments.Is("--level")) {
            run.level = arguments.Int(0, kLastLevel);
        } else if (arguments.Is("--mode")) {
            run.mode = static_cast<PlayMode>(arguments.Int(ToInt(PlayMode::Inspector), ToInt(PlayMode::Wrecker)));
        } else if (arguments.Is("--scene")) {
            const std::string scene = arguments.Text();
            if (scene != "menu" && scene != "level") throw UsageError("--scene is menu or level");
            run.host = scene == "level" ? LevelHost::LevelScene : LevelHost::Menu;
        } else if (arguments.Is("--intro")) {
            run.intro = arguments.Int(0, kMost);
        } else if (arguments.Is("--language")) {
            run.language = arguments.Int(0, kLastLanguage);
        } else if (arguments.Is("--bot")) {
            run.bot = EnumFromName<BotKind>(arguments.Text());
            if (!run.bot) throw UsageError("--bot is idle, careful, reckless or monkey");
        } else if (arguments.Is("--script")) {
            // Parsed here, so a bad line ends the run as a usage error before there is an engine.
            run.script = Script::FromFile(arguments.Text());
        } else if (arguments.Is("--frames")) {
            run.frames = arguments.Int(1, kMost);
        } else if (arguments.Is("--crowd")) {
            run.launch.crowdFactor = arguments.Float(0, 100);
        } else if (arguments.Is("--draw")) {
            run.draw = true;
        } else if (arguments.Is("--shot")) {
            run.shot = arguments.Text();
        } else if (arguments.Is("--sound")) {
            run.sound = arguments.Text();
        } else if (arguments.Is("--verbose")) {
            Log::PrintFrom(LogLevel::Info);
        } else if (arguments.Is("--help")) {
            run.help = true;
        } else if (!arguments.ReadLaunchOption(run.launch, run.dataDir)) {
            // Reached when neither this chain nor the launch options shared with the game know the
            // argument.
            arguments.RejectOption();
        }
    }
    // Checked after the loop so that the order of the options does not matter: --mode 2 --level 5
    // is as good as the reverse.
    if (run.level && run.intro) throw UsageError("--level and --intro do not go together");
    if (run.mode && !run.level) throw UsageError("--mode needs --level");
    if (run.host && !run.level) throw UsageError("--scene needs --level");
    return run;
}

/// Keeps the mix from the moment it is made until it is written out.
class SoundTap final : public AudioSink {
public:
    // The mixer is handed this very object, so it has to stay in place until the destructor takes
    // it out again. Drive builds it inside its optional with emplace, without a move.
    SoundTap() { Audio::GetMixer().AddSink(*this); }
    ~SoundTap() override { Audio::GetMixer().RemoveSink(*this); }

    void Write(std::span<const float> samples) override {
        // Rounds to 16 bits: 1.0 becomes 32767, and 0.5 gives 16383.5, which lround takes to
        // 16384.
        for (const float sample : samples) heard.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
    }
    void Save(const std::filesystem::path& file) {
        // Gives the collected samples away, so Save is to be called once, at the end.
        DiskFileLayer().Write(file, AudioClip::FromSamples(Mixer::kChannels, std::move(heard)).ToWav());
    }

private:
    std::vector<std::int16_t> heard;
};

/// Plays the intro, and on until the next screen has come up.
void WatchIntro(Driver& driver, Bot& bot) {
    constexpr int kFramesToArrive = 2;
    // Counts the frames that end outside the intro, since the increment is skipped while the scene
    // is still kIntro. The first such frame makes 1 and the loop goes on; the second makes 2 and
    // ends it.
    int framesSince = 0;
    do {
        bot.Act();
    } while (driver.Step() && (Scene::CurrentName() == scenes::kIntro || ++framesSince < kFramesToArrive));
}

bool Drive(const Run& run) {
    // Declared first and so destroyed last: the folder has to outlive the engine that is given it
    // as its data folder.
    const TempDir scratch;
    EngineConfig config = LocateContent();
    config.dataDir = run.dataDir.empty() ? scratch.Path() : std::filesystem::path(run.dataDir);
    config.seed = run.seed;
    const Engine engine(std::move(config));
    Driver driver;
    driver.frameLimit = run.frames;
    driver.drawEveryFrame = run.draw;
    // Declared after the engine, so the tap leaves the mixer before the engine is torn down. It is
    // filled before RegisterGame, so that sound from the very start is kept.
    std::optional<SoundTap> tap;
    if (!run.sound.empty()) tap.emplace();

    RegisterGame(run.launch);
    StartGame();
    if (run.language) Driver::ChooseLanguage(*run.language);
    if (run.level) {
        Driver::ChooseLevel(*run.level, run.mode.value_or(PlayMode::Inspector), run.host.value_or(LevelHost::Menu));
    }
    if (run.intro) Driver::ChooseIntro(*run.intro);

    const std::string failure = run.script ? run.script->Run(driver) : "";
    if (!failure.empty()) {
        fmt::print(stderr, "failed: {}\n", failure);
    } else if (run.bot || !run.script) {
        // With neither script nor bot given, the idle bot plays; a script alone ends the run after
        // its last line.
        const std::unique_ptr<Bot> bot = Bot::Make(run.bot.value_or(BotKind::idle));
        // The monkey is tested for first, so it keeps to Play even when an intro was chosen. Play
        // returns true at the end of a level, and the loop goes on until stepping stops.
        if (run.bot == BotKind::monkey) {
            while (driver.Play(*bot)) {
            }
        } else if (run.intro) {
            WatchIntro(driver, *bot);
        } else {
            driver.Play(*bot);
        }
    }
    // Done after a failed script too, so the picture, the sound and the report show the game as
    // the failure left it.
    if (!run.shot.empty()) driver.SaveScreenshot(run.shot);
    if (tap) tap->Save(run.sound);
    fmt::print("{}\n", driver.ReportJson());
    return failure.empty() && driver.Errors() == 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Run run = ReadOptions({argc, argv});
        // Help is answered after the whole line has been read, so a bad option beside it is still
        // a usage error.
        if (!run.help) return Drive(run) ? 0 : 1;
        fmt::print("{}", kUsage);
        return 0;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "recall-drive: {}\n", failure.what());
        // The cast gives null for an exception that is not a UsageError, which tells bad usage
        // from a failure while running.
        return dynamic_cast<const UsageError*>(&failure) ? UsageError::kExitCode : 1;
    } catch (...) {
        fmt::print(stderr, "recall-drive: stopped by a failure of unknown kind\n");
        return 1;
    }
}
