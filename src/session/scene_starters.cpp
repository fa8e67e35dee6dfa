/*
 * Prepares the state that the menu, a level and the credits each need as their scene starts. The
 * menu does the most, bringing up the touch configuration, scheduler, platform services and texts.
 * The menu and level starts end by handing over to GameBootstrap, while the credits start does its
 * own set-up. All three set the time scale to 1, so none depends on what the scene before left
 * behind.
 */
#include "session/scene_starters.h"

#include "foundation/game_object_util.h"
#include "foundation/launch_options.h"
#include "foundation/localized_text.h"
#include "foundation/scene_names.h"
#include "foundation/scheduler.h"
#include "foundation/screen_metrics.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/mobile_settings.h"
#include "integrations/developer/debug_text_panel.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/render/display.h"
#include "session/achievements/achievement_manager.h"
#include "session/achievements/platform_services.h"
#include "session/game_bootstrap.h"

namespace {

const PrefabName kMobileConfigPrefab{"session/mobile_config"};

}  // namespace

void SceneStarter::Declare(Settings& settings) {
    settings.Add("levelCode", levelCode);
    settings.Add("language", language);
    settings.Add("referenceWidth", referenceWidth);
    settings.Add("referenceHeight", referenceHeight);
    settings.Add("useReferenceSize", useReferenceSize);
}

void SceneStarter::InitScreenMetrics() const {
    ScreenMetrics::Init(useReferenceSize ? ScreenMetrics::Basis::ReferenceSize : ScreenMetrics::Basis::Window,
                        static_cast<int>(referenceWidth), static_cast<int>(referenceHeight), 1);
}

// The member is updated along with the texts, because MenuSceneStarter::Start loads the texts by
// it.
void SceneStarter::ApplyLanguage(std::string_view languageName) {
    const std::optional<Language> named = EnumFromName<Language>(languageName);
    if (!named) return;
    language = *named;
    LocalizedTextStore::SetLanguage(language);
}

bool MenuSceneStarter::TracesEnabled() {
    return Service<LaunchOptions>().developer;
}

Ref<GameObject> MenuSceneStarter::MobileConfig() {
    return GameObject::Find(names::kMobileConfig);
}

PlatformServices& MenuSceneStarter::GetPlatformServices() {
    return Service<PlatformServices>();
}

void MenuSceneStarter::Start() {
    if (Service<LaunchOptions>().edition == Edition::Touch && !MobileConfig()) {
        GameObjectUtil::InstantiatePrefab(kMobileConfigPrefab);
    }
    // Asked only now, so that an object made just above counts as well as one that the scene
    // already held.
    const bool isMobile = static_cast<bool>(MobileConfig());
    ControlSchemePrefs::Load();
    // The services' start-up is a queue, which the scheduler would ignore before its first Init.
    Scheduler::Init();
    Provide<PlatformServices>(std::make_shared<GameCenterServices>()).Start();
    MobileSettings::SetMobile(isMobile);
    DebugTextPanel::Reset();
    Time::SetTimeScale(1);
    LocalizedTextStore::SetLanguage(language);
    AchievementManager::Instance().SetReady(true);
    // Comes last, once the services are started, the texts loaded and the achievements marked
    // ready.
    GameBootstrap::StartMenu();
}

void LevelSceneStarter::Start() {
    Time::SetTimeScale(1);
    GameBootstrap::StartLevel();
}

// The cursor stays hidden after this until other code shows it.
void CreditsSceneStarter::Start() {
    Time::SetTimeScale(1);
    GameObjectUtil::Init();
    // The roll's fade and the leave after it run on the scheduler's queues.
    Scheduler::Init();
    InitScreenMetrics();
    Display::GetInstance().cursorVisible = false;
}
