/*
 * Lets the random monkey bot work the menus in both editions and fails if it is stuck for too long
 * with nothing it could operate. Each frame is judged after the bot has acted and the game has
 * stepped.
 */
#include "menus/pages/community/level_browser_page.h"
#include "platform/scene/scene.h"
#include "session/level_session.h"
#include "session/scenes.h"
#include "support/menu_test.h"
#include "ui/screens/level_select_screen.h"

namespace {

class DeadEndTest : public MenuTest, public testing::WithParamInterface<Edition> {
protected:
    DeadEndTest() { options.edition = GetParam(); }
};

TEST_P(DeadEndTest, TheMonkeyIsNeverLeftInAMenuWithoutAPageToWork) {
    constexpr int kFrames = 6000;
    constexpr int kLongestTransition = 90;
    StartAtMap(1);
    const std::unique_ptr<Bot> monkey = Bot::Make(BotKind::monkey);
    int framesWithoutPage = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        monkey->Act();
        Step();
        const bool playing =
            ScreenManager::GetCurrentType() == ScreenType::LevelLoad && !LevelSession::Instance().paused;
        // The list of community levels reads the keys itself.
        const Ref<LevelSelectScreen> map = ScreenManager::Get<LevelSelectScreen>();
        const bool browsing = map && map->IsVisible() && map->GetBrowserPage().IsListOpen();
        // Page is asked for only when the name says that there is one.
        const bool workable = browsing || (PageName() != "none" && Page().GetRoot()->ActiveInHierarchy());
        // One workable frame sets the count back to 0, so only an unbroken run fails: 89 frames
        // pass, the 90th does not.
        framesWithoutPage = workable || playing || Scene::CurrentName() != scenes::kMenu ? 0 : framesWithoutPage + 1;
        ASSERT_LT(framesWithoutPage, kLongestTransition)
            << NameOf(ScreenManager::GetCurrentType()) << ", " << PageName();
    }
}

INSTANTIATE_TEST_SUITE_P(, DeadEndTest, testing::Values(Edition::Desktop, Edition::Touch),
                         [](const auto& run) { return run.param == Edition::Touch ? "Touch" : "Desktop"; });

}  // namespace
