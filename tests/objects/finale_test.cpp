/*
 * Plays the two-stage finale in a small foundry yard: the first stage tips the crucible over the
 * pit, the second empties it over the bay and the floor. The tests start the stages as scripted
 * actions, or leave it to the pourer in the cast, then count frames and look at which named scene
 * objects are showing and who has died. The second stage does nothing before the first has run, so
 * the order of the calls matters.
 */
#include "objects/events/level_event_object.h"
#include "platform/navigation/nav_grid.h"
#include "platform/render/sprite.h"
#include "set_piece_test.h"

namespace {

using enum ScriptedActionId;

// Three of these points lie inside the rooms that StartFoundry lays out. The last, at (250, 210),
// is left of the pit, which begins at x 264, and below the bay, which ends at y 168, so no metal
// should reach it.
constexpr Vec2 kInPit{320, 190};
constexpr Vec2 kInBay{260, 140};
constexpr Vec2 kOnFloor{380, 140};
constexpr Vec2 kByTheVent{250, 210};

class FinaleTest : public SetPieceTest {
protected:
    void StartFoundry(const std::string& cast = "firefighters: [40, 50]") {
        // The cast text goes inside the braces as it stands, so a caller passes the inner part of
        // a YAML flow map. The three rooms share edges: the pit's top is the bottom of the other
        // two, at y 168.
        StartYard("cast: {" + cast + "}" + R"(
rooms:
  pit: {rect: [264, 168, 376, 224], floor: steel_plates, id: CruciblePit}
  bay: {rect: [216, 120, 320, 168], floor: steel_plates, id: CastingBay}
  floor: {rect: [320, 120, 424, 168], floor: steel_plates, id: FoundryFloor}
props: {great_crucible: [320, 224]}
events: {taxi: [320, 26], cleanup_tanker: [200, 26]}
)");
    }

