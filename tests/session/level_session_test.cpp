/*
 * Plays levels from their start through win, loss, pause, restart and quitting, and checks what
 * that leaves in the session, the profile and the event counts. Tests move time by stepping
 * frames, sixty to a second of level time, so the frame numbers are durations. A typical test
 * starts a level, pushes keys or calls the session directly, steps until a state, scene or screen
 * appears, and then checks. Session, profile and managers are reached through static accessors, so
 * a loop over several cases relaunches the game where a case needs a new start.
 */
#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "characters/character_registry.h"
#include "foundation/game_settings.h"
#include "foundation/scene_changer.h"
#include "foundation/scene_names.h"
#include "foundation/scheduler.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/mobile_settings.h"
#include "npc/brain/npc_brain.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/services/dialogs.h"
#include "platform/services/files.h"
#include "platform/services/key_value_store.h"
#include "presentation/intro/intro_scene_boot.h"
#include "session/level_scene.h"
#include "session/objectives/objective_manager.h"
#include "session/profile/profile_codec.h"
#include "session/profile/save_manager.h"
#include "session/scenes.h"
#include "support/yard_test.h"
#include "ui/framework/key_reader.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/combo_tracker.h"
#include "ui/hud/countdown_clock.h"
#include "ui/screens/letter_banner.h"

namespace {

// The waits return a bool instead of asserting, so the caller decides whether a timeout ends the
// test or is just noted.
class LevelSessionTest : public YardTest {
protected:
    // Waits up to 1200 frames, twenty seconds, for a screen that exists, is visible and has no
    // overlay above it. Without the last condition the wait would end while the overlay still
    // covers the screen.
    bool Shows(ScreenType screen) {
        return StepUntil(
            [screen] {
                const Ref<MenuDialog> dialog = ScreenManager::GetScreen(screen);
                return dialog && dialog->IsVisible() && !ScreenManager::IsOverlayVisible();
            },
            1200);
    }
    bool EntersIntro() {
        return StepUntil([] { return Scene::CurrentName() == scenes::kIntro; }, 1200);
    }
    // Two frames follow the press, so that its effect can be checked on the next line. A test that
    // counts frames closely has to add them.
    void Press(Key key) {
        Input::PushKeyPress(key);
        Step(2);
    }
    // The positions keep the registry's order, so two results are equal only if equally many
    // characters stand at exactly the same places in the same order.
    static std::vector<Vec3> Positions() {
        std::vector<Vec3> positions;
        for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
            positions.push_back(character->GetPosition());
        }
        return positions;
    }
};

TEST_F(LevelSessionTest, AWinIsRecordedOnceAndUnlocksTheNextLevel) {
    StartLevel(3, PlayMode::Trainee);
    Step(130);
    // Completes twice: with the last death, and by its own call.
    Session().KillAllAndComplete();
    // Cut to whole seconds, as the record keeps it: 2.17 seconds count as 2.
    const int seconds = static_cast<int>(Session().levelTime);
    // As a combo would, during the victory animation.
    LevelSession::AddScoreFromCombo(84);
    AwaitEndState(EndState::Won);
    // Summed once the win has settled, so the 84 points that came in after the completion are
    // included, and the stored best score must include them too.
    const int total = LevelSession::GetTotalScore() + Session().GetBonusScore();
    EXPECT_TRUE(Shows(ScreenType::LevelResult));
    EXPECT_EQ(CountEvents("level_completed"), 1);

    // From here on the checks read what reached the file, not the profile that the win changed in
    // memory.
    Relaunch();
    SaveManager::Instance().Load();
    const LevelRecord record = Profile().GetRecord(3);
    EXPECT_EQ(record.GetBestScore(), total);
    EXPECT_EQ(record.GetBestTime(), seconds);
    EXPECT_EQ(record.GetCompletedModes(), std::vector{PlayMode::Trainee});
    // Winning level 3 opens level 4 with an empty record and goes no further: level 5 stays
    // locked.
    EXPECT_TRUE(Profile().IsLevelUnlocked(4));
    EXPECT_EQ(Profile().GetRecord(4).GetBestScore(), 0);
    EXPECT_FALSE(Profile().IsLevelUnlocked(5));
}

