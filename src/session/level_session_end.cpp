/*
 * Takes a run from its win or loss to whatever follows. A win enters through CompleteLevel, which
 * records and saves it and starts the victory tree; the Won state comes afterwards, and EnterWon
 * then shows the results or runs straight on into an intro. A loss goes to SetEndState directly,
 * and EnterLost puts up a banner whose continue action restarts with a new seed. Both roads meet
 * in SetEndState, which closes the HUD and the pause and acts once per change of state. The
 * profile is shared throughout, so the order of recording, advancing and saving matters.
 */
#include <array>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/game_object_util.h"
#include "foundation/game_settings.h"
#include "foundation/localized_text.h"
#include "foundation/scheduler.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/tap_to_move.h"
#include "input/touch/touch_hud.h"
#include "input/touch/touch_input_state.h"
#include "integrations/chat/chat_voting.h"
#include "integrations/recording/recording_manager.h"
#include "npc/brain/npc_brain.h"
#include "platform/core/log.h"
#include "platform/services/dialogs.h"
#include "presentation/intro/intro_scene_boot.h"
#include "session/achievements/achievement_manager.h"
#include "session/game_analytics.h"
#include "session/game_bootstrap.h"
#include "session/level_session.h"
#include "session/level_stage.h"
#include "session/profile/save_manager.h"
#include "session/scenes.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/hud_message_panel.h"
#include "ui/hud/level_hud.h"
#include "ui/hud/score_digits.h"
#include "ui/screens/letter_banner.h"
#include "ui/screens/level_result_screen.h"
#include "ui/screens/lost_words.h"

namespace {

const TextKey kLostTitle{"level.lost"};
const TextKey kRateTitle{"rating.title"};
const TextKey kRateMessage{"rating.message"};

constexpr float kFastWinSeconds = 320;
constexpr int kVictorySealFrames = 250;
constexpr int kLastTutorialStep = 3;
// By the id of the level that was won.
constexpr std::array kIntroAfterLevel = {1, 2, 3, 4, 5, 6, 9, 7, 8, 11, 15, 10, 14};

PlayerProfile& Profile() {
    return SaveManager::Instance().GetProfile();
}

// Gives the scheduler a function without arguments to call.
void HideVictoryObject() {
    LevelSession::ShowVictoryObject(false);
}

void OnRatePromptResult(RatePromptResult result) {
    // Declined stores nothing, so ShowRatePrompt asks again after a later win. Rated stores true,
    // and any other answer stores false.
    if (result != RatePromptResult::Declined) RatePromptPrefs::SetAnswered(result == RatePromptResult::Rated);
}

void ShowResultScreen(Callback onContinue) {
    // The stand-alone level scene has no screens to show it on.
    const Ref<LevelResultScreen> screen = ScreenManager::Get<LevelResultScreen>();
    // The continue action then runs at once, so the level is still left without a click.
    if (!screen) return onContinue();
    ScreenManager::Show(ScreenType::LevelResult, Transition::Animated);
    screen->SetContinueAction(std::move(onContinue));
}

/// The lost banners are drawn letter by letter, and only Russian has letters of its own.
std::string_view GetLanguageSuffix() {
    const bool russian = GameSettings::GetInstance().CurrentLanguage() == NameOf(Language::Russian);
    return russian ? lost_banners::kRussianSuffix : "";
}

// Chosen by the same test as the prefab's suffix in EnterLost, so the word and the banner's
// letters stay in one language.
std::string_view GetLostWordA() {
    return GetLanguageSuffix().empty() ? lost_banners::kScrappedWord : lost_banners::kScrappedWordRussian;
}

std::string_view GetLostWordB() {
    return GetLanguageSuffix().empty() ? lost_banners::kCaughtWord : lost_banners::kCaughtWordRussian;
}

}  // namespace

void LevelSession::CompleteLevel() {
    if (completed) return;
    // Guards against a second win and also stops DrainBonus, so the bonus counted in RecordWin no
    // longer changes.
    completed = true;
    StopRecordingAndTriggers();
    Log::Info("Level {} completed as {}", levelId, NameOf(playMode));
    MobileSettings::SetTouchControlsActive(false);
    TapToMove::Recenter();
    CameraZoom::Reset();

    GameAnalytics::LevelCompleted(Profile().GetSelectedLevel(), playMode, static_cast<int>(levelTime), GetTotalScore(),
                                  ScoreDigits::GetTargetTotal());
    if (IsLevelOfKind(levelId, LevelKind::Tutorial)) {
        GameAnalytics::SendStep(kLastTutorialStep);
        GameAnalytics::TutorialDone();
    } else {
        ShowRatePrompt();
    }
    // The record is looked up through the profile's current level, so it has to be written before
    // AdvanceLevel. The save after both then covers the record and the progress together.
    RecordWin();
    Profile().AdvanceLevel();
    SaveManager::Instance().Save(SaveMode::Upload);

    ShowVictoryObject(true);
    ChatVoting::Instance().Stop();
    if (Profile().GetSelectedLevel() == level_ids::kEpilogue) {
        // The epilogue leaves at once, through the credits to the level choice: its victory tree goes on until the
        // fade is over.
        MoveProfileTo(level_ids::kFirst);
        LeaveToScene(StartMode::LevelSelect, scenes::kCredits);
    }
    StartVictory();
    running = false;
}