    /// One who takes no orders, and so stays where the metal comes.
    static CharacterPtr AddStubbornUnit(Vec2 point) { return AddUnit(point, CharacterRole::Bystander); }
    // Tells by name alone whether an object can be found, which is how the tests read the state of
    // the crucible.
    static bool Shows(std::string_view name) { return static_cast<bool>(GameObject::Find(name)); }
};

TEST_F(FinaleTest, TheStagesFloodTheirRoomsInOrderAndOnce) {
    StartFoundry();
    const CharacterPtr pit = AddStubbornUnit(kInPit), bay = AddStubbornUnit(kInBay), floor = AddStubbornUnit(kOnFloor);
    const CharacterPtr outside = AddStubbornUnit(kByTheVent);
    // Out of turn: with no first stage before it, the second must leave the crucible as it is.
    Run(FinaleSecondStage);
    Step(100);
    EXPECT_FALSE(Shows("Emptied"));

    const int score = LevelSession::Instance().GetObjectScore();
    Run(FinaleFirstStage);
    // The repeated call must add nothing. The score check below would catch a second payment, as
    // one death is worth 23.
    Run(FinaleFirstStage);
    EXPECT_EQ(CountOf(CharacterRole::Visitor), 2);
    EXPECT_FALSE(LevelEventRegistry::GetInstance().FindByType(LevelEventType::CleanupTanker));
    // Pins the kill to a single frame: alive after 58, dead after 59.
    Step(58);
    EXPECT_FALSE(pit->state.IsDead());
    Step();
    EXPECT_TRUE(pit->state.IsDead());
    EXPECT_EQ(LevelSession::Instance().GetObjectScore() - score, 23);
    Step(30);
    EXPECT_TRUE(Shows("Tipping") && !Shows("Upright") && !Shows("Panels"));
    const Ref<Sprite> crust = GameObject::Find("Tipping")->FindPath("Flood/Glow")->GetComponentInChildren<Sprite>();
    // The glow overlaps the pit by 2 on each side, so it spans (262, 166) to (378, 226).
    EXPECT_EQ(crust->WorldBounds(), Rect::Between({264, 168}, {376, 224}).Grown(2));
    EXPECT_TRUE(outside->state.IsConcealed());
    EXPECT_FALSE(bay->state.IsDead());

    Run(FinaleSecondStage);
    Step(49);
    EXPECT_FALSE(bay->state.IsDead());
    Step(40);
    EXPECT_TRUE(bay->state.IsDead() && floor->state.IsDead() && !outside->state.IsDead());
    EXPECT_TRUE(Shows("Emptied") && !Shows("Tipping"));
}

TEST_F(FinaleTest, PathsAvoidTheMetalOnceItIsThere) {
    StartFoundry();
    const auto walkable = [](Vec2 point) { return NavGrid::Active()->IsWalkable(NavGrid::CellAt(point)); };
    EXPECT_TRUE(walkable(kInPit));
    Run(FinaleFirstStage);
    // The pit may close only when the metal arrives, so the test waits for it, up to 120 frames,
    // instead of expecting it at once. The bay must stay open until its own stage.
    EXPECT_TRUE(StepUntil([&] { return !walkable(kInPit); }, 120));
    EXPECT_TRUE(walkable(kInBay));
    Run(FinaleSecondStage);
    EXPECT_TRUE(StepUntil([&] { return !walkable(kInBay); }, 120));
}

TEST_F(FinaleTest, ThePourerWaitsForTheCrowdToThinAndGivesWarning) {
    StartFoundry("pourer: [100, 200], shift: {kind: crowd, tree: Dummy, from: [200, 300], to: [480, 300], count: 14}");
    Step(600);
    EXPECT_FALSE(Shows("Tipping"));

    int recalled = 0;
    for (const CharacterPtr& unit : CharacterRegistry::GetAllCharacters()) {
        // The role is tested first, so only members of the crowd are counted. Six of the fourteen
        // die and eight remain, few enough for the pourer to begin.
        if (unit->state.role == CharacterRole::Crowd && recalled++ < 6) unit->Die();
    }
    // After the crowd has thinned there are still more than 420 frames of warning, and at most
    // 580, before the crucible tips. It then empties between 1290 and 1305 frames later.
    Step(420);
    EXPECT_FALSE(Shows("Tipping"));
    ASSERT_TRUE(StepUntil([] { return Shows("Tipping"); }, 160));
    Step(1290);
    EXPECT_FALSE(Shows("Emptied"));
    Step(15);
    EXPECT_TRUE(Shows("Emptied"));
}

TEST_F(FinaleTest, ItWaitsForVehiclesStandsStillInAPauseAndIsUndoneByARestart) {
    StartFoundry();
    Run(Guests);
    Run(FinaleFirstStage);
    // Without a vehicle the crucible is tipping by frame 89, as the first test shows, so 295
    // frames without it can only be the wait for the guests' arrival.
    Step(295);
    EXPECT_FALSE(Shows("Tipping"));
    ASSERT_TRUE(StepUntil([] { return Shows("Tipping"); }, 70));

    const CharacterPtr pit = AddStubbornUnit(kInPit);
    Press(Key::Escape);
    // The unit would die within 100 running frames, as the wait below shows, so surviving 100 here
    // means that time stood still.
    Step(100);
    EXPECT_FALSE(pit->state.IsDead());
    Press(Key::Escape);
    ASSERT_TRUE(StepUntil([&] { return pit->state.IsDead(); }, 100));

    Run(FinaleSecondStage);
    // Restarts with the second stage just begun. The new unit is then watched for 100 frames,
    // longer than either stage needs to kill, so a stage that outlived the restart would show.
    Restart();
    const CharacterPtr another = AddStubbornUnit(kInPit);
    Step(100);
    EXPECT_TRUE(Shows("Upright") && !Shows("Tipping") && !another->state.IsDead());
}

TEST_F(FinaleTest, TheBoardLightsOnePanelAfterAnother) {
    StartFoundry();
    std::vector<int> order;
    for (int frame = 0; frame < 400; ++frame, Step()) {
        const auto panels = GameObject::Find("Panels")->Children();
        for (int i = 0; i < std::ssize(panels); ++i) {
            const auto isLit = [](const Ref<GameObject>& cell) { return cell->ActiveSelf(); };
            // Records a panel when all its cells are lit and it was not the last one recorded, so
            // a panel lit for many frames counts once. Two panels lit together would be recorded
            // in turn as 0, 1, 0 and break the sequence checked below.
            if (std::ranges::all_of(panels[i]->Children(), isLit) && (order.empty() || order.back() != i))
                order.push_back(i);
        }
    }
    // Five entries take the sequence through all four panels and once past the wrap from 3 to 0.
    ASSERT_GE(order.size(), 5);
    for (std::size_t i = 1; i < order.size(); ++i) EXPECT_EQ(order[i], (order[i - 1] + 1) % 4);
}

}  // namespace
