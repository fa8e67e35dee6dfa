/*
 * Checks the tools that appear when the game is launched with the developer option: hotkeys,
 * overlays, text panels and viewers. The fixture sets the option, and the tests start a level or
 * the title, feed in keys, clicks or drawing rates, and step the game. Results are read from the
 * texts of named objects, from the captured log lines or from a rendered picture. Tests that look
 * for a log line clear the log first where earlier output could be mistaken for it.
 */
#include "characters/character.h"
#include "characters/character_registry.h"
#include "characters/rooms/level_map.h"
#include "foundation/debug/debug_trace.h"
#include "integrations/developer/debug_hotkeys.h"
#include "integrations/developer/debug_log.h"
#include "integrations/developer/debug_text_panel.h"
#include "integrations/developer/overlays.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/sdl/offscreen_renderer.h"
#include "support/play_test.h"

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// The option is set in the constructor, so that it is in place before a test starts the game.
// TextOf uses the result of Find directly, so the named object must exist and be active.
class DeveloperTest : public PlayTest {
protected:
    DeveloperTest() { options.developer = true; }
    static std::string TextOf(std::string_view name) { return GameObject::Find(name)->GetComponent<Text>()->GetText(); }
};

TEST_F(DeveloperTest, HotkeysAndOverlaysExistOnlyForDevelopers) {
    for (const bool developer : {true, false}) {
        options.developer = developer;
        // A changed option takes effect at the next launch, hence the relaunch in each round. The
        // log is cleared afterwards so that the count covers this round's keys alone.
        Relaunch();
        logged.clear();
        StartLevel(1);
        Play("key 1\nkey Backspace\nwait 60");
        EXPECT_EQ(std::ranges::count(logged, "Hotkey: Customers"), developer ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(GameObject::Find("RateMain")), developer);
        EXPECT_EQ(Scene::FindComponents<DebugHotkeys>().size(), developer ? 1 : 0);
        EXPECT_EQ(Scene::FindComponents<DebugOverlay>().size(), developer ? 1 : 0);
        EXPECT_EQ(Scene::FindComponents<FrameRateOverlay>().size(), developer ? 1 : 0);
        const auto trace = Spawn("{}")->AddComponent<DebugTrace>();
        // Outside developer mode the trace can still be added and called, but it keeps nothing.
        trace->Add("thinking");
        EXPECT_EQ(trace->GetCount(), developer ? 1 : 0);
    }
}

TEST_F(DeveloperTest, EachHotkeyActsOnceInTheFrameItGoesDown) {
    StartLevel(1);
    const CharacterList everyone = CharacterRegistry::GetAllCharacters();
    const auto responder =
        std::ranges::find_if(everyone, [](const CharacterPtr& each) { return !each->state.isPlayer; });
    // The iterator is dereferenced below, so a level without other characters has to stop the test
    // here.
    ASSERT_NE(responder, everyone.end());
    (*responder)->state.flaggedTarget = true;
    logged.clear();
    // All four keys go down in the same frame and are not released during the thirty that follow.
    // A hotkey that acted for as long as it is held would log its line many times, and the exact
    // list below would not match.
    for (const Key key : {Key::Digit2, Key::Digit1, Key::Backspace, Key::Q}) Input::Push(KeyEvent{key});
    Step(30);
    const int room = ToInt(CharacterRegistry::GetPlayer()->GetRoom());
    EXPECT_TRUE((*responder)->state.IsDead());
    EXPECT_TRUE(LevelMap::IsFetchOneEach());
    EXPECT_THAT(LevelMap::GetFocusRoom(), Contains(CharacterRegistry::GetPlayer()->GetRoom()));
    std::vector<std::string> hotkeys;
    std::ranges::copy_if(logged, std::back_inserter(hotkeys),
                         [](const std::string& line) { return line.starts_with("Hotkey"); });
    EXPECT_THAT(hotkeys, testing::ElementsAre("Hotkey: Customers", fmt::format("Hotkey: gathering in room {}", room)));
}

TEST_F(DeveloperTest, HotkeysAlsoActOutsideALevel) {
    StartAtTitle();
    logged.clear();
    Play("key 1\nkey Backspace\nwait 10");
    EXPECT_EQ(std::ranges::count(logged, "Hotkey: Customers"), 1);
    // Without a player there is no room to gather in.
    EXPECT_THAT(logged, testing::Not(Contains(StartsWith("Hotkey: gathering"))));
}

TEST_F(DeveloperTest, TheOverlaysShowTheRateAtWhichTheWindowIsDrawn) {
    StartAtTitle();
    const auto counter = Spawn("{Text: {}, FpsCounter: {}}")->GetComponent<Text>();
    Display::GetInstance().drawRate = 20;
    // Seventy frames are more than the sixty samples that the rates are taken from, so nothing
    // from before the change is left.
    Step(70);
    EXPECT_EQ(TextOf("FrameRate"), "20.00 FPS");
    EXPECT_EQ(TextOf("RateMain"), "20.0");
    EXPECT_EQ(counter->GetColor(), (Color{1, 0.92F, 0.016F}));

    // A single slow picture among steady ones shows in the lowest rate of the last second.
    Display::GetInstance().drawInterval = 0.1F;
    Step();
    Display::GetInstance().drawInterval = 0.05F;
    Step(59);
    EXPECT_EQ(TextOf("RateMinimum"), "10.0");
    // The mean is taken over the rates of the sixty samples: (10 + 59 * 20) / 60 = 19.83. Dividing
    // sixty pictures by their total time of 3.05 seconds would show 19.7.
    EXPECT_EQ(TextOf("RateMain"), "19.8");
    EXPECT_EQ(TextOf("RateMaximum"), "20.0");
    // One more frame pushes the slow picture out of the sixty samples, and the minimum recovers at
    // once.
    Step();
    EXPECT_EQ(TextOf("RateMinimum"), "20.0");
}