TEST_F(LevelSessionTest, ABonusThatHasRunOutCostsNoPoints) {
    StartLevel(3);
    LevelSession::AddScoreFromCombo(500);
    // An hour and a half of dawdling, without the rest of the game.
    for (int frame = 0; frame < 320'000; ++frame) SchedulerRunner::RunSecondaryTicks();
    // The 320,000 ticks are about 89 minutes at sixty a second, and the bonus goes on falling
    // below zero. The best score has to count a negative bonus as nothing: 500 points stay 500 and
    // do not shrink to less than 400.
    ASSERT_LT(Session().GetBonusScore(), -100);
    Session().CompleteLevel();
    EXPECT_EQ(Profile().GetRecord(3).GetBestScore(), 500);
}

TEST_F(LevelSessionTest, AWinIsFollowedByItsResultAndThenItsIntroOrTheLevelList) {
    // Each pair is a level and the intro that its win leads to: level 6 goes on to intro 9, level
    // 11 to intro 10, and -1 sends level 20 straight back to the level list.
    for (const auto& [level, intro] : {std::pair{6, 9}, {11, 10}, {20, -1}}) {
        SCOPED_TRACE(level);
        Relaunch();
        StartLevel(level);
        KillTargets();
        ASSERT_TRUE(Shows(ScreenType::LevelResult));
        // Return is pressed again at each check until the result screen accepts it. The end state
        // going back to None is the sign that the level has been left.
        const auto left = [this] {
            Press(Key::Return);
            return Session().GetEndState() == EndState::None;
        };
        ASSERT_TRUE(StepUntil(left, 600));
        if (intro >= 0) {
            ASSERT_TRUE(EntersIntro());
            EXPECT_EQ(IntroSceneBoot::GetIntroIndex(), intro);
            Step(5);
            Press(Key::Escape);
        }
        EXPECT_TRUE(Shows(ScreenType::LevelSelect));
        // The return visits are still locked after a win of level 6, and open in the cases of 11
        // and 20.
        EXPECT_EQ(Profile().IsLevelUnlocked(level_ids::kFirstReturnVisit), level >= 11);
    }
}

TEST_F(LevelSessionTest, TheDesktopLoadsTheStoredControlSchemeToo) {
    // The name has to be in the store before the game starts, because the check follows right
    // after the start.
    KeyValueStore::GetInstance().SetString("ControlScheme",
                                           ControlSchemePrefs::SchemeToName(ControlScheme::VirtualStick));
    StartAtTitle();
    EXPECT_FALSE(MobileSettings::IsMobile());
    EXPECT_EQ(MobileSettings::GetControlScheme(), ControlScheme::VirtualStick);
}

TEST_F(LevelSessionTest, ANewGameKeepsTheOldProgressInABackup) {
    StartAtTitle();
    Profile().UnlockLevel(5);
    Profile().UnlockPlayMode(PlayMode::Phantom);
    // A copy, since the new game resets the live profile and the backup is compared with what was
    // there before.
    const PlayerProfile before = Profile();
    LevelSession::SetPlayMode(PlayMode::Phantom);
    SceneChanger::StartNewGame();
    ASSERT_TRUE(EntersIntro());
    // A new game drops the level progress and goes back to the Inspector mode, but the unlocked
    // Phantom mode carries over.
    EXPECT_EQ(LevelSession::GetPlayMode(), PlayMode::Inspector);
    EXPECT_FALSE(Profile().IsLevelUnlocked(5));
    EXPECT_TRUE(Profile().IsPlayModeUnlocked(PlayMode::Phantom));

    std::vector<PlayerProfile> backups;
    for (const auto& file : std::filesystem::directory_iterator(DataDir())) {
        if (!file.path().filename().string().starts_with("profile.backup")) continue;
        backups.push_back(ProfileCodec::Decode(Service<Files>().Read(file.path()).value()));
    }
    // Comparing whole lists checks the number of backups too: none or two would fail just like one
    // with other contents.
    EXPECT_TRUE(backups == std::vector{before});
}

TEST_F(LevelSessionTest, ATeardownNeitherWinsNorLoses) {
    StartLevel(1);
    // Teardown removes the whole crowd, which must not pass for the death of the last target. The
    // 100 frames leave time for a delayed ending to show.
    Session().Teardown();
    Step(100);
    EXPECT_THAT(CharacterRegistry::GetAllCharacters(), testing::IsEmpty());
    EXPECT_FALSE(Session().completed);
    EXPECT_EQ(Session().GetEndState(), EndState::None);
}

TEST_F(LevelSessionTest, TheTutorialAndTheFinaleRunOnThroughTheirIntros) {
    // Level 0 goes through intro 1 into level 1, and level 12 through intro 14 into level 13, with
    // no key pressed before the intro. The order of the pairs matters: the second one leaves the
    // session in the epilogue, which the rest of the test plays on.
    for (const auto& [level, intro] : {std::pair{0, 1}, {12, 14}}) {
        Relaunch();
        StartLevel(level);
        KillTargets();
        ASSERT_TRUE(EntersIntro());
        EXPECT_EQ(IntroSceneBoot::GetIntroIndex(), intro);
        Press(Key::Escape);
        AwaitNextRun();
        EXPECT_EQ(Session().levelId, level + 1);
    }
    EXPECT_TRUE(Hud("EpilogueTag")->ActiveInHierarchy());

    // The epilogue runs on to the level choice too, by way of the credits.
    KillTargets();
    EXPECT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kCredits; }, 600));
    EXPECT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kMenu; }, 3500));
    EXPECT_TRUE(Shows(ScreenType::LevelSelect));
    EXPECT_EQ(Profile().GetCurrentLevel(), level_ids::kFirst);
}

