/*
 * Starts a run in a scene that is already built, keeps its clock, bonus and pause, and gives other
 * code a way to the level's objects and HUD. Begin resets the run, binds the stage to the scene
 * and then sets up what reads the stage, before it hands Tick and DrainBonus to the scheduler.
 * From then on Tick counts the time and opens the pause, which ClearPause takes back. The static
 * functions work on the session that Instance returns, so they share its stage and flags with the
 * member functions.
 */
#include "session/level_session.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/items/item_registry.h"
#include "foundation/game_object_util.h"
#include "foundation/game_settings.h"
#include "foundation/scene_names.h"
#include "foundation/scheduler.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_input_state.h"
#include "integrations/chat/chat_client.h"
#include "integrations/chat/chat_voting.h"
#include "integrations/recording/recording_manager.h"
#include "menus/screens/level_load_screen.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/scene.h"
#include "platform/services/dialogs.h"
#include "session/game_analytics.h"
#include "session/level_stage.h"
#include "session/objectives/objective_manager.h"
#include "session/profile/save_manager.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/action_banner.h"
#include "ui/hud/action_bar.h"
#include "ui/hud/combo_announcer.h"
#include "ui/hud/combo_tracker.h"
#include "ui/hud/hud_message_panel.h"
#include "ui/hud/level_hud.h"
#include "ui/hud/score_digits.h"

namespace {

constexpr std::string_view kMessagePanel = "Message";
// Taken off once per DrainBonus call, not per second: from 3000, about 300,000 calls bring the
// bonus to zero.
constexpr float kBonusDrainPerFrame = 0.01F;
constexpr float kCloseUpZoom = 2;
constexpr int kFirstTutorialStep = 0;

/// Characters walk through each other, through machines and through what only blocks sight.
void SetupLayerCollisions() {
    for (const int other : {layers::kCharacters, layers::kSightBlockers, layers::kObjects, layers::kTriggers}) {
        Physics::IgnoreLayerCollision(layers::kCharacters, other);
    }
}

/// A question over the level that must be answered before play: the pause would open behind it.
bool IsQuestionOverLevel() {
    for (const ScreenType type : {ScreenType::StartupScheme, ScreenType::CloudProfile}) {
        const Ref<MenuDialog> question = ScreenManager::GetScreen(type);
        if (question && question->IsVisible()) return true;
    }
    return false;
}

bool IsPauseRequested() {
    return TouchHudState::Get().paused || Input::GetKeyDown(Key::Escape) || Input::ActivePad().CommandWasPressed() ||
           Input::GetKeyDown(Key::Menu) || Input::GetKeyDown(Key::Home);
}

}  // namespace

LevelSession::LevelSession()
    : stage(std::make_unique<LevelStage>()),
      messagePanel(std::make_unique<HudMessagePanel>()),
      actionBar(std::make_unique<ActionBar>()),
      actionBanner(std::make_unique<ActionBanner>()),
      comboTracker(std::make_unique<ComboTracker>()),
      comboAnnouncer(std::make_unique<ComboAnnouncer>()),
      levelHud(std::make_unique<LevelHud>()) {
    Scene::Unloading().Add({this, &LevelSession::OnSceneUnloading});
}

// Defined here and not in the header, because the unique_ptr members need the complete types to
// delete them, and the header only declares those.
LevelSession::~LevelSession() = default;

LevelSession& LevelSession::Instance() {
    return Service<LevelSession>();
}

void LevelSession::Begin() {
    // Stays false until the last line of Begin, so code that checks it leaves a half-built level
    // alone.
    running = false;
    RecordingManager::Subscribe();
    SetupLayerCollisions();
    // Zero means that no seed has been drawn yet. Any other seed is kept, which is how a restart
    // can deal the same crowd again.
    if (randomSeed == 0) NewRandomSeed();
    // Must be set before the HUD, the zoom and the chat, which all choose by the kind of this
    // level.
    levelId = SaveManager::Instance().GetProfile().GetCurrentLevel();
    ResetRun();

    // Everything below that uses the stage, such as hudRoot and scoreDigits in SetUpHud, depends
    // on this call.
    stage->Bind();
    stage->SortScenery();
    SetUpHud();
    GameObject::Find(names::kMainCamera)
        ->GetComponent<Camera>()
        ->SetZoom(IsLevelOfKind(levelId, LevelKind::CloseUp) ? kCloseUpZoom : 1);

    PlayLevelMusic();
    for (const SoundDefinition& leftOver : {sounds::kSound072, sounds::kSound002, sounds::kMenuMusic}) {
        AudioManager::Instance().Stop(leftOver);
    }
    Scheduler::AddTick({this, &LevelSession::Tick});
    Scheduler::AddSecondaryTick({this, &LevelSession::DrainBonus});
    ItemRegistry::MarkChanged();
    ObjectiveManager::Instance().SetupLevel();
    if (ScreenManager::Get<LevelLoadScreen>()) queue.Enqueue(&HideLevelLoadFlag);
    if (!MobileSettings::IsMobile()) StartChat();
    GameSettings::GetInstance().ApplyFullscreen();

    GameAnalytics::LevelStarted(levelId, playMode, ScoreDigits::GetTargetTotal());
    if (IsLevelOfKind(levelId, LevelKind::Tutorial)) {
        GameAnalytics::TutorialStarted();
        GameAnalytics::SendStep(kFirstTutorialStep);
    }
    running = true;
}

