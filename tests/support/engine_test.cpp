/*
 * Gives each test its own engine and turns leftover logged errors into failures. SetUp launches
 * through Relaunch, which builds the engine and then calls the OnLaunch hook. The listener sorts
 * log lines as they come, and TearDown checks the errors that no test has taken.
 */
#include "support/engine_test.h"

#include <cctype>

#include "platform/assets/prefab_builder.h"
#include "platform/assets/resources.h"
#include "platform/registration.h"
#include "support/test_paths.h"

EngineTest::EngineTest()
    : listener([this](LogLevel level, std::string_view line) {
          logged.emplace_back(line);
          if (level == LogLevel::Error) errors.emplace_back(line);
      }) {}

void EngineTest::SetUp() {
    // Launched here and not in the constructor, where the virtual OnLaunch would not reach a
    // derived fixture's override.
    Relaunch();
}

void EngineTest::TearDown() {
    // Shut down before the check, so that errors logged during shutdown count too.
    engine.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::Relaunch(int seed) {
    // Assignment alone would construct the new engine while the old one still lived.
    engine.reset();
    engine =
        std::make_unique<Engine>(EngineConfig{.contentDirs = {SourceDir() / "tests/content", SourceDir() / "content"},
                                              .bakedDir = BuildDir() / "baked",
                                              .dataDir = DataDir(),
                                              .seed = seed});
    OnLaunch();
}

void EngineTest::OnLaunch() {
    RegisterPlatform();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // Looks once more after the last step; with maxFrames of 0 this is the only look.
    return done();
}

Ref<GameObject> EngineTest::Spawn(std::string_view yaml, const Ref<GameObject>& parent) {
    return GameObject::Instantiate(*PrefabBuilder::Build("Spawned", Node::Parse(yaml, "inline")), parent);
}

void EngineTest::SetContent(std::string_view path, std::string_view yaml) {
    Resources::GetInstance().SetYaml(path, Node::Parse(yaml, std::string(path) + ".yaml"));
}

std::string CaseName(std::string_view words) {
    std::string name;
    bool upper = true;
    for (const char c : words) {
        // Separators are dropped and raise the next character: "x2 off-grid" gives "X2OffGrid".
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return name;
}
