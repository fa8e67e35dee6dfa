/*
 * Holds the chosen intro's index in a service, apart from the component, because it is set before
 * the component's scene is loaded. When the scene starts, the component sets the time scale to 1,
 * and IntroStart brings up the screen, scheduler and input services before it sets up the intro
 * with that index.
 */
#include "presentation/intro/intro_scene_boot.h"

#include "foundation/game_object_util.h"
#include "foundation/scheduler.h"
#include "foundation/screen_anchor.h"
#include "foundation/screen_metrics.h"
#include "input/prompts/control_scheme_manager.h"
#include "platform/assets/settings.h"
#include "platform/core/time.h"
#include "platform/render/display.h"
#include "presentation/intro/level_intro.h"

namespace {

struct IntroSelection {
    int introIndex = 0;
};

}  // namespace

int IntroSceneBoot::GetIntroIndex() {
    return Service<IntroSelection>().introIndex;
}

void IntroSceneBoot::SetIntroIndex(int index) {
    // Stored as it comes; the catalog treats an index outside its table as 0.
    Service<IntroSelection>().introIndex = index;
}

void IntroSceneBoot::Declare(Settings& settings) {
    settings.Add("referenceSize", referenceSize);
    settings.Add("useReferenceSize", useReferenceSize);
}

void IntroSceneBoot::Start() {
    Time::SetTimeScale(1);
    IntroStart::Run(*this);
}

void IntroStart::Run(const IntroSceneBoot& boot) {
    ScreenMetrics::Init(boot.useReferenceSize ? ScreenMetrics::Basis::ReferenceSize : ScreenMetrics::Basis::Window,
                        static_cast<int>(boot.referenceSize.x), static_cast<int>(boot.referenceSize.y), 1);
    Scheduler::Init();
    ControlSchemeManager::GetInstance().Init();
    GameObjectUtil::Init();
    ScreenAnchorRegistry::RefreshAll();
    ScreenAnchor::ApplyAll();
    Display::GetInstance().cursorVisible = false;
    // Last, because it starts the intro's tree, whose tasks may need the services above.
    LevelIntro::Setup(IntroSceneBoot::GetIntroIndex());
}
