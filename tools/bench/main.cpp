// Measures the game against its budgets, and prints each beside its figure. tools/benchmark builds and runs it.

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "app/install_paths.h"
#include "app/registration/registration.h"
#include "app/start_game.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "drive/bots/bot.h"
#include "drive/driver.h"
#include "foundation/launch_options.h"
#include "platform/core/temp_dir.h"
#include "platform/core/time.h"
#include "platform/render/scene_composer.h"
#include "platform/scene/scene.h"
#include "platform/sdl/bare_copy_loop.h"
#include "session/level_session.h"
#include "session/scenes.h"

namespace {

constexpr int kFramesOfPlay = 6000;
constexpr int kFramesDrawn = 200;
constexpr int kRestarts = 100;
constexpr int kFirstLoads = 3;

/// One launch of the game.
class Launch {
public:
    // By the end of the constructor two idle frames have run and, if a level was given, the wait
    // for it is over. The level is chosen after StartGame and before the first frame. The frame
    // limit is lifted to the largest int first, because Play puts back whatever limit it found.
    explicit Launch(std::optional<int> level, float crowd = 1) : engine(Configure(folder)) {
        RegisterGame({.crowdFactor = crowd});
        StartGame();
        if (level) Driver::ChooseLevel(*level, PlayMode::Inspector);
        driver.frameLimit = std::numeric_limits<int>::max();
        Play(BotKind::idle, 2);
        if (level) AwaitLevel();
    }

    // The limit is a frame number and not a count: at frame 500, a call for 300 frames sets it to
    // 800. The bot is a temporary that lives until driver.Play returns, so nothing may keep a
    // pointer to it.
    void Play(BotKind bot, int frames) {
        const int limit = std::exchange(driver.frameLimit, Time::FrameCount() + frames);
        driver.Play(*Bot::Make(bot));
        driver.frameLimit = limit;
    }
    // Takes no step if the session is already running. An error also ends the wait, so that a
    // failed load cannot hang the bench; returning is therefore no proof that the level runs.
    void AwaitLevel() {
        while (!LevelSession::Instance().running && driver.Errors() == 0) driver.Step();
    }

private:
    // Static, and handed the folder, because it runs in the initializer list before the engine
    // exists. The fixed seed gives every launch the same one.
    static EngineConfig Configure(const TempDir& data) {
        EngineConfig config = LocateContent();
        config.dataDir = data.Path();
        config.seed = 1;
        return config;
    }

    // The order of these members matters: the engine is configured with the folder's path, and
    // destruction runs backwards, so the driver goes first and the folder outlives the engine.
    TempDir folder;
    Engine engine;

public:
    Driver driver;
};

class Scorecard {
public:
    // Every figure is a cost, so lower is better and an exact hit counts as met. One miss leaves
    // allMet false for good.
    void Add(std::string_view what, double figure, double budget, std::string_view unit) {
        allMet &= figure <= budget;
        fmt::print("{:<58}{:>9.3f} {:<3} budget {:>6} {:<3} {}\n", what, figure, unit, budget, unit,
                   figure <= budget ? "met" : "MISSED");
    }