void LevelSession::RecordWin() {
    LevelRecord* record = Profile().GetCurrentRecord();
    // A level without a record keeps the finalTime that ResetRun set and reports no achievement,
    // not even a fast win.
    if (!record) return;
    finalTime = levelTime;
    record->AddPlayMode(playMode);
    // Whole seconds are stored, so 319.9 becomes 319, while the fast-win test below uses the exact
    // time: 319.9 passes and 320 does not.
    record->SetBestTime(static_cast<int>(finalTime));
    record->SetBestScore(GetScoreWithBonus());

    AchievementManager& achievements = AchievementManager::Instance();
    if (finalTime < kFastWinSeconds && IsLevelOfKind(levelId, LevelKind::Regular)) {
        achievements.Report(StatEvent::FastWin);
    }
    if (IsLevelOfKind(levelId, LevelKind::RegularBuiltIn)) achievements.EvaluateAtLevelEnd();
}

void LevelSession::StartVictory() {
    CharacterRegistry::SetPlayerInLevel(false);
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (!player || !player->brain) {
        Log::Info("There is no player to celebrate");
        // Without a player no victory tree will bring the won state, so it is set at once.
        // RecordWin has already run, so EnterWon has a recorded score to compare with.
        SetEndState(EndState::Won);
        return;
    }
    player->state.vulnerable = false;
    player->state.SetActive(false);
    player->brain->StartVictoryTree();
    // Counted in frames, not seconds: at 60 frames a second the object is hidden after a little
    // over four seconds.
    Scheduler::CallAfterFrames(kVictorySealFrames, "victory seal", &HideVictoryObject);
}

int LevelSession::GetScoreWithBonus() const {
    // A bonus that has drained below zero must not eat into earned points. With 4000 points, a
    // bonus of -25.5 leaves 4000, and one of 120.9 gives 4120.
    return GetTotalScore() + std::max(GetBonusScore(), 0);
}

void LevelSession::ShowRatePrompt() {
    if (RatePromptPrefs::IsAnswered()) return;
    Service<Dialogs>().ShowRatePrompt(LocalizedText::Get(kRateTitle), LocalizedText::Get(kRateMessage),
                                      &OnRatePromptResult);
}

void LevelSession::KillAllAndComplete() {
    MobileSettings::SetTouchControlsActive(false);
    for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
        if (!character->state.isPlayer) character->Die();
    }
    // If one of the deaths has already completed the level, the guard in CompleteLevel turns this
    // call into nothing.
    CompleteLevel();
}

void LevelSession::LoseLevel() {
    // SetEndState clears the triggers but does not end the recording, so that has to happen here.
    StopRecordingAndTriggers();
    SetEndState(EndState::Killed);
}

void LevelSession::SetEndState(EndState state) {
    CharacterRegistry::ClearTriggers();
    if (MobileSettings::IsMobile()) {
        MobileSettings::SetTouchControlsActive(false);
        TouchHud::MarkLevelEnded();
    }
    Log::Info("End state: {}, lost panel: {}", NameOf(state),
              stage->lostPanel ? stage->lostPanel->Object().Name() : std::string_view("none"));
    // A repeated state stops here, so the banner, the loss report and the achievements come once
    // per change. The steps above run on every call.
    if (state == endState) return;
    endState = state;

    messagePanel->Hide();
    // The stage lets go of the panel before its parts are destroyed, so nothing can reach a
    // half-destroyed banner through the stage.
    if (stage->lostPanel) std::exchange(stage->lostPanel, nullptr)->DestroyParts();
    if (stage->scoreDigits) stage->scoreDigits->Object().SetActive(false);
    levelHud->HidePanels();
    ClearPause();
    playing = running = false;

    // None only clears the screen and stops play; it does not count as an ending.
    if (state == EndState::None) return;
    ended = true;
    state == EndState::Won ? EnterWon() : EnterLost(state);
}

