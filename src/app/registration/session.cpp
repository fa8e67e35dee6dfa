/*
 * Adds the scene starters, the level scene and the achievement banner, then provides the services
 * for achievements, analytics, dialogs and screen recording. Each is provided under its interface
 * type, so callers need not know the local class behind it.
 */
#include "app/registration/registration.h"
#include "foundation/launch_options.h"
#include "platform/assets/content_name.h"
#include "platform/core/service.h"
#include "platform/recording/file_recorder.h"
#include "platform/scene/component_registry.h"
#include "platform/services/achievement_service.h"
#include "platform/services/analytics.h"
#include "platform/services/dialogs.h"
#include "session/achievements/achievement_banner.h"
#include "session/level_scene.h"
#include "session/scene_starters.h"

namespace {

const PrefabName kMessageDialog{"session/message_dialog"};
const PrefabName kTouchMessageDialog{"session/touch_message_dialog"};
const PrefabName kShareDialog{"touch/share_dialog"};

}  // namespace

void RegisterSession(ComponentRegistry& components) {
    components.Add<MenuSceneStarter, LevelSceneStarter, CreditsSceneStarter, LevelScene, AchievementBanner>();
    Provide<AchievementService>(std::make_shared<LocalAchievementService>());
    Provide<Analytics>(std::make_shared<LocalAnalyticsLog>());
    const bool touch = Service<LaunchOptions>().edition == Edition::Touch;
    // The edition is read once, here, so the launch options must be stored before; the touch
    // edition gets its own dialog prefab.
    Provide<Dialogs>(std::make_shared<WindowDialogs>(touch ? kTouchMessageDialog : kMessageDialog));
    Provide<ScreenRecorder>(std::make_shared<FileRecorder>(kShareDialog));
}