    bool allMet = true;
};

// The first two fields of statm count pages, hence the page size: 25600 resident pages of 4096
// bytes make 100 MB. It covers the whole process, including whatever earlier measurements have
// left behind.
double ResidentMegabytes() {
    std::size_t total = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024 / 1024;
}

void MeasureRestarts(Scorecard& card, int level) {
    constexpr int kWarmUp = 10;
    constexpr int kFramesBetween = 300;
    Launch game(level);
    Timings restarts;
    double settled = 0;
    for (int i = 0; i < kWarmUp + kRestarts; ++i) {
        game.Play(BotKind::idle, kFramesBetween);
        LevelSession::Instance().RestartWithNewSeed();
        game.AwaitLevel();
        restarts.Add(game.driver.LoadMs());
        // Overwritten up to i = 9, so the baseline is taken after ten restarts and the growth
        // covers the hundred that follow. The mean load time takes in all 110.
        if (i < kWarmUp) settled = ResidentMegabytes();
    }
    card.Add(fmt::format("restarting level {}", level), restarts.Mean(), 100, "ms");
    card.Add("memory without a window", ResidentMegabytes(), 120, "MB");
    card.Add("growth over 100 restarts", ResidentMegabytes() - settled, 2, "MB");
}

/// Chooses the level at the title, as a player does, and waits until it has loaded.
void LoadFromTitle(Launch& game, int level) {
    Driver::ChooseLevel(level, PlayMode::Inspector);
    Scene::Load(scenes::kMenu);
    game.AwaitLevel();
}

/// The middle one of a few first loads, each in a fresh game, so that one moment of a busy machine does not decide.
double FirstLoadMs(int level) {
    std::array<double, kFirstLoads> loads{};
    for (double& load : loads) {
        Launch game(std::nullopt);
        LoadFromTitle(game, level);
        load = game.driver.LoadMs();
    }
    // Only the middle element needs to be in place: loads of 90, 240 and 95 ms give 95, where a
    // mean would give about 142.
    std::ranges::nth_element(loads, loads.begin() + kFirstLoads / 2);
    return loads[kFirstLoads / 2];
}

/// Returns the busiest level.
int MeasureLevels(Scorecard& card) {
    int busiest = 0;
    Timings heaviest;
    int slowest = 0;
    double slowestLoad = 0;
    for (int level = 0; level <= level_ids::kLast; ++level) {
        if (const double load = FirstLoadMs(level); load > slowestLoad) {
            slowestLoad = load;
            slowest = level;
        }
        Launch game(std::nullopt);
        LoadFromTitle(game, level);
        game.Play(BotKind::careful, kFramesOfPlay);
        // A tie keeps the earlier level. The p99 reported below belongs to the level with the
        // highest mean, which need not be the one with the highest p99.
        if (game.driver.PlaySteps().Mean() <= heaviest.Mean()) continue;
        heaviest = game.driver.PlaySteps();
        busiest = level;
    }
    card.Add(fmt::format("first load of a level, the slowest ({}), median of {}", slowest, kFirstLoads), slowestLoad,
             100, "ms");
    card.Add(fmt::format("stepping the busiest level ({}), mean", busiest), heaviest.Mean(), 0.15, "ms");
    card.Add("  p99", heaviest.Percentile(99), 1, "ms");
    return busiest;
}

Timings StepsOfCrowd(int level, float factor, bool packed) {
    Launch game(level, factor);
    if (packed) {
        // Everybody starts in one spot, and has to leave by the same ways.
        const Vec3 spot = CharacterRegistry::GetPlayer()->GetPosition();
        for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
            character->SetPosition(spot.x, spot.y, spot.z);
        }
    }
    // The packed run is a tenth as long, 600 frames, so the opening crush weighs more in its
    // percentile than it would among 6000.
    game.Play(BotKind::idle, packed ? kFramesOfPlay / 10 : kFramesOfPlay);
    return game.driver.PlaySteps();
}

void MeasureCrowds(Scorecard& card, int level) {
    const Timings tenfold = StepsOfCrowd(level, 10, false);
    // A ratio of means: 1.2 ms against 0.1 ms is 12x, within the budget. The tenfold run is kept
    // for the p99 below, and the other two are launches of their own.
    card.Add("ten times the crowd, cost", tenfold.Mean() / StepsOfCrowd(level, 1, false).Mean(), 15, "x");
    card.Add("  p99", tenfold.Percentile(99), 8, "ms");
    card.Add("  p99 when packed together", StepsOfCrowd(level, 10, true).Percentile(99), 8, "ms");
}

void MeasureDrawing(Scorecard& card, int level) {
    Launch game(level);
    game.Play(BotKind::idle, kFramesDrawn);
    // The first frames are played before this is switched on, so the level is already under way
    // when drawing is timed. The bare loop gets the same number of frames.
    game.driver.drawEveryFrame = true;
    game.Play(BotKind::idle, kFramesDrawn);
    const double drawn = game.driver.PlayDraws().Mean();
    const double bare = TimeBareCopyLoop(SceneComposer().Compose(), Display::kDefaultSize, kFramesDrawn);
    card.Add(fmt::format("drawing ({:.2f} ms) against a bare SDL loop ({:.2f} ms)", drawn, bare), drawn / bare, 1.5,
             "x");
}

}  // namespace

int main() {
    Scorecard card;
    // This launch is a temporary, gone by the end of the statement, before the next one starts.
    card.Add("start to title", Launch(std::nullopt).driver.LoadMs(), 300, "ms");
    // Has to come first, since the other measurements run on the level it returns.
    const int busiest = MeasureLevels(card);
    MeasureRestarts(card, busiest);
    MeasureCrowds(card, busiest);
    MeasureDrawing(card, busiest);
    return card.allMet ? 0 : 1;
}
