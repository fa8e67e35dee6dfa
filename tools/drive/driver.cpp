/*
 * Runs the game frame by frame without a person at the controls, and measures it. The Choose
 * methods prepare what is to be played, Play alternates a bot's Act with Step, and Step hands each
 * duration to Record. ReportJson then sums up the loading, step and draw times gathered so far.
 */
#include "drive/driver.h"

#include "drive/bots/bot.h"
#include "foundation/game_settings.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/sdl/offscreen_renderer.h"
#include "presentation/intro/intro_scene_boot.h"
#include "session/game_bootstrap.h"
#include "session/level_session.h"
#include "session/profile/save_manager.h"
#include "session/scenes.h"
#include "ui/screens/community/workshop_browser_screen.h"

namespace {

constexpr int kFramesToStartMenu = 2;
/// A level that begins this soon after a scene load was the reason for it.
constexpr int kLoadingFrames = 120;

bool IsPlaying() {
    return LevelSession::Instance().running && !LevelSession::Instance().paused;
}

}  // namespace

Driver::Driver() : listener([this](LogLevel level, std::string_view) { errors += level == LogLevel::Error ? 1 : 0; }) {
    Scene::Unloading().Add({this, [this] { sceneLoadFrame = Time::FrameCount(); }});
}

Driver::~Driver() = default;

void Driver::ChooseLevel(int id, PlayMode mode, LevelHost host) {
    SaveManager& saves = SaveManager::Instance();
    saves.Load();
    // Choosing level 3 unlocks 1, 2 and 3, so the profile looks as if the player had got that far.
    for (int earlier = 1; earlier <= id; ++earlier) saves.GetProfile().UnlockLevel(earlier);
    saves.GetProfile().SetLevel(id);
    saves.Save(SaveMode::LocalOnly);
    LevelSession::SetPlayMode(mode);
    if (host == LevelHost::Menu) return GameBootstrap::SetStartMode(StartMode::LoadLevel);
    // The level scene builds the profile's current level, and relies on the menus having brought up the rest.
    for (int frame = 0; frame < kFramesToStartMenu; ++frame) Engine::Current().Step();
    WorkshopBrowserScreen::LoadCommunityLevel();
}

void Driver::ChooseIntro(int index) {
    IntroSceneBoot::SetIntroIndex(index);
    // An intro relies on the menu scene having loaded the settings, texts and audio before it.
    GameBootstrap::SetStartMode(StartMode::None);
    for (int frame = 0; frame < kFramesToStartMenu; ++frame) Engine::Current().Step();
    LevelSession::LoadCutsceneScene();
    Engine::Current().Step();
}

void Driver::ChooseLanguage(int index) {
    GameSettings& settings = GameSettings::GetInstance();
    // Loading first keeps the other settings as they were when everything is saved again.
    settings.Load();
    settings.SetLanguage(NameOf(static_cast<Language>(index)));
    settings.Save();
}

bool Driver::Step() {
    Engine& engine = Engine::Current();
    if (Time::FrameCount() >= frameLimit || engine.QuitRequested()) return false;
    // Has to be read before the step, so that Record can tell that a level began during it.
    const bool wasRunning = LevelSession::Instance().running;
    // The very first frame is timed from the launch, so start-up is counted in it.
    const Clock::time_point start = Time::FrameCount() == 0 ? launched : Clock::now();
    engine.Step();
    Record(MsSince(start), wasRunning);
    if (drawEveryFrame) {
        // Fetched before the clock starts, so creating the renderer does not count as drawing
        // time.
        OffscreenRenderer& target = Renderer();
        const Clock::time_point drawStart = Clock::now();
        target.Draw();
        (IsPlaying() ? playDraws : otherDraws).Add(MsSince(drawStart));
    }
    Service<ErrorCount>().errors = errors;
    return true;
}

// Keeps loading apart from ordinary steps. If the two steps after a scene load take 400 and 250
// ms, and a level begins ten frames later in a step of 90 ms, the load time is 740 ms. A level
// that begins 120 frames or more after the load counts only its own 90 ms.
void Driver::Record(double ms, bool wasRunning) {
    const int sinceLoad = Time::FrameCount() - sceneLoadFrame;
    if (sinceLoad == 0) {
        loadMs = ms;
    } else if (sinceLoad == 1) {
        loadMs += ms;
    } else if (!wasRunning && LevelSession::Instance().running) {
        loadMs = ms + (sinceLoad < kLoadingFrames ? loadMs : 0);
    } else {
        (IsPlaying() ? playSteps : otherSteps).Add(ms);
    }
}

bool Driver::Play(Bot& bot) {
    const LevelSession& session = LevelSession::Instance();
    bool begun = false;
    do {
        begun |= session.running;
        // The epilogue leaves for the credits as soon as it is won, without an end state.
        const bool left = session.ended && !session.IsLeaving();
        // An end state counts only once the level has been seen running, so one already set
        // beforehand does not end the play at once.
        if (begun && (session.GetEndState() != EndState::None || left)) {
            bot.LetGo();
            return true;
        }
        // Acting before the step puts the bot's input in place for the frame about to run.
        bot.Act();
    } while (Step());
    // The frame limit or a request to quit came before the end of the level.
    return false;
}

void Driver::SaveScreenshot(const std::filesystem::path& file) {
    Renderer().SaveScreenshot(file);
}

std::string Driver::ReportJson() const {
    // Without a single step in play, as when only an intro ran, the report falls back on the other
    // steps.
    const bool played = !playSteps.Empty();
    return fmt::format(R"({{{},"load_ms":{:.1f},"step_ms":{},"draw_ms":{}}})", Report::ToJson(), loadMs,
                       (played ? playSteps : otherSteps).ToJson(), (played ? playDraws : otherDraws).ToJson());
}

double Driver::MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Made on first use, so a run that neither draws nor takes screenshots never creates one.
OffscreenRenderer& Driver::Renderer() {
    if (!renderer) renderer = std::make_unique<OffscreenRenderer>();
    return *renderer;
}