// The random seed, the play mode and the sound mute are left out on purpose: they carry over from
// one run to the next.
void LevelSession::ResetRun() {
    score = {};
    bonus = kStartBonus;
    alertLevel = kMinAlertLevel;
    levelTime = finalTime = 0;
    paused = ended = completed = lostInputLock = false;
    playing = inputEnabled = true;
}

void LevelSession::SetUpHud() {
    messagePanel->Init(stage->hudRoot->FindChild(kMessagePanel));
    actionBar->Init(stage->hudRoot);
    actionBanner->Init(stage->hudRoot);
    stage->scoreDigits->Setup();
    // SetEndState hides the digits at the end of a run, so they are shown again here.
    stage->scoreDigits->Object().SetActive(true);
    // The announcer and the level HUD are replaced, while the other HUD parts are only initialised
    // again. A reference taken from GetComboAnnouncer or GetLevelHud must therefore not be kept
    // across Begin.
    comboAnnouncer = std::make_unique<ComboAnnouncer>();
    comboAnnouncer->Init();
    levelHud = std::make_unique<LevelHud>();
    levelHud->Init(stage->hudRoot);
    if (IsLevelOfKind(levelId, LevelKind::Epilogue)) stage->ShowEpilogueTag();
}

void LevelSession::StartChat() {
    stage->chatClient = GameObject::Find(names::kChatClient)->GetComponent<ChatClient>();
    stage->chatClient->Connect();
    ChatVoting::Instance().Setup();
    // The Voting kind covers the regular levels, so this runs for the tutorial, the close-up level
    // and the epilogue.
    if (!IsLevelOfKind(levelId, LevelKind::Voting)) ChatVoting::Instance().SetupSpecialLevel();
}

void LevelSession::HideLevelLoadFlag() {
    // The screen is looked up again, as this call comes from the queue and not straight from the
    // check in Begin.
    if (const Ref<LevelLoadScreen> screen = ScreenManager::Get<LevelLoadScreen>()) screen->SetShowFlag();
}

void LevelSession::Tick() {
    levelTime += Time::DeltaTime();
    // The exchange has to stand first: it uses up the flag even while the game is paused. Behind
    // the other two tests the flag could survive and swallow a later press.
    if (std::exchange(skipPauseCheck, false) || paused || !playing) return;
    if (ScreenManager::IsOverlayVisible() || Service<Dialogs>().IsOpen() || IsQuestionOverLevel() ||
        !IsPauseRequested())
        return;

    const Ref<MenuDialog> pauseScreen = ScreenManager::GetScreen(ScreenType::Pause);
    // Without a built pause screen, as in the stand-alone scene, the stage's own overlay serves
    // instead. Both ways set paused, which keeps Tick from opening a second pause.
    if (pauseScreen && pauseScreen->IsBuilt()) {
        pauseScreen->ShowAnimated();
    } else {
        stage->pauseOverlay->SetActive(true);
    }
    paused = true;
}

void LevelSession::DrainBonus() {
    // Nothing stops the bonus at zero here; GetScoreWithBonus and EnterWon do that. Once the level
    // is completed the bonus stands still, so the recorded score keeps its value.
    if (!completed) bonus -= kBonusDrainPerFrame;
}

void LevelSession::Pause() {
    GameObjectUtil::SetActive(Instance().stage->pauseOverlay, true);
    Instance().paused = true;
    MobileSettings::SetTouchControlsActive(false);
}

void LevelSession::Resume() {
    Instance().ClearPause();
    MobileSettings::SetTouchControlsActive(true);
}

