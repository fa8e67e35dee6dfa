#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/temp_dir.h"
#include "platform/scene/game_object.h"

/// A case's name in a table of cases, from the words that tell what it is: "a lit row" is "ALitRow".
std::string CaseName(std::string_view words);

/// A fresh engine with an empty scene and a temporary data folder. It finds content in tests/content, then in
/// content. A logged error fails the test unless the test takes it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    void SetUp() override;
    void TearDown() override;

    /// Shuts the engine down and starts another on the same data folder, as a relaunch would.
    void Relaunch(int seed = 1);
    /// Called on each new engine.
    virtual void OnLaunch();

    virtual void Step(int frames = 1);
    /// False when `done` still does not hold after `maxFrames`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int maxFrames);

    /// Instantiates a prefab written in place.
    static Ref<GameObject> Spawn(std::string_view yaml, const Ref<GameObject>& parent = nullptr);
    /// Makes a content file, such as "prefabs/door" or "scenes/test", read as `yaml`.
    static void SetContent(std::string_view path, std::string_view yaml);

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    const std::filesystem::path& DataDir() const { return dataDir.Path(); }

    /// Every line logged, of any level.
    std::vector<std::string> logged;
    std::unique_ptr<Engine> engine;

private:
    TempDir dataDir;
    std::vector<std::string> errors;
    LogListener listener;
};
