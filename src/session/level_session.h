#pragma once

#include <memory>
#include <string>

#include "characters/character_fwd.h"
#include "foundation/action_queue.h"
#include "platform/core/callback.h"
#include "session/end_state.h"
#include "session/level_ids.h"
#include "session/play_mode.h"
#include "session/start_mode.h"
#include "ui/framework/key_reader.h"
#include "ui/hud/hud_message_id.h"

class ActionBanner;
class ActionBar;
class ButtonPromptSet;
class ChatClient;
class ComboAnnouncer;
class ComboTracker;
class GameObject;
class HudMessagePanel;
class LevelHud;
class ScoreDigits;
class UsableObject;
struct LevelStage;

/// Whether a restart deals the same crowd again.
enum class Seed { Keep, Renew };

/// One run of a level, from Begin to its end state and the scene change after it. The session outlives the scenes;
/// Begin resets it. Its operations are spread over level_session*.cpp by the headings below. While it offers a restart
/// it reads its own keys, and tells what they do.
class LevelSession : public Tracked, public KeyReader {
public:
    static constexpr int kMinAlertLevel = 300;
    static constexpr int kMaxAlertLevel = 1200;
    static constexpr float kStartBonus = 3000;

    LevelSession();
    ~LevelSession();
    static LevelSession& Instance();

    // Start and tick

    /// Starts the level that LevelScene has built.
    void Begin();
    /// Lets the loading screen uncover the level.
    static void HideLevelLoadFlag();
    /// Show and hide the stand-alone scene's pause overlay.
    static void Pause();
    static void Resume();
    static void ToggleSoundMute();
    static void PlayLevelMusic();
    static void NewRandomSeed();
    static int GetRandomSeed() { return Instance().randomSeed; }
    static PlayMode GetPlayMode() { return Instance().playMode; }
    static void SetPlayMode(PlayMode mode) { Instance().playMode = mode; }
    static bool IsLevelOfKind(int level, LevelKind kind);

    // The level's scene objects and HUD

    static Ref<GameObject> GetLevelRoot();
    static Ref<GameObject> GetLayout();
    static Ref<GameObject> GetHudRoot();
    /// Where a body goes when it is put down, and where effects go.
    static Ref<GameObject> GetObjectRoot();
    static Ref<GameObject> EffectRoot();
    static ActionBar& GetActionBar() { return *Instance().actionBar; }
    static ActionBanner& GetActionBanner() { return *Instance().actionBanner; }
    static ComboAnnouncer& GetComboAnnouncer() { return *Instance().comboAnnouncer; }
    static ComboTracker& GetComboTracker() { return *Instance().comboTracker; }
    static HudMessagePanel& GetMessagePanel() { return *Instance().messagePanel; }
    static LevelHud& GetLevelHud() { return *Instance().levelHud; }
    static Ref<ButtonPromptSet> GetButtonPrompts();
    static Ref<ScoreDigits> GetScoreDigits();
    /// Empty in the touch edition.
    static Ref<ChatClient> GetChatClient();

    void ShowStatusMessage(HudMessageId id);
    /// Only while the player is in control.
    void ShowMessagePanel();
    void HideMessagePanel();
    static void FadeOutThen(Callback onDone);
    static void FadeInThen(Callback onDone);
    static void ShowEndOverlay();
    void FlashScreen();

    // Score, bodies and alert

    static void AddScoreFromNpcAction(int amount, std::string_view caption);
    /// The only one without a popup.
    static void AddScoreFromCombo(int amount, std::string_view caption = {});
    static void AddScoreFromObject(int amount, std::string_view caption);
    static void AddScoreFromTarget(int amount, std::string_view caption);
    static void ShowScorePopup(int amount, std::string_view caption);
    static void CountEliminated() { ++Instance().score.eliminated; }
    static void ResetScore();
    /// Does nothing outside a level.
    static void RefreshScoreDigits();
    static int GetTotalScore();
    static int GetEliminatedCount() { return Instance().score.eliminated; }
    int GetNpcActionScore() const { return score.npcActions; }
    int GetComboScore() const { return score.combos; }
    int GetObjectScore() const { return score.objects; }
    int GetTargetScore() const { return score.targets; }
    int GetBonusScore() const { return static_cast<int>(bonus); }

    /// The session's targets are the discovered bodies that wait to be collected.
    void AddTarget(const CharacterPtr& body);
    void AddTargets(const CharacterList& bodies);
    void RebuildTargets();
    CharacterList& GetTargets() { return discoveredBodies; }
    /// A body that has been found and is not yet being dealt with.
    static bool IsDiscoveredBody(const CharacterPtr& character);
    /// Calls in bearers for the discovered bodies.
    static void RequestKindObjects();
    static void SetAlertSource(CharacterPtr source) { Instance().alertSource = std::move(source); }
    void AlertNearbyCharacters();
    static void ClearAlert();

