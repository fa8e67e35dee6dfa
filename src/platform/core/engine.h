#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/service.h"

struct EngineConfig {
    /// Searched in order for each content file.
    std::vector<std::filesystem::path> contentDirs;
    /// Atlases and audio made by the build.
    std::filesystem::path bakedDir;
    /// The player's files.
    std::filesystem::path dataDir;
    std::int64_t seed = 0;
    /// Without one, wall time is simulated from the seed and the frame count.
    std::function<std::int64_t()> wallClockMs;
};

/// The engine's own work within a frame, in order. Components get Start and FixedUpdate after Input, Update after
/// Services, and LateUpdate after Animation; destruction and scene loads follow EndOfFrame.
enum class Phase { Input, Pointer, Services, Tweens, Animation, Audio, EndOfFrame, Count };

/// Owns every service and the scene, and steps them. One runs at a time; a fresh engine is a fresh world.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    const EngineConfig& Config() const { return config; }

    /// Advances the world by one frame. Never draws.
    void Step();
    /// Calls `work` in that phase of every frame, for as long as its owner exists.
    void EveryFrame(Phase phase, Callback work);

    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// The window gained or lost the keyboard focus.
    void SetFocused(bool focused);

    /// Raised at shutdown, once the scene is gone and while every service is still there.
    Event<> quitting;

private:
    void Run(Phase phase);

    EngineConfig config;
    std::array<std::vector<Callback>, static_cast<std::size_t>(Phase::Count)> phases;
    bool quitRequested = false;
    ServiceTable services;
};