TEST_F(LevelSessionTest, TheEpilogueRollsTheCreditsFadesThemAndOffersTheLevelChoice) {
    StartLevel(level_ids::kEpilogue);
    KillTargets();
    ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kCredits; }, 600));
    // The profile went back to the start, and was saved, as the level was left.
    EXPECT_EQ(Profile().GetSelectedLevel(), level_ids::kFirst);
    EXPECT_EQ(Profile().GetCurrentLevel(), level_ids::kFirst);

    const Ref<GameObject> panel = GameObject::Find("Credits")->FindChild("Panel");
    const Ref<GameObject> content = panel->FindChild("Content");
    const Ref<Sprite> night = panel->FindChild("Night")->GetComponent<Sprite>();
    Step();
    const float start = content->Position().y;
    // The roll takes 55 seconds, or 3300 frames, for a height of 1400. After 1650 frames it has
    // moved 700, and the night is still opaque.
    Step(55 * 60 / 2);
    EXPECT_NEAR(content->Position().y - start, 700, 2) << "half way, half the height";
    EXPECT_EQ(night->GetColor().a, 1);

    int frames = 0;
    // The roll is over when the content goes inactive, which should take the other 1650 frames.
    // The bound of 3300 keeps a roll that does not stop from hanging the test.
    for (; content->ActiveSelf() && frames < 55 * 60; ++frames) Step();
    EXPECT_NEAR(frames, 55 * 60 / 2, 2);
    EXPECT_NEAR(content->Position().y - start, 1400, 1);
    EXPECT_EQ(Scene::CurrentName(), scenes::kCredits) << "the night fades before the scene is left";
    // Ten frames into the fade the night is more than half gone but still there, and the scene has
    // to change within the next 60.
    Step(10);
    EXPECT_GT(night->GetColor().a, 0);
    EXPECT_LT(night->GetColor().a, 0.5);

    ASSERT_TRUE(StepUntil([] { return Scene::CurrentName() == scenes::kMenu; }, 60));
    EXPECT_TRUE(Shows(ScreenType::LevelSelect));
    Relaunch();
    SaveManager::Instance().Load();
    EXPECT_EQ(Profile().GetCurrentLevel(), level_ids::kFirst);
}