    // Completion and end states

    /// Records the win. The won end state follows from the player's victory tree.
    void CompleteLevel();
    void KillAllAndComplete();
    void LoseLevel();
    void SetEndState(EndState state);
    EndState GetEndState() const { return endState; }
    static void ShowVictoryObject(bool show);

    // Leaving and restarting

    /// Both stop the level at once and change the scene after a fade. Only the first request of a run counts.
    void LeaveToScene(StartMode startMode, std::string_view sceneName);
    void Restart(Seed seed);
    void LeaveToMenu();
    void LeaveToCutscene();
    void RestartWithNewSeed() { Restart(Seed::Renew); }
    /// Offers a restart, from a second from now on, to a player who is being carried off.
    void OfferRestartOnKey();
    /// Confirm restarts the level while the offer shows: it presses the offer's prompt.
    Ref<GameObject> WouldPress(MenuPress press) const override;
    bool Reaches(const GameObject& /*object*/) const override { return false; }
    /// Plays the intro chosen on the extras page.
    static void LoadCutsceneScene();
    /// Clears the level away without changing the scene.
    void Teardown();

    // What the player may do.
    bool attackEnabled = true;
    bool useEnabled = true;
    bool inputEnabled = true;
    bool lostInputLock = false;
    // Set when the pause menu closes, so that the same press neither pauses again nor moves the player.
    bool skipPauseCheck = false;
    bool skipPlayerInput = false;

    bool paused = false;
    /// From Begin until an end state, or until the level is left.
    bool playing = true;
    /// Like playing, but already false during the victory animation.
    bool running = false;
    bool completed = false;
    bool ended = false;
    /// From the start of a leave or a restart until its scene has been loaded.
    bool IsLeaving() const { return leaving; }

    /// The profile's current level at Begin.
    int levelId = 0;
    float levelTime = 0;
    float finalTime = 0;
    int alertLevel = kMinAlertLevel;
    CharacterPtr alertSource;
    /// The pickup that an NPC put down last.
    Ref<UsableObject> droppedObject;

private:
    struct Score {
        int npcActions = 0;
        int combos = 0;
        int objects = 0;
        int targets = 0;
        int eliminated = 0;
    };

    void ResetRun();
    void SetUpHud();
    void StartChat();
    void Tick();
    void DrainBonus();
    void ClearPause();

    /// Ends the level's recording and drops the triggers that the level's characters wait on.
    static void StopRecordingAndTriggers();
    enum class NextBuild { Unchanged, ThisLevel };
    /// Makes the level the selected and current one, and saves; with ThisLevel the next level start builds it.
    static void MoveProfileTo(int level, NextBuild build = NextBuild::ThisLevel);
    void RecordWin();
    void StartVictory();
    int GetScoreWithBonus() const;
    void ShowRatePrompt();
    void EnterWon();
    /// Chooses the intro that follows the won level; false when none does.
    bool PickIntro();
    void EnterLost(EndState state);
    void ShowLostTitle();
    void ReportLoss(EndState reason) const;

    /// Stops the recording and the level at once; false when the level is already being left.
    bool BeginLeaving();
    /// The counters, the objectives, the chat vote and the restart keys.
    void StopLevelWork();
    /// Leaving, restarting and tearing down clear the level alike, but for the order, the message panel, the
    /// spawners and (not when tearing down) the controls.
    enum class Clearing { Leave, Restart, Teardown };
    void ClearLevel(Clearing road);
    void LoadSceneAfterFade(StartMode startMode, const std::string& sceneName);
    void ReloadAfterFade(Seed seed);
    void StartPollingRestartKeys();
    void RestartOnKey();
    void OnSceneUnloading();

    Score score;
    float bonus = kStartBonus;
    int randomSeed = 0;
    PlayMode playMode = PlayMode::Inspector;
    EndState endState = EndState::None;
    bool soundMuted = false;
    bool leaving = false;
    int lastPausedFrame = -1;
    CharacterList discoveredBodies;

    std::unique_ptr<LevelStage> stage;
    std::unique_ptr<HudMessagePanel> messagePanel;
    std::unique_ptr<ActionBar> actionBar;
    std::unique_ptr<ActionBanner> actionBanner;
    std::unique_ptr<ComboTracker> comboTracker;
    std::unique_ptr<ComboAnnouncer> comboAnnouncer;
    std::unique_ptr<LevelHud> levelHud;
    ActionQueue queue;
};