TEST_F(DeveloperTest, TheFrameRateCounterAveragesTheRatesOfSinglePictures) {
    StartAtTitle();
    const auto counter = Spawn("{Text: {}, FpsCounter: {}}")->GetComponent<Text>();
    Display::GetInstance().drawRate = 60;
    for (const auto& [interval, shown, colour] : {std::tuple{1.0F / 60, "60.00 FPS", Color{0, 1, 0}},
                                                  {0.05F, "20.00 FPS", Color{1, 0.92F, 0.016F}},
                                                  {0.2F, "5.00 FPS", Color{1, 0, 0}}}) {
        Display::GetInstance().drawInterval = interval;
        // Sixty frames at one interval displace the rates of the former one, so the text shows the
        // plain rate: 1 / 0.05 = 20. The colour goes from green through yellow to red as the rate
        // falls.
        Step(60);
        EXPECT_EQ(counter->GetText(), shown);
        EXPECT_EQ(counter->GetColor(), colour) << shown;
    }
}

TEST_F(DeveloperTest, TheTextOutputsKeepTheirNewestLines) {
    StartAtTitle();
    for (int line = 1; line <= 31; ++line) {
        DebugLog::Log(std::to_string(line));
        if (line <= 26) DebugTextPanel::AddLine(std::to_string(line));
        DebugTextPanel::CountKey("key");
    }
    // Of 31 lines the log keeps thirty, 2 to 31. The panel below received 26 and keeps twenty, 7
    // to 26.
    EXPECT_THAT(TextOf("Log"), StartsWith("2\n"));
    EXPECT_THAT(TextOf("DebugLines"), StartsWith("7\n"));
    // The first call enters the key with 0, so 31 calls show 30.
    EXPECT_EQ(TextOf("DebugValues"), "key: 30\n");
}

TEST_F(DeveloperTest, TheViewersShowTextsDepthsAndTheirGrid) {
    StartLevel(1);
    Spawn("{name: Texts, Text: {}, TextTableViewer: {index: 0}}");
    Spawn("{name: Depths, Text: {}, DepthDebugLabel: {}}");
    Spawn("GizmoDrawer: {width: 600, height: 300}");
    Play("key 1");
    EXPECT_THAT(TextOf("Texts"), HasSubstr(" #1, length "));
    EXPECT_THAT(TextOf("Depths"), HasSubstr(CharacterRegistry::GetPlayer()->body.bodyObject->Name() + ": 90"));
    OffscreenRenderer renderer;
    renderer.Draw();
    // A corner of the grid to the right of the workshop panel's column of buttons.
    EXPECT_EQ(renderer.Pixels().At(1000, 720 - 100), (Pixel{0, 255, 0, 255}));
}

// Turns every message its object receives into a log line, so that a test can find it in `logged`.
class Ear final : public Component {
    void OnMessage(std::string_view message) override { Log::Info("heard {}", message); }
};

TEST_F(DeveloperTest, TheMessageTestersButtonsReachItsObject) {
    // The type has to be registered before Spawn can create it from its name.
    Service<ComponentRegistry>().Add<Ear>();
    Spawn("{Ear: {}, MessageTester: {}}");
    Input::PushClick({40, 345});
    Step(3);
    EXPECT_THAT(logged, Contains("heard TestStarted"));
    // Three frames pass after the click, and the message must still arrive exactly once.
    EXPECT_THAT(logged, Contains("heard TestNumber 100").Times(1));
}

TEST_F(DeveloperTest, ThePaletteFlasherBlinksAndFlashesInItsOwnTime) {
    StartAtTitle();
    const auto flasher = Spawn(R"(
PaletteFlasher: {}
children: {Blink: {active: false}, Group: {children: {Left: {Sprite: {}}, Right: {Sprite: {}}}}})");
    // Counts the steps until the child's own active flag has the wanted state. The limit of 1000
    // turns a child that never changes into a wrong number instead of an endless loop.
    const auto framesUntil = [&](const char* child, bool shown) {
        int frames = 0;
        for (; flasher->FindChild(child)->ActiveSelf() != shown && frames < 1000; ++frames) Step();
        return frames;
    };
    EXPECT_EQ(framesUntil("Blink", true), 30);
    EXPECT_EQ(framesUntil("Blink", false), 29);
    // The two waits above already used 30 + 29 = 59 frames, and these are added because the bounds
    // for the first flash count from the start. Bounds are used here since the flash, unlike the
    // blink, is not tied to an exact frame.
    EXPECT_THAT(59 + framesUntil("Group", true), testing::AllOf(testing::Ge(250), testing::Lt(500)));
    EXPECT_THAT(framesUntil("Group", false), testing::AllOf(testing::Ge(35), testing::Lt(90)));
}

}  // namespace