TEST_F(LevelSessionTest, EitherLossShowsItsBannerAndAnyKeyDealsANewCrowd) {
    StartLevel(1);
    for (const EndState loss : {EndState::Killed, EndState::TakenAway}) {
        const int seed = LevelSession::GetRandomSeed();
        // The two losses arrive differently: a death leads to its end state by itself after a
        // delay, while being taken away is set directly.
        loss == EndState::Killed ? Player()->Die() : Session().SetEndState(loss);
        AwaitEndState(loss);
        // Setting the same ending a second time must add nothing: there is still one banner, and
        // one event with this reason.
        Session().SetEndState(loss);
        Step(150);
        EXPECT_EQ(Scene::FindComponents<LetterBanner>().size(), 1U);
        Press(Key::Space);
        AwaitNextRun();
        EXPECT_NE(LevelSession::GetRandomSeed(), seed);
        EXPECT_EQ(CountEvents("reason=" + NameOf(loss)), 1);
    }
}

TEST_F(LevelSessionTest, AKeyHeldFromTheFlightDoesNotGoOnPastTheBanner) {
    StartLevel(1);
    const int seed = LevelSession::GetRandomSeed();
    // A key and a trigger go down before the loss and stay down through 300 frames of the banner.
    // Neither holding nor releasing them may start the next run; that takes a new press, even if
    // it is of the same key.
    Input::Push(KeyEvent{Key::Left, true});
    Input::Push(PadEvent{PadControl::RightTrigger, 1});
    Session().SetEndState(EndState::TakenAway);
    AwaitEndState(EndState::TakenAway);
    Step(300);
    EXPECT_EQ(Scene::FindComponents<LetterBanner>().size(), 1U);
    EXPECT_EQ(LevelSession::GetRandomSeed(), seed);
    Input::Push(KeyEvent{Key::Left, false});
    Input::Push(PadEvent{PadControl::RightTrigger, 0});
    Step(30);
    EXPECT_EQ(LevelSession::GetRandomSeed(), seed);
    Press(Key::Left);
    AwaitNextRun();
    EXPECT_NE(LevelSession::GetRandomSeed(), seed);
}

TEST_F(LevelSessionTest, TheKeyThatClosesAMessageDoesNotAlsoPause) {
    StartLevel(1);
    Service<Dialogs>().ShowMessage("Not saved", "The disk is full");
    Step(2);
    ASSERT_TRUE(Service<Dialogs>().IsOpen());
    // Escape would both close the message and pause the level. The message has to use the press
    // up, so that it takes a second one to pause.
    Press(Key::Escape);
    Step();
    EXPECT_FALSE(Service<Dialogs>().IsOpen());
    EXPECT_FALSE(Session().paused);
    Press(Key::Escape);
    EXPECT_TRUE(Session().paused);
}

TEST_F(LevelSessionTest, TheRestartKeyWorksInAnyFrameOnceAndKeepsTheCrowd) {
    StartLevel(1);
    // Read before the restart, as the crowd that the R key has to bring back exactly.
    const std::vector<Vec3> dealt = Positions();
    Session().OfferRestartOnKey();
    Step(97);

    // Return also chooses Resume in the pause menu, once Up has highlighted it.
    Press(Key::Escape);
    ASSERT_TRUE(Session().paused);
    Press(Key::Up);
    Press(Key::Return);
    Step(30);
    ASSERT_TRUE(Session().running && !Session().paused);

    Session().SetEndState(EndState::TakenAway);
    Step(150);
    Press(Key::R);
    AwaitNextRun();
    // These frames leave time for a second restart to show in the count.
    Step(30);
    // One start is the first and one is by R, so the Return in the pause menu did not count as a
    // restart. Equal positions show that the crowd was kept, where Space on the banner deals a new
    // one.
    EXPECT_EQ(CountEvents("level_started"), 2);
    EXPECT_EQ(Positions(), dealt);
}

