/*
 * Puts one small yard in place of the game's levels and gives tests shortcuts into the running
 * session. The launch first stores the yard as content and then serves that definition to requests
 * under "levels/", so the two steps cannot change places. The waits step the game and throw when
 * their state does not come, which ends the test there.
 */
#include "support/yard_test.h"

#include "characters/character_registry.h"
#include "platform/assets/resources.h"
#include "platform/render/text.h"
#include "platform/services/analytics.h"
#include "platform/services/files.h"
#include "session/profile/save_manager.h"
#include "ui/framework/screen_manager.h"

namespace {

constexpr int kLongestWait = 1200;

}  // namespace

void YardTest::OnLaunch() {
    PlayTest::OnLaunch();
    SetContent("levels/test_yard", R"(
mood: bright
rooms:
  street: {rect: [0, 0, 640, 360], floor: pavement}
cast:
  player: [100, 100]
  crowd: {at: [500, 250], count: 3, spread: [40, 40], tree: Dummy}
events:
  taxi: [280, 16]
)");
    Resources& resources = Resources::GetInstance();
    // The definition is captured once and the name asked for is ignored, so any level asked of
    // this source is the yard.
    resources.AddPrefabSource(
        "levels/", [yard = resources.PrefabDefinition("levels/test_yard")](std::string_view) { return yard; });
}

PlayerProfile& YardTest::Profile() {
    return SaveManager::Instance().GetProfile();
}

const CharacterPtr& YardTest::Player() {
    return CharacterRegistry::GetPlayer();
}

void YardTest::KillTargets() {
    for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
        if (character != Player()) character->Die();
    }
}

Ref<GameObject> YardTest::Hud(std::string_view path) {
    return LevelSession::GetHudRoot()->FindPath(path);
}

std::string YardTest::TextOf(const Ref<GameObject>& object) {
    // Hidden labels are searched too, so a text can be read before it is shown.
    return object->GetComponentInChildren<Text>(GameObject::Search::IncludeInactive)->GetText();
}

int YardTest::CountEvents(std::string_view event) {
    const std::string log = Service<Files>().Read(LocalAnalyticsLog::kFileName).value_or("");
    int count = 0;
    // Matches within longer names count as well. A log that cannot be read counts as 0.
    for (std::size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1)) ++count;
    return count;
}

void YardTest::AwaitNextRun() {
    const Ref<GameObject> oldLayout = LevelSession::GetLayout();
    // Waits for the old layout to go first; otherwise the run that is still going could end the
    // wait at once.
    const auto running = [&] { return !oldLayout && Session().running && !ScreenManager::IsOverlayVisible(); };
    if (!StepUntil(running, kLongestWait)) throw std::runtime_error("no new run began");
}

void YardTest::AwaitEndState(EndState state) {
    if (!StepUntil([state] { return Session().GetEndState() == state; }, kLongestWait)) {
        throw std::runtime_error("the level did not end as " + NameOf(state));
    }
}
