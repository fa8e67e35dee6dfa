/*
 * Takes the session out of a running level, either to another scene or into a new run of the same
 * level. A departure has two halves with the fade between them: BeginLeaving and StopLevelWork act
 * at once, while ClearLevel and the scene load wait in the callback given to FadeOutThen. The flag
 * leaving ties the halves together: the first request raises it, later ones are turned away by it,
 * and OnSceneUnloading lowers it. Teardown shares the clearing but has no fade and loads nothing.
 * The restart keys are polled from scheduler ticks, which StopLevelWork takes away again.
 */
#include "audio/audio_manager.h"
#include "characters/actions/character_actions.h"
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/items/item_registry.h"
#include "characters/rooms/level_map.h"
#include "characters/spawners/spawner_registry.h"
#include "foundation/localized_text.h"
#include "foundation/scenery/staggered_reveal.h"
#include "foundation/scheduler.h"
#include "input/prompts/button_prompt_set.h"
#include "integrations/chat/chat_voting.h"
#include "npc/stimuli/stimulus_system.h"
#include "objects/base/usable_object_factory.h"
#include "objects/events/level_event_registry.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "session/game_bootstrap.h"
#include "session/level_session.h"
#include "session/objectives/objective_manager.h"
#include "session/profile/save_manager.h"
#include "session/scenes.h"
#include "ui/framework/menu_input_focus.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/action_bar.h"
#include "ui/hud/combo_tracker.h"
#include "ui/hud/hud_message_panel.h"
#include "ui/hud/level_hud.h"
#include "ui/hud/score_digits.h"

namespace {

const TextKey kRestartPrompt{"level.restart"};
constexpr float kRestartOfferSeconds = 1;

}  // namespace

void LevelSession::LeaveToScene(StartMode startMode, std::string_view sceneName) {
    if (!BeginLeaving()) return;
    StopLevelWork();
    // Only StartMode::MainMenu winds a finished epilogue back to the first level. LeaveToMenu
    // passes LevelSelect, so leaving the epilogue that way keeps the selected level.
    if (startMode == StartMode::MainMenu &&
        SaveManager::Instance().GetProfile().GetSelectedLevel() == level_ids::kEpilogue) {
        MoveProfileTo(level_ids::kFirst, NextBuild::Unchanged);
    }
    // The callback owns a copy of the scene name, because the text behind the view may be gone by
    // the time the fade ends.
    FadeOutThen({this, [this, startMode, scene = std::string(sceneName)] { LoadSceneAfterFade(startMode, scene); }});
}

void LevelSession::Restart(Seed seed) {
    if (!BeginLeaving()) return;
    // ObjectiveManager::SetupLevel picks its objectives by the profile's current level, so the
    // profile is moved to the level being replayed before anything is rebuilt.
    MoveProfileTo(levelId);
    StopLevelWork();
    FadeOutThen({this, [this, seed] { ReloadAfterFade(seed); }});
}

void LevelSession::LeaveToMenu() {
    LeaveToScene(StartMode::LevelSelect, scenes::kMenu);
}

void LevelSession::LeaveToCutscene() {
    LeaveToScene(StartMode::LevelSelect, scenes::kIntro);
}

void LevelSession::LoadCutsceneScene() {
    MenuInputFocus::Instance().SetTarget(nullptr);
    AudioManager::Instance().ReleaseAll();
    GameBootstrap::SetStartMode(StartMode::Extras);
    Scene::Load(scenes::kIntro);
}

// Does not pass through BeginLeaving: it works even when a departure is already under way, and it
// leaves the flags leaving, playing and ended as they are.
void LevelSession::Teardown() {
    StopRecordingAndTriggers();
    ScoreDigits::ResetCounters();
    ObjectiveManager::Clear();
    ChatVoting::Instance().Stop();
    ClearLevel(Clearing::Teardown);
}

// The shared first step of LeaveToScene and Restart. On false the caller must return at once,
// since the departure belongs to an earlier request.
bool LevelSession::BeginLeaving() {
    // The restart key also reaches the lost banner in the same frame. A second request would start a second fade,
    // load the scene twice and clear the one just loaded: only the first counts.
    if (std::exchange(leaving, true)) return false;
    StopRecordingAndTriggers();
    ClearPause();
    playing = running = false;
    ended = true;
    return true;
}

void LevelSession::StopLevelWork() {
    ScoreDigits::ResetCounters();
    ObjectiveManager::Clear();
    ChatVoting::Instance().Stop();
    // Either restart tick may be live: this one while the offer is still waiting, RestartOnKey
    // once the keys are polled. Removing both keeps a key press during the fade from reporting
    // another loss.
    Scheduler::RemoveTick({this, &LevelSession::StartPollingRestartKeys});
    Scheduler::RemoveTick({this, &LevelSession::RestartOnKey});
    MenuInputFocus::Instance().ClearKeyReader(*this);
}