TEST_F(LevelSessionTest, TheRestartOfferTellsWhatConfirmDoesWhileItShows) {
    StartLevel(1);
    const MenuInputFocus& focus = MenuInputFocus::Instance();
    Session().OfferRestartOnKey();
    Step(30);
    EXPECT_EQ(focus.GetKeyReader(), nullptr) << "before the offer shows";
    // With the 30 frames before, this makes 100. The offer appears somewhere between the two
    // checks and takes the menu keys.
    Step(70);
    // The test keeps this plain pointer across the pause, so the reader has to remain the same
    // live object until the next run begins.
    const KeyReader* keys = focus.GetKeyReader();
    ASSERT_NE(keys, nullptr);
    const Ref<GameObject> offer = keys->WouldPress(MenuPress::Confirm);
    ASSERT_TRUE(offer && offer->ActiveInHierarchy());
    EXPECT_EQ(offer->FindChild("Icon")->GetComponent<Sprite>()->FrameName(), "KeyConfirm");
    EXPECT_EQ(keys->WouldPress(MenuPress::Cancel), nullptr);

    Press(Key::Escape);
    ASSERT_TRUE(Session().paused);
    EXPECT_EQ(keys->WouldPress(MenuPress::Confirm), nullptr) << "the pause menu has the keys";
    Press(Key::Escape);
    Step(3);
    ASSERT_FALSE(Session().paused);

    // What it says it does, it does.
    const int started = CountEvents("level_started");
    Press(Key::Return);
    AwaitNextRun();
    EXPECT_EQ(CountEvents("level_started"), started + 1);
    EXPECT_EQ(focus.GetKeyReader(), nullptr) << "the next run offers nothing yet";
}

TEST_F(LevelSessionTest, AGrabThatEndsWhileTheLevelIsLeftOffersNoRestartAfterwards) {
    // Grabbed, the player pauses before the lift is over and restarts or quits: the lift ends during the fade.
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "restart");
        Relaunch();
        StartLevel(1);
        // The counts are compared as differences, so that neither this start nor the earlier case
        // weighs in.
        const int started = CountEvents("level_started");
        const int lost = CountEvents("level_lost");
        // The grab is begun directly through the brain of the last character, and the pause comes
        // two frames later, in the middle of it.
        CharacterRegistry::GetAllCharacters().back()->brain->TakeCharacter({}, Player());
        Step(2);
        Press(Key::Escape);
        ASSERT_TRUE(Session().paused);
        // Two steps down reach the restart and three reach quitting, which asks once more: the
        // Down and Return after 20 frames confirm it.
        for (int item = 0; item < (quit ? 3 : 2); ++item) Press(Key::Down);
        Press(Key::Return);
        if (quit) {
            Step(20);
            Press(Key::Down);
            Press(Key::Return);
            ASSERT_TRUE(Shows(ScreenType::LevelSelect));
        } else {
            AwaitNextRun();
        }
        Step(100);
        Press(Key::R);
        Step(100);
        // The restart accounts for one start and quitting for none. The R pressed after the first
        // 100 frames must add nothing, because no offer of the interrupted run may still be
        // listening.
        EXPECT_EQ(CountEvents("level_started") - started, quit ? 0 : 1);
        EXPECT_EQ(CountEvents("level_lost"), lost);
        // A level started by way of the menus is played in the menu scene, so this name is right
        // after the restart too.
        EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
    }
}

