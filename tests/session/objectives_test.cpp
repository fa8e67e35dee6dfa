/*
 * Checks the objectives that a level sets up and the scripted actions behind them: how many there
 * are, when an action runs, whether a used one comes back, and whom it brings into the level. The
 * manager is a singleton that keeps its state between setups, so tests clear it before they set up
 * another level.
 */
#include "characters/character_registry.h"
#include "session/objectives/objective.h"
#include "session/objectives/objective_manager.h"
#include "session/objectives/scripted_actions.h"
#include "support/yard_test.h"

namespace {

class ObjectivesTest : public YardTest {
protected:
    static ObjectiveManager& Objectives() { return ObjectiveManager::Instance(); }
};

TEST_F(ObjectivesTest, EachLevelGetsItsOwn) {
    for (const auto& [level, count] : {std::pair{0, 5U}, {7, 5U}, {13, 5U}, {14, 18U}, {1, 21U}, {2, 24U}, {16, 19U}}) {
        // Cleared first, so that the count is of this level alone.
        ObjectiveManager::Clear();
        Profile().SetLevel(level);
        Objectives().SetupLevel();
        EXPECT_EQ(Objectives().GetObjectives().size(), count) << level;
    }
}

TEST_F(ObjectivesTest, AnActionRunsAfterItsDelayAndNeverInAPause) {
    StartLevel(0);
    const Ref<GameObject> steps = Spawn(R"(
children:
  TutorialStep1: {}
  TutorialStep2: {children: {Hint: {active: false}, Marker: {active: false}}}
)");
    const Ref<GameObject> hint = steps->FindPath("TutorialStep2/Hint");
    Objectives().Register("", "walked", "far", 2, ScriptedActionId::TutorialStep2, 20);
    // Five of another sub-key count for nothing. The second right one completes the objective, and
    // it does so once.
    EXPECT_FALSE(Objectives().Progress("walked", "near", 5));
    EXPECT_FALSE(Objectives().Progress("walked", "far"));
    EXPECT_TRUE(Objectives().Progress("walked", "far"));
    EXPECT_FALSE(Objectives().Progress("walked", "far"));

    // The action waits 20 frames, and paused ones do not count: after 10 and 10 running frames
    // beside 100 paused ones the hint is still hidden, and the next frame shows it.
    for (int half = 0; half < 2; ++half) {
        Step(10);
        Session().paused = true;
        Step(50);
        Session().paused = false;
        EXPECT_FALSE(hint->ActiveSelf());
    }
    Step();
    EXPECT_TRUE(hint->ActiveSelf());
    EXPECT_FALSE(steps->FindChild("TutorialStep1")->ActiveSelf());
    EXPECT_EQ(CountEvents("step=1"), 1);
}

TEST_F(ObjectivesTest, AUsedActionIsNotOfferedAgainOnLaterLevels) {
    StartLevel(14);
    const auto first = Objectives().GetUnused().front();
    Objectives().Progress(first->GetKey(), first->GetSubKey());
    Step(160);
    // Clear drops the objectives but not the memory of used actions, so 12 of 13 are offered until
    // ClearUsed.
    ObjectiveManager::Clear();
    Objectives().SetupLevel();
    EXPECT_EQ(Objectives().GetUnused().size(), 12U);
    Objectives().ClearUsed();
    EXPECT_EQ(Objectives().GetUnused().size(), 13U);
}

TEST_F(ObjectivesTest, OnlyTheActionThatTheLevelHasAnEventForBringsAnybody) {
    StartLevel(1);
    for (int id = -1; id <= 31; ++id) {
        if (id != ToInt(ScriptedActionId::Guests)) ScriptedActions::Get(static_cast<ScriptedActionId>(id))();
    }
    Step(900);
    // After 15 seconds there are still just the player and the three targets.
    EXPECT_EQ(CharacterRegistry::CountCharacters(), 4);

    ScriptedActions::Get(ScriptedActionId::Guests)();
    EXPECT_TRUE(StepUntil([] { return CharacterRegistry::GetTargetsRemaining() > 3; }, 900));
}

}  // namespace