// Restart and Leave run to the end, while Teardown skips the input flags, the player's actions and
// the closing steps. The list of discovered bodies is emptied on Restart and Leave but kept on
// Teardown.
void LevelSession::ClearLevel(Clearing road) {
    if (road != Clearing::Teardown) {
        attackEnabled = useEnabled = inputEnabled = true;
        alertSource = nullptr;
        // Has to come before DespawnAll, while the player can still be looked up. Without a player
        // there is nothing to dispose of.
        if (const CharacterPtr& player = CharacterRegistry::GetPlayer()) player->GetActions().DisposeAll();
    }
    CharacterRegistry::DespawnAll();
    StimulusSystem::ClearEffects();
    ItemRegistry::DestroyAll();
    UsableObjectFactory::GetInstance().ClearAll();
    LevelEventRegistry::GetInstance().Clear();
    StaggeredReveal::ResetAll();
    if (road == Clearing::Restart) {
        actionBar->Reset();
        comboTracker->StopAll();
        messagePanel->Release();
        discoveredBodies.clear();
        messagePanel->Reset();
        AudioManager::Instance().ReleaseAll();
    } else {
        messagePanel->Reset();
        AudioManager::Instance().ReleaseAll();
        actionBar->Reset();
        comboTracker->StopAll();
        // Or the next level's units would sort bodies that are gone.
        if (road == Clearing::Leave) discoveredBodies.clear();
    }
    LevelMap::Reset();
    levelHud->HideCombo();
    // A teardown stays in the scene and ends here.
    if (road == Clearing::Teardown) return;
    // The restart builds the level again, and with it the spawner registry.
    if (road == Clearing::Leave) SpawnerRegistry::ClearLevel();

    // Despawning may still schedule calls, which must not reach the next level.
    Scheduler::CancelAllAfterFrames();
    // Reached on Restart and Leave only, so after a teardown the end state can still be read.
    endState = EndState::None;
}

void LevelSession::LoadSceneAfterFade(StartMode startMode, const std::string& sceneName) {
    // Clearing goes before the load because ClearLevel still works on the action bar, the message
    // panel and the other HUD objects of the old scene.
    ClearLevel(Clearing::Leave);
    GameBootstrap::SetStartMode(startMode);
    Scene::Load(sceneName);
}

void LevelSession::ReloadAfterFade(Seed seed) {
    // With Seed::Keep the level is rebuilt from the seed of the run just ended. RestartOnKey asks
    // for that.
    if (seed == Seed::Renew) NewRandomSeed();
    ClearLevel(Clearing::Restart);
    // What counts is that a pause screen exists, not that it is visible. If there is one, the
    // level is reached through the menu scene in LoadLevel mode, otherwise its scene is loaded
    // directly.
    if (ScreenManager::GetScreen(ScreenType::Pause)) {
        GameBootstrap::LoadMenuScene(StartMode::LoadLevel);
    } else {
        Scene::Load(scenes::kLevel);
    }
}

// Unhooks the session from the scheduler, which would otherwise go on calling Tick and DrainBonus
// without the scene. Lowering leaving lets the next run be left or restarted again.
void LevelSession::OnSceneUnloading() {
    Scheduler::RemoveTick({this, &LevelSession::Tick});
    Scheduler::RemoveSecondaryTick({this, &LevelSession::DrainBonus});
    MenuInputFocus::Instance().ClearKeyReader(*this);
    leaving = running = false;
}

void LevelSession::OfferRestartOnKey() {
    // A lift that ends during the fade would leave the keys live in the next scene or run.
    if (!leaving) Scheduler::AddTick({this, &LevelSession::StartPollingRestartKeys}, kRestartOfferSeconds);
}

void LevelSession::StartPollingRestartKeys() {
    // By removing itself on its first call, this tick turns the interval set in OfferRestartOnKey
    // into a single delay. RestartOnKey is then added without an interval and does the polling.
    Scheduler::RemoveTick({this, &LevelSession::StartPollingRestartKeys});
    Scheduler::AddTick({this, &LevelSession::RestartOnKey});
    MenuInputFocus::Instance().SetKeyReader(*this);
}

// Names the object a menu press would act on without acting. The offer counts only for Confirm and
// under the same pause test as in RestartOnKey, so it is not named while that method ignores the
// keys.
Ref<GameObject> LevelSession::WouldPress(MenuPress press) const {
    const Ref<MenuDialog> pauseScreen = ScreenManager::GetScreen(ScreenType::Pause);
    if (press != MenuPress::Confirm || paused || (pauseScreen && pauseScreen->IsVisible())) return nullptr;
    const Ref<ButtonPromptSet> prompts = GetButtonPrompts();
    return prompts ? prompts->RestartOffer() : nullptr;
}

void LevelSession::RestartOnKey() {
    const Ref<MenuDialog> pauseScreen = ScreenManager::GetScreen(ScreenType::Pause);
    // Remembers the latest frame in which the game was seen paused. If that was frame 100, the
    // test below also turns away frame 101, and frame 102 is the first in which a key counts.
    if (paused || (pauseScreen && pauseScreen->IsVisible())) lastPausedFrame = Time::FrameCount();
    // The press that resumes the game is not meant for us.
    if (Time::FrameCount() <= lastPausedFrame + 1) return;

    GetButtonPrompts()->ShowText0(LocalizedText::GetUpper(kRestartPrompt));
    if (Input::GetKeyDown(Key::R) || Input::GetKeyDown(Key::Return) ||
        Input::ActivePad().WasPressed(PadControl::Action1)) {
        // The loss is reported while the run still stands: Restart marks it as ended, and
        // ClearLevel later sets endState back to None.
        ReportLoss(EndState::TakenAway);
        Restart(Seed::Keep);
    }
}