TEST_F(LevelSessionTest, NothingOfOneRunReachesTheNext) {
    StartLevel(1);
    // The two counts are taken before the test adds anything and are the measure for the next run.
    // They would show objectives or components that pile up with a restart.
    const std::size_t objectives = ObjectiveManager::Instance().GetObjectives().size();
    const auto countComponents = [] {
        return LevelSession::GetLevelRoot()->GetComponentsInChildren<Component>().size();
    };
    const std::size_t components = countComponents();
    bool calledLate = false;
    // From here the test fills what a run could leave behind: a delayed call, a looping sound,
    // points, an open combo, objective progress, a target, an alert and a coming loss.
    Scheduler::CallAfterFrames(100, "late", [&] { calledLate = true; });
    AudioManager::Instance().Play(sounds::kRoomSound, SoundCategory::Effects, Playback::Loop);
    LevelSession::AddScoreFromObject(37, "pressed");
    for (int kill = 0; kill < 3; ++kill) LevelSession::GetComboTracker().Report(ComboKind::Strike);
    ObjectiveManager::Instance().Progress(objective_keys::kBodyDisposed);
    Session().AddTarget(CharacterRegistry::GetAllCharacters().back());
    LevelSession::SetAlertSource(Player());
    CharacterRegistry::RaiseAlertLevel();
    // The loss is still 60 frames away when the restart begins.
    Player()->Die();
    // With the seed kept the same crowd is dealt, which makes the component counts comparable.
    Session().Restart(Seed::Keep);
    AwaitNextRun();
    EXPECT_EQ(countComponents(), components);

    const float before = Session().levelTime;
    // The late call needs 100 frames and the loss 60, so both would have come by the end of these
    // 300. They must also make five seconds: a clock that ran twice would show ten.
    Step(300);
    EXPECT_NEAR(Session().levelTime - before, 5, 0.01);
    EXPECT_FALSE(calledLate);
    EXPECT_EQ(Session().GetEndState(), EndState::None);
    EXPECT_EQ(CountEvents("level_lost"), 0);
    EXPECT_EQ(LevelSession::GetTotalScore(), 0);
    EXPECT_EQ(Session().alertLevel, LevelSession::kMinAlertLevel);
    EXPECT_FALSE(Session().alertSource);
    EXPECT_THAT(Session().GetTargets(), testing::IsEmpty());
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 3);
    EXPECT_EQ(ObjectiveManager::Instance().GetObjectives().size(), objectives);
    EXPECT_FALSE(ObjectiveManager::Instance().IsActionUsed(ScriptedActionId::Visitors));
    EXPECT_FALSE(AudioManager::Instance().IsPlaying(sounds::kRoomSound));
}

TEST_F(LevelSessionTest, LeavingForTheMenuTakesNothingOfTheRunAlong) {
    StartLevel(1);
    bool calledLate = false;
    Scheduler::CallAfterFrames(100, "late", [&] { calledLate = true; });
    Session().AddTarget(CharacterRegistry::GetAllCharacters().back());
    Player()->Die();
    Session().LeaveToMenu();
    ASSERT_TRUE(Shows(ScreenType::LevelSelect));
    // Time enough for the late call and the loss to come due, had they survived leaving the level.
    Step(100);
    EXPECT_FALSE(calledLate);
    EXPECT_THAT(Session().GetTargets(), testing::IsEmpty());
    EXPECT_EQ(Session().GetEndState(), EndState::None);
    EXPECT_EQ(CountEvents("level_lost"), 0);
}

// The way out is named "to the map", and leads there even while every place on it is still locked.
TEST_F(LevelSessionTest, QuittingTheTutorialLeadsToTheMapThoughNothingOnItIsOpenYet) {
    StartLevel(0);
    // The new profile goes into memory and into the file, so the menu finds nothing unlocked
    // whichever of them it reads.
    Profile() = PlayerProfile();
    SaveManager::Instance().Save(SaveMode::LocalOnly);
    Session().LeaveToMenu();
    EXPECT_TRUE(Shows(ScreenType::LevelSelect));
}

TEST_F(LevelSessionTest, ThePressThatClosesAMessageDoesNotReachTheTitle) {
    // Has to be in place before the start, as loading refuses it and shows a message over the
    // title.
    Service<Files>().Replace(SaveManager::kFileName, "damaged");
    StartAtTitle();
    Step(300);
    // This press closes the message and goes no further: 100 frames later the menu scene is still
    // there. It takes the second one to enter the intro.
    Press(Key::Return);
    Step(100);
    EXPECT_EQ(Scene::CurrentName(), scenes::kMenu);
    Press(Key::Return);
    EXPECT_TRUE(EntersIntro());
}

TEST_F(LevelSessionTest, APauseStopsTheClockButNotTheBonus) {
    StartLevel(1);
    Press(Key::Escape);
    const float time = Session().levelTime;
    const int bonus = Session().GetBonusScore();
    Step(300);
    EXPECT_EQ(Session().levelTime, time);
    // The bonus loses about one point in 100 frames, so a pause of 300 costs 3, give or take one,
    // while the level time stands still.
    EXPECT_NEAR(bonus - Session().GetBonusScore(), 3, 1);
}

