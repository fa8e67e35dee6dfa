#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>

#include "drive/report.h"
#include "platform/core/log.h"
#include "platform/core/ref.h"
#include "session/play_mode.h"

class Bot;
class OffscreenRenderer;

/// Where a chosen level is played: in the menu scene, as the campaign is, or in the scene that holds one level.
enum class LevelHost { Menu, LevelScene };

/// Steps the running engine without a window, and times it.
class Driver : public Tracked {
public:
    static constexpr int kDefaultFrameLimit = 72000;

    Driver();
    ~Driver();

    // Between RegisterGame and the first frame, these change where the game starts.
    /// The level scene is entered from the menus once they are up, as a community level is; that takes a few frames.
    static void ChooseLevel(int id, PlayMode mode, LevelHost host = LevelHost::Menu);
    static void ChooseIntro(int index);
    static void ChooseLanguage(int index);

    /// False, without stepping, once the frames are used up or the game has quit.
    bool Step();
    /// Lets the bot play until the level ends; false if stepping stops first.
    bool Play(Bot& bot);
    void SaveScreenshot(const std::filesystem::path& file);

    int Errors() const { return errors; }
    /// Of the latest start-up, scene change or level start.
    double LoadMs() const { return loadMs; }
    const Timings& PlaySteps() const { return playSteps; }
    const Timings& PlayDraws() const { return playDraws; }
    std::string ReportJson() const;

    int frameLimit = kDefaultFrameLimit;
    bool drawEveryFrame = false;

private:
    using Clock = std::chrono::steady_clock;

    static double MsSince(Clock::time_point start);
    void Record(double ms, bool wasRunning);
    OffscreenRenderer& Renderer();

    Clock::time_point launched = Clock::now();
    std::atomic<int> errors = 0;
    LogListener listener;
    std::unique_ptr<OffscreenRenderer> renderer;

    int sceneLoadFrame = 0;
    double loadMs = 0;
    Timings playSteps;
    Timings otherSteps;
    Timings playDraws;
    Timings otherDraws;
};