void LevelSession::EnterWon() {
    // GetBonusScore returns the bonus as it stands, so without this it could give a negative
    // number after a win.
    bonus = std::max(bonus, 0.0F);
    // Points still come in after the winning kill: its own, and a running combo's.
    LevelRecord* record = Profile().FindRecord(levelId);
    // Looked up by levelId, since the profile has advanced since the win. If 5200 was recorded and
    // a combo then adds 300, 5500 replaces it and is saved; an equal score causes no second save.
    if (completed && record && GetScoreWithBonus() > record->GetBestScore()) {
        record->SetBestScore(GetScoreWithBonus());
        SaveManager::Instance().Save(SaveMode::Upload);
    }
    ScoreDigits::ResetCounters();

    const int level = Profile().GetSelectedLevel();
    // PickIntro does more than test: it also sets the intro index, which the cutscene uses after
    // the result screen as well.
    if (!PickIntro()) {
        ShowResultScreen({this, &LevelSession::LeaveToMenu});
    } else if (level == level_ids::kTutorial || level == level_ids::kFinale) {
        // These two run straight on, through their intro, into the next level.
        if (level == level_ids::kFinale) AchievementManager::Instance().Report(StatEvent::FinaleWon);
        // After the finale the next level start builds the new level. After the tutorial the level
        // code already set in GameBootstrap stays.
        MoveProfileTo(level + 1, level == level_ids::kFinale ? NextBuild::ThisLevel : NextBuild::Unchanged);
        LeaveToScene(StartMode::LoadLevel, scenes::kIntro);
    } else {
        ShowResultScreen({this, &LevelSession::LeaveToCutscene});
    }
}

bool LevelSession::PickIntro() {
    const int level = Profile().GetSelectedLevel();
    // The table has 13 entries, so ids 0 to 12 have an intro: level 6 is followed by intro 9, and
    // level 13 by none.
    if (level < 0 || level >= std::ssize(kIntroAfterLevel)) return false;
    Log::Info("Intro {} follows level {}", kIntroAfterLevel[level], level);
    IntroSceneBoot::SetIntroIndex(kIntroAfterLevel[level]);
    return true;
}

void LevelSession::EnterLost(EndState state) {
    ReportLoss(state);
    bonus = 0;
    inputEnabled = false;
    // Both input flags hold until ResetRun restores them at the next Begin.
    lostInputLock = true;

    // Won and None never get here, so every state other than Killed takes the caught banner.
    const bool killed = state == EndState::Killed;
    std::string prefab = killed ? lost_banners::kScrapped : lost_banners::kCaught;
    prefab += GetLanguageSuffix();
    const Ref<LetterBanner> banner =
        GameObjectUtil::InstantiatePrefab(prefab, stage->hudRoot)->GetComponent<LetterBanner>();
    // Stored before the callbacks are set, because ShowLostTitle finds the banner through the
    // stage and SetEndState removes it from there.
    stage->lostPanel = banner;
    banner->ShowWord(killed ? GetLostWordA() : GetLostWordB());
    banner->SetTitle(LocalizedText::GetUpper(kLostTitle));
    banner->SetContinueAction({this, &LevelSession::RestartWithNewSeed});
    banner->SetCompletionAction({this, &LevelSession::ShowLostTitle});
    if (CharacterRegistry::GetTargetsRemaining() == 1)
        AchievementManager::Instance().Report(StatEvent::LostWithOneLeft);
}

void LevelSession::ShowLostTitle() {
    // The letters may finish after another end state has already removed the banner.
    if (!stage->lostPanel) return;
    stage->lostPanel->ShowTitle();
    stage->lostPanel->CenterLetters();
}

void LevelSession::ReportLoss(EndState reason) const {
    GameAnalytics::LevelLost(Profile().GetSelectedLevel(), playMode, static_cast<int>(levelTime), GetTotalScore(),
                             NameOf(reason), score.eliminated, ScoreDigits::GetTargetTotal());
}

void LevelSession::ShowVictoryObject(bool show) {
    GameObjectUtil::SetActive(Instance().stage->victoryObject, show);
}

void LevelSession::StopRecordingAndTriggers() {
    TouchHudState::Get().recording = false;
    RecordingManager::StopRecording();
    // Pairs with Subscribe in Begin, which each new run calls again.
    RecordingManager::Unsubscribe();
    CharacterRegistry::ClearTriggers();
}

void LevelSession::MoveProfileTo(int level, NextBuild build) {
    Profile().SetLevel(level);
    // The code is read from the profile, so SetLevel has to come first; otherwise the next start
    // would build the level being left.
    if (build == NextBuild::ThisLevel) GameBootstrap::SetLevelCode(Profile().GetCurrentLevelCode());
    SaveManager::Instance().Save(SaveMode::Upload);
}