TEST_F(LevelSessionTest, UnmutingGoesBackToTheChosenVolume) {
    StartLevel(1);
    GameSettings::GetInstance().SetEffectsVolume("40");
    AudioManager::Instance().Play(sounds::kDeathSound);
    // Held on to, so that both toggles are checked on a source that already exists and not on one
    // made after them.
    const Ref<AudioSource> source = AudioManager::Instance().FindEntry(sounds::kDeathSound)->source;
    LevelSession::ToggleSoundMute();
    EXPECT_EQ(source->Volume(), 0);
    LevelSession::ToggleSoundMute();
    // The setting of 40 gives this sound a source volume of 0.04, and unmuting has to come back to
    // that and not to full volume.
    EXPECT_FLOAT_EQ(source->Volume(), 0.04F);
}

TEST_F(LevelSessionTest, TheClocksEndTheirLevelsButNeverOverturnAnEnding) {
    // At fifty times the speed 400 frames last 400 / 60 * 50, about 333 seconds. That is more than
    // the clock of level 19 has left, which shows four minutes and some seconds at the start.
    const auto runOut = [this] {
        Time::SetTimeScale(50);
        Step(400);
    };
    StartLevel(19);
    Step();
    EXPECT_EQ(TextOf(Hud("Clock/Digits/Minutes")), "04");
    runOut();
    EXPECT_EQ(Session().GetEndState(), EndState::Killed);

    // The same clock runs out again, but after the targets have died: the win has to stand.
    Relaunch();
    StartLevel(19);
    KillTargets();
    runOut();
    EXPECT_EQ(Session().GetEndState(), EndState::Won);

    // In level 18 the end of the clock wins the level, unless it was lost before: completed stays
    // false after LoseLevel and becomes true without it.
    for (const bool lost : {true, false}) {
        Relaunch();
        StartLevel(18);
        if (lost) Session().LoseLevel();
        runOut();
        EXPECT_EQ(Session().completed, !lost);
    }
}

TEST_F(LevelSessionTest, TheCloseUpZoomsTheLevelAndNotTheHud) {
    StartLevel(level_ids::kCloseUp);
    EXPECT_EQ(Camera::ViewOf(*Player()->body.bodyObject).zoom, 2);
    EXPECT_EQ(Camera::ViewOf(*Hud("Score")).zoom, 1);
}

TEST_F(LevelSessionTest, TheStandAloneSceneRunsPausesAndRestartsWithoutMenus) {
    StartAtTitle();
    Scene::Load(scenes::kLevel);
    Step(3);
    ASSERT_TRUE(Session().running);
    EXPECT_EQ(CharacterRegistry::GetTargetsRemaining(), 3);
    // In the pause menu of this scene a single Down reaches the restart, where the one above the
    // menus takes two.
    for (const Key key : {Key::Escape, Key::Down, Key::Return}) Press(key);
    AwaitNextRun();
    EXPECT_EQ(Scene::CurrentName(), scenes::kLevel);
}

TEST_F(LevelSessionTest, AWinInTheStandAloneSceneGoesOnWithoutAResultScreen) {
    StartAtTitle();
    // The level is set in the profile before the scene loads, since there is no menu here to
    // choose it.
    Profile().SetLevel(3);
    Scene::Load(scenes::kLevel);
    Step(3);
    ASSERT_TRUE(Session().running);
    Session().KillAllAndComplete();
    AwaitEndState(EndState::Won);
    // Level 3 shows a result screen when it is started from the menus. Here the intro follows
    // without a key being pressed.
    EXPECT_TRUE(EntersIntro());
}