// Kept apart from Resume because SetEndState needs it too, after switching the touch controls off;
// Resume would switch them on again.
void LevelSession::ClearPause() {
    if (stage->pauseOverlay && stage->pauseOverlay->ActiveSelf()) {
        stage->pauseOverlay->SetActive(false);
        // The overlay stopped time when it was shown, and only its own buttons would start it again.
        Time::SetTimeScale(1);
    }
    paused = false;
    // Tick reads this flag as a pause request, so if it stayed set, the next tick would pause the
    // game again.
    TouchHudState::Get().paused = false;
}

void LevelSession::ToggleSoundMute() {
    AudioManager& audio = AudioManager::Instance();
    bool& muted = Instance().soundMuted;
    muted = !muted;
    if (muted) {
        // Only effects and level music are silenced; the ambience has a category of its own and is
        // not touched. No old volumes are remembered here, since unmuting applies them anew
        // through the audio manager.
        audio.SetCategoryVolume(SoundCategory::Effects, 0);
        audio.SetCategoryVolume(SoundCategory::LevelMusic, 0);
    } else {
        audio.ApplyVolumes();
    }
}

void LevelSession::PlayLevelMusic() {
    AudioManager& audio = AudioManager::Instance();
    // Goes by the selected level, whereas levelId holds the profile's current one.
    const int level = SaveManager::Instance().GetProfile().GetSelectedLevel();
    audio.Play(audio.GetLevelMusic(level), SoundCategory::LevelMusic, Playback::Loop);
    audio.Play(audio.GetAmbience(), SoundCategory::Ambience, Playback::Loop);
}

void LevelSession::NewRandomSeed() {
    // The cast keeps only the low bits of the clock, so a seed may be negative.
    Instance().randomSeed = static_cast<int>(Time::WallClockMs());
}

bool LevelSession::IsLevelOfKind(int level, LevelKind kind) {
    // Regular means none of the three special ids, so community levels count too. Leaving those
    // three aside, an id from kFirstCommunity up is Regular but not RegularBuiltIn.
    const bool regular = level != level_ids::kTutorial && level != level_ids::kCloseUp && level != level_ids::kEpilogue;
    switch (kind) {
        case LevelKind::Any: return true;
        case LevelKind::Epilogue: return level == level_ids::kEpilogue;
        case LevelKind::CloseUp: return level == level_ids::kCloseUp;
        case LevelKind::Regular:
        case LevelKind::Voting: return regular;
        // A negative id is no built-in level either.
        case LevelKind::RegularBuiltIn: return regular && level >= 0 && level < level_ids::kFirstCommunity;
        case LevelKind::Tutorial: return level == level_ids::kTutorial;
    }
    return false;
}

Ref<GameObject> LevelSession::GetLevelRoot() {
    return Instance().stage->levelRoot;
}
Ref<GameObject> LevelSession::GetLayout() {
    return Instance().stage->layout;
}
Ref<GameObject> LevelSession::GetHudRoot() {
    // Answers with an empty reference when there is no stage; the neighbouring getters need one.
    return Instance().stage ? Instance().stage->hudRoot : nullptr;
}
Ref<GameObject> LevelSession::GetObjectRoot() {
    return GameObjectUtil::FindChild(GetLayout(), names::kLayoutCharacters);
}
Ref<GameObject> LevelSession::EffectRoot() {
    return GameObjectUtil::FindChild(GetLayout(), names::kLayoutEffects);
}
Ref<ButtonPromptSet> LevelSession::GetButtonPrompts() {
    return Instance().stage->buttonPrompts;
}
Ref<ScoreDigits> LevelSession::GetScoreDigits() {
    return Instance().stage->scoreDigits;
}
Ref<ChatClient> LevelSession::GetChatClient() {
    return Instance().stage->chatClient;
}

void LevelSession::ShowStatusMessage(HudMessageId id) {
    messagePanel->SetMessage(id);
}

void LevelSession::ShowMessagePanel() {
    // EnterLost clears inputEnabled, so after a loss the panel stays shut until ResetRun sets the
    // flag again.
    if (!useEnabled || !inputEnabled) return;
    if (MobileSettings::GetControlScheme() == ControlScheme::TapToMove) TouchInputState::Reset();
    messagePanel->Show();
}

void LevelSession::HideMessagePanel() {
    messagePanel->Hide();
}
void LevelSession::FadeOutThen(Callback onDone) {
    Instance().stage->FadeOutThen(std::move(onDone));
}
void LevelSession::FadeInThen(Callback onDone) {
    Instance().stage->FadeInThen(std::move(onDone));
}
void LevelSession::ShowEndOverlay() {
    GameObjectUtil::SetActive(Instance().stage->endOverlay, true);
}
void LevelSession::FlashScreen() {
    stage->Flash();
}