TEST_F(LevelSessionTest, ALossThatArrivesUnderTheStandAlonePauseMenuStartsTimeAgain) {
    StartAtTitle();
    Scene::Load(scenes::kLevel);
    Step(3);
    ASSERT_TRUE(Session().running);
    // The loss comes some frames after the death, and the pause opens in between. The wait for it
    // goes on at time scale 0, and the loss then has to close the pause, or time would stay
    // stopped.
    CharacterRegistry::GetPlayer()->Die();
    Press(Key::Escape);
    ASSERT_TRUE(Session().paused);
    ASSERT_EQ(Time::TimeScale(), 0);
    AwaitEndState(EndState::Killed);
    EXPECT_FALSE(Session().paused);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(LevelSessionTest, TheEditionFollowsTheLaunchOptionAcrossScenes) {
    for (const Edition edition : {Edition::Desktop, Edition::Touch}) {
        // Set before Relaunch, which takes the option up. The restart with a new seed then shows
        // that the edition outlasts a change of run.
        options.edition = edition;
        Relaunch();
        StartLevel(1);
        Session().Restart(Seed::Renew);
        AwaitNextRun();
        EXPECT_EQ(MobileSettings::IsMobile(), edition == Edition::Touch);
    }
}

TEST_F(LevelSessionTest, EveryCodeHasALayoutAndTheCopiesShareTheirs) {
    const auto layoutOf = [](int code) { return LevelScene::GetLayoutPrefab(static_cast<SceneCode>(code)); };
    const std::vector<std::string> written = Resources::GetInstance().List("levels");
    for (const SceneCode code : EnumValues<SceneCode>()) {
        // Random stands for a choice, which PickSceneCode makes, and not for a layout.
        if (code == SceneCode::Random) continue;
        // The prefab name carries a folder that the listing leaves out, so the part up to the
        // first slash is cut off: "levels/x" would become "x".
        const std::string layout = layoutOf(ToInt(code));
        EXPECT_THAT(written, testing::Contains(layout.substr(layout.find('/') + 1))) << NameOf(code);
    }
    // Several codes share a layout: 140 uses that of 42, 130 that of 121, and 22, 600 and 999 that
    // of 10. Code 31 must not fall in with that last group.
    const std::pair<int, int> copies[] = {{140, 42}, {130, 121}, {22, 10}, {999, 10}, {600, 10}};
    for (const auto& [copy, original] : copies) EXPECT_EQ(layoutOf(copy), layoutOf(original)) << copy;
    EXPECT_NE(layoutOf(31), layoutOf(10));
}

TEST_F(LevelSessionTest, ARandomLayoutIsOneThatALevelUses) {
    std::set<std::string> used;
    for (const LevelRecord& record : Profile().GetLevels()) {
        used.insert(LevelScene::GetLayoutPrefab(record.GetSceneCode()));
    }
    EXPECT_EQ(used.size(), 21U);
    std::set<std::string> picked;
    // If the 21 layouts are equally likely, 500 picks miss one of them less than once in a
    // thousand million runs. That allows comparing the whole sets: nothing unused is picked, and
    // nothing used is left out.
    for (int i = 0; i < 500; ++i, Step()) {
        picked.insert(LevelScene::GetLayoutPrefab(LevelScene::PickSceneCode(SceneCode::Random)));
    }
    EXPECT_EQ(picked, used);
}

TEST(LevelKindTest, TheSpecialLevelsAndTheCommunityOnesAreToldApart) {
    struct Case {
        int level;
        LevelKind kind;
        bool expected;
    };
    // The built-in levels end between 599 and 600. Regular leaves out the tutorial at 0 and the
    // epilogue at 13 but includes the finale at 12, and -1 is Regular without being built in.
    const Case cases[] = {
        {0, LevelKind::Tutorial, true}, {0, LevelKind::Regular, false},         {7, LevelKind::CloseUp, true},
        {7, LevelKind::Voting, false},  {13, LevelKind::Epilogue, true},        {13, LevelKind::Regular, false},
        {12, LevelKind::Regular, true}, {599, LevelKind::RegularBuiltIn, true}, {600, LevelKind::RegularBuiltIn, false},
        {600, LevelKind::Voting, true}, {-1, LevelKind::Regular, true},         {-1, LevelKind::RegularBuiltIn, false},
        {-1, LevelKind::Any, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(LevelSession::IsLevelOfKind(test.level, test.kind), test.expected)
            << "level " << test.level << ", kind " << static_cast<int>(test.kind);
    }
}

}  // namespace
