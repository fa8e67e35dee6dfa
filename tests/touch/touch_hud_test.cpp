/*
 * Plays whole scenes in the arena with fingers, keys and a pad, and checks what the touch HUD
 * shows, where it stands and what a touch on it does. The tests switch the control scheme, zoom
 * the camera or place units and machines, step the frames that the HUD needs to catch up, then
 * read the HUD's objects by name. Level objects and HUD objects have different units, so
 * comparisons between them go through the screen, by way of the view that draws each one.
 */
#include "input/touch/touch_hud.h"
#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "input/touch/camera_zoom.h"
#include "input/touch/touch_hud_panels.h"
#include "npc/brain/npc_brain.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/widgets/button.h"
#include "session/level_session.h"
#include "touch/fingers.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/action_bar.h"
#include "ui/hud/speech_bubble.h"

namespace {

class TouchHudTest : public TouchArenaTest {
protected:
    // Names come in the order of the list, each with a space after it, so an expected string ends
    // in a space; with nothing shown it is empty.
    static std::string Shown() {
        std::string names;
        for (const char* name :
             {"Stick", "Knob", "Strike", "Use", "Carry", "UseMarker", "Actions", "Pause", "Record"}) {
            if (Hud(name)->ActiveSelf()) names += std::string(name) + " ";
        }
        return names;
    }
    static bool LooksDisabled(std::string_view name) {
        return Hud(name)->GetComponent<Button>()->State() == ButtonLook::Disabled;
    }
    /// "Clip x y" of the edge marker that shows.
    static std::string EdgeMarker() {
        const Ref<GameObject> marker = GameObject::Find("edge_marker");
        if (!marker) return "none";
        return fmt::format("{} {:.0f} {:.0f}", marker->GetComponent<SpriteAnimator>()->CurrentClipName(),
                           marker->Position().x, marker->Position().y);
    }
};

TEST_F(TouchHudTest, AGadgetsIconLandsOnItsSlotAtAnyZoom) {
    // Off the middle of the zoomed view, where the level's and the HUD's units part ways.
    const Vec2 away = kMiddle + Vec2(40, 30);
    const struct {
        ObjectType kind;
        ActionKind action;
        bool refreshesActions;
    } cases[] = {{ObjectType::ActionPickup, ActionKind::Spanner, true},
                 {ObjectType::RandomActionPickup, ActionKind::Disguise, false}};
    StartWith(ControlScheme::VirtualStick);
    CameraZoom::SetZoom(CameraZoom::Change::Absolute, 1, 2.5F);
    Step(10);
    for (const auto& [kind, action, refreshesActions] : cases) {
        SCOPED_TRACE(NameOf(kind));
        const Ref<UsableObject> pickup = AddObject("lucky_dip", kind, away);
        pickup->SetGrantedAction(action);
        pickup->Use();
        // The one in the air; those that landed stay, hidden.
        Ref<GameObject> icon;
        for (const Ref<GameObject>& child : LevelSession::GetHudRoot()->Children()) {
            if (child->Name() == "FlightIcon" && child->ActiveSelf()) icon = child;
        }
        ASSERT_TRUE(icon);
        // For the first pickup the action bar appears only when the icon lands. The second runs
        // with the bar already up from the first, so it is active while the icon still flies.
        EXPECT_EQ(Hud("Actions")->ActiveSelf(), !refreshesActions);
        const Ref<GameObject> picture = icon->Children().at(0);
        // The picture and the pickup are drawn by different views, so each is converted by its own
        // before the distance is taken.
        const auto onScreen = [](const GameObject& object) {
            return Camera::ViewOf(object).ToScreen(Vec2(object.Position()));
        };
        // It rises from the pickup as the player sees it, a little above.
        EXPECT_LT(glm::distance(onScreen(*picture), onScreen(pickup->Object())), 25);

        ASSERT_TRUE(StepUntil([&] { return !icon->ActiveSelf(); }, 120));
        // Icon and slot are compared directly, with no conversion, as both positions are in the
        // HUD's units. The icon is hidden by now but keeps the place where it landed.
        EXPECT_LT(glm::distance(Vec2(picture->Position()), Vec2(LevelSession::GetActionBar().GetSlotPosition(action))),
                  1);
        if (refreshesActions) {
            EXPECT_TRUE(Hud("Actions")->ActiveSelf()) << "refreshed on landing";
        }
    }
}

TEST_F(TouchHudTest, EachSchemeShowsItsOwnControlsAndThePauseScreenNone) {
    StartWith(ControlScheme::VirtualStick);
    EXPECT_TRUE(Display::GetInstance().keepAwake);
    EXPECT_FALSE(Display::GetInstance().verticalSync);
    EXPECT_EQ(Shown(), "Stick Knob Strike Use Carry Pause Record ");
    ControlSchemePrefs::SetSchemeByName("TapToMove");
    Step();
    EXPECT_EQ(Shown(), "UseMarker Pause Record ");

    // It pauses on the press; the finger then slides off onto the level, and its lift is no tap there.
    const Vec2 pause = At("Pause"), onLevel = OnScreen(kMiddle + Vec2(30, -20));
    Down(pause);
    EXPECT_TRUE(LevelSession::Instance().paused);
    Move(onLevel);
    Up(onLevel);
    EXPECT_TRUE(LevelSession::Instance().paused);
    // The HUD hides, its pause button too: a tap there would do nothing.
    EXPECT_EQ(Shown(), "");
    Press(Key::Escape);
    Step(30);
    EXPECT_EQ(Shown(), "UseMarker Pause Record ");
    EXPECT_EQ(PlayerAt(), kMiddle) << "the button's touch was no tap on the level";

    // A pad's button takes the touch controls away, all but the pause button, and still does its
    // own work on the zoom.
    Input::Push(PadEvent{PadControl::LeftBumper});
    Step(30);
    EXPECT_EQ(Shown(), "Pause ");
    EXPECT_LT(CameraZoom::GetZoom(), 1.95F);
}

TEST_F(TouchHudTest, ThePauseButtonIsGoneFromTheScoreSheetAndTheLostBanner) {
    for (const EndState end : {EndState::Won, EndState::Killed}) {
        SCOPED_TRACE(NameOf(end));
        StartWith(ControlScheme::TapToMove);
        // Taken while the button still shows; the tap further down aims at the place where it was.
        const Vec2 pause = At("Pause");
        LevelSession::Instance().SetEndState(end);
        Step(300);
        EXPECT_EQ(ScreenManager::GetScreen(ScreenType::LevelResult)->IsVisible(), end == EndState::Won);
        EXPECT_EQ(Shown(), "");
        TapAt(pause);
        EXPECT_FALSE(LevelSession::Instance().paused);
    }
}

// The seal appears while the level goes on, so the controls are still up and none of their areas
// may be covered by it.
TEST_F(TouchHudTest, TheSealOfAWonLevelStandsClearOfTheControlsThatStayUpAfterIt) {
    StartWith(ControlScheme::VirtualStick);
    LevelSession::ShowVictoryObject(true);
    Step();
    const Ref<GameObject> seal = GameObject::Find("victory_seal");
    ASSERT_TRUE(seal && seal->ActiveInHierarchy());
    EXPECT_EQ(Shown(), "Stick Knob Strike Use Carry Pause Record ");
    const Rect drawn = Camera::OnScreen(*seal->GetComponent<Sprite>());
    for (const Rect& control : TouchHud::ControlAreas()) EXPECT_FALSE(drawn.Overlaps(control));
}

TEST_F(TouchHudTest, TheStickSteersWhileTheOtherThumbRunsAndStrikes) {
    StartWith(ControlScheme::VirtualStick);
    const float zoom = CameraZoom::GetZoom();
    const Vec2 home = At("Knob");
    Down(home);
    // Far off the stick's picture.
    Move(home + Vec2(150, 0));
    Step(60);
    const float walked = PlayerAt().x - kMiddle.x;
    EXPECT_NEAR(walked, 39, 2);
    EXPECT_GT(At("Knob").x, home.x + 20);

    Down(At("Extras/Run"), 1);
    Step(60);
    // The distance is counted from the start, over both stretches. Walking on for another 60
    // frames would give only twice the first 39, about 78; 2.3 times is about 90, which takes
    // running.
    EXPECT_GT(PlayerAt().x - kMiddle.x, 2.3F * walked);
    Up(At("Extras/Run"), 1);
    // Finger 0 still holds the stick, so this is a second finger at work at the same time.
    TapAt(At("Strike"), 1);
    EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::Swing));
    EXPECT_EQ(CameraZoom::GetZoom(), zoom) << "two thumbs are no pinch";

    Up(home + Vec2(150, 0));
    // Taken right after the lift, with no frame between: the exact comparison below allows no
    // gliding on.
    const Vec2 stopped = PlayerAt();
    Step(60);
    EXPECT_EQ(PlayerAt(), stopped);
    EXPECT_EQ(At("Knob"), home);
}

TEST_F(TouchHudTest, ABubbleInAZoomedViewReadsAsAtRestAndKeepsClearOfTheButtonsAlongTheTop) {
    StartWith(ControlScheme::VirtualStick);
    CameraZoom::SetZoom(CameraZoom::Change::Absolute, 1, 2);
    Step(10);
    const auto onScreen = [](const Drawable& drawn) {
        const View view = Camera::ViewOf(drawn.Object());
        const Rect box = drawn.WorldBounds();
        const Vec2 min = view.ToScreen(box.Min());
        return Rect{min.x, min.y, view.ToScreen(box.Max()).x - min.x, view.ToScreen(box.Max()).y - min.y};
    };
    // The y axis points up, so a rectangle's y is its lower edge; the smaller of the two is the
    // height that no bubble may pass.
    const float buttons =
        std::min(onScreen(*Hud("Pause")->GetComponent<Sprite>()).y, onScreen(*Hud("Record")->GetComponent<Sprite>()).y);
    // Speakers under the pause button, in the top left corner, and at the right edge lower down.
    for (const Vec2& point : {Vec2(600, 280), Vec2(30, 330), Vec2(636, 150)}) {
        SCOPED_TRACE(fmt::format("{} {}", point.x, point.y));
        const CharacterPtr unit = AddUnit(Camera::Main()->ScreenToWorld(point));
        const Ref<SpeechBubble> bubble = unit->GetSpeechBubble();
        bubble->Show("a long line that runs to the end of the view", 50);
        Step(30);
        const Ref<Text> text = bubble->Object().GetComponentInChildren<Text>();
        const Rect line = onScreen(*text);
        const Rect frame = onScreen(*bubble->Object().FindChild("Frame")->GetComponent<Sprite>());
        const Rect tail = onScreen(*bubble->Object().FindChild("Tail")->GetComponent<Sprite>());
        // The height on the screen equals the text's own, unscaled height, although the camera is
        // zoomed to 2.
        EXPECT_NEAR(line.height, text->LocalBounds().height, 0.01F) << "as large as at rest";
        EXPECT_GE(frame.x, 0);
        EXPECT_LE(frame.Max().x, kViewWidth);
        EXPECT_GE(frame.y, 0);
        EXPECT_LE(frame.Max().y, buttons);
        // A frame pushed in from the view's edge must still reach past the tail on both sides, or
        // the tail would hang off it.
        EXPECT_LT(frame.x, tail.Centre().x);
        EXPECT_GT(frame.Max().x, tail.Centre().x);
        unit->Despawn();
        Step();
    }
}

// A body beside the player lights Carry. Once it has been picked up the button has to stay lit,
// though the body is now linked to the player.
TEST_F(TouchHudTest, UseAndCarryLightUpWhenThereIsSomethingToDo) {
    StartWith(ControlScheme::VirtualStick);
    EXPECT_TRUE(LooksDisabled("Use") && LooksDisabled("Carry"));
    const CharacterPtr unit = AddUnit(kMiddle + Vec2(10, 0));
    unit->Die();
    Step(60);
    EXPECT_FALSE(LooksDisabled("Carry"));
    TapAt(At("Carry"));
    Step(90);
    EXPECT_EQ(Player()->state.GetLinkedCharacter(), unit);
    EXPECT_FALSE(LooksDisabled("Carry"));
}

TEST_F(TouchHudTest, AGadgetBringsItsButtonWhoseTabShowsTheHint) {
    StartWith(ControlScheme::TapToMove);
    Step(60);
    Player()->GetActions().AddAndShow(ActionKind::Mallet);
    TapAt(At("Pause"));
    Press(Key::Escape);
    Step(30);
    // The button has two parts that answer differently: its tab opens the hint, while a tap on
    // Item, at the end, uses the gadget.
    TapAt(At("Actions/Tab"));
    Step(100);
    EXPECT_TRUE(Hud("HintPopup")->ActiveSelf());
    EXPECT_FALSE(Hud("Actions/Label")->ActiveSelf()) << "only the tutorial names the button";
    // Nothing takes the hint away again.
    Step(600);
    EXPECT_TRUE(Hud("HintPopup")->ActiveSelf());

    TapAt(At("Actions/Item"));
    EXPECT_TRUE(Player()->IsCurrentAnimation(CharacterAnimation::UseItem));
}

TEST_F(TouchHudTest, AWitnessOutOfSightIsPointedAtForAsLongAsItIsAlerted) {
    StartWith(ControlScheme::VirtualStick);
    const CharacterPtr witness = AddUnit({40, 150});
    witness->state.SetAlerted(true);
    // Left and right markers stand at a fixed x, 155 to either side of 320, and the space after
    // the number keeps a longer one from matching. The y is left open. At {300, 150} the witness
    // is in view, so the marker has to go and then come back for the last place.
    const std::pair<Vec2, const char*> cases[] = {{{40, 150}, "EdgeLeft 165 "},
                                                  {{600, 150}, "EdgeRight 475 "},
                                                  {{300, 310}, "EdgeTop "},
                                                  {{300, 150}, "none"},
                                                  {{300, 20}, "EdgeBottom "}};
    for (const auto& [place, expected] : cases) {
        Place(witness, place);
        Step(5);
        EXPECT_THAT(EdgeMarker(), testing::StartsWith(expected));
    }
    witness->state.SetAlerted(false);
    Step(5);
    EXPECT_EQ(EdgeMarker(), "none");
}

TEST_F(TouchHudTest, WardensBringABlinkingMarkerAndASirenThatEndsWithThem) {
    StartWith(ControlScheme::VirtualStick);
    AddUnit({40, 150}, CharacterRole::Responder);
    TouchHudPanels::ShowObjectPanel();
    Step(15);
    // A second van, which must not start a second siren over the first.
    TouchHudPanels::ShowObjectPanel();
    const auto glow = [](std::string_view panel) { return Hud(panel)->GetComponent<Sprite>()->GetColor().a; };
    const auto tint = [] { return GameObject::Find("edge_marker")->GetComponent<Sprite>()->GetColor(); };
    // Frame 77 after the first call, when blue leads; red leads 34 frames later, at 111. A siren
    // begun again by the second call would be 15 frames behind and miss these moments.
    Step(62);
    EXPECT_GT(glow("SirenGlow/Blue") - glow("SirenGlow/Red"), 0.7F);
    const Color before = tint();
    // Long enough for the marker's blink to have changed its colour.
    Step(18);
    EXPECT_NE(tint(), before);
    Step(16);
    EXPECT_GT(glow("SirenGlow/Red") - glow("SirenGlow/Blue"), 0.7F);

    TouchHudPanels::HideObjectPanel();
    // The fade-in under way still runs out, and fades its panel away once more; after that no panel starts again.
    EXPECT_TRUE(StepUntil([] { return Hud("SirenGlow/Blue")->ActiveSelf(); }, 40));
    // Lets that last fade finish, so that the 90 frames below would catch only a new one.
    Step(32);
    EXPECT_FALSE(
        StepUntil([] { return Hud("SirenGlow/Red")->ActiveSelf() || Hud("SirenGlow/Blue")->ActiveSelf(); }, 90));
    // The test never removes the Responder, so the marker has to go although its unit was not
    // despawned here.
    EXPECT_EQ(EdgeMarker(), "none");
}

TEST_F(TouchHudTest, TheSirenPanelsFadeInAndOutWithoutAFlash) {
    StartWith(ControlScheme::VirtualStick);
    AddUnit({40, 150}, CharacterRole::Responder);
    TouchHudPanels::ShowObjectPanel();
    // Each finished fade gives its panel full alpha back, in the frame in which the next fade starts over it.
    const std::array panels{Hud("SirenGlow/Blue"), Hud("SirenGlow/Red")};
    const auto alpha = [](const Ref<GameObject>& panel) { return panel->GetComponent<Sprite>()->GetColor().a; };
    std::array<float, 2> last{};
    int turns = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        for (std::size_t i = 0; i < panels.size(); ++i) {
            // The last alpha of a hidden panel is kept, so a panel that comes back at full alpha
            // after fading to 0 shows up as a jump.
            if (!panels[i]->ActiveSelf()) continue;
            const float now = alpha(panels[i]);
            if (frame > 0) {
                // At 0.05 a frame, a fade between 0 and 1 needs at least 20 frames; a flash would
                // do it in one.
                EXPECT_LE(std::abs(now - last[i]), 0.05F) << panels[i]->Name() << " at frame " << frame;
            }
            // Counts each arrival at exactly 0 from above, for both panels together: two apiece
            // make the four asked for below.
            if (now == 0 && last[i] > 0) ++turns;
            last[i] = now;
        }
    }
    EXPECT_GE(turns, 4) << "both panels faded out and in again";
}

}  // namespace

TEST_F(TouchHudTest, TheUseMarkerRidesOverAMachineInReachOnlyWhileTappingToMove) {
    StartWith(ControlScheme::TapToMove);
    // The marker's resting place, read before there is a machine for it to ride over; it has to
    // return here once the focus is lost.
    const Vec2 home = At("UseMarker");
    const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
    ASSERT_TRUE(StepUntil([&] { return urn->IsFocused(); }, 30));
    const Vec2 over = At("UseMarker");
    EXPECT_NEAR(over.x, OnScreen(urn->GetPosition()).x, 1);
    EXPECT_GT(over.y, OnScreen(urn->GetPosition()).y + 10);

    // The stick hides the marker wherever it was left, and the finger that lands there is no press of it.
    ControlSchemePrefs::SetSchemeByName("VirtualStick");
    Step();
    EXPECT_FALSE(Hud("UseMarker")->ActiveSelf());
    EXPECT_LT(glm::distance(At("UseMarker"), over), 1) << "it does not go back to its place";
    EXPECT_TRUE(urn->IsFocused());
    EXPECT_FALSE(LooksDisabled("Use"));
    // The finger comes down where the hidden marker still stands, and must count as a touch on the
    // level, not on the HUD.
    Down(over);
    EXPECT_FALSE(TouchHud::IsTouchOverUi());
    Up(over);

    ControlSchemePrefs::SetSchemeByName("TapToMove");
    Step();
    EXPECT_TRUE(Hud("UseMarker")->ActiveSelf());
    EXPECT_LT(glm::distance(At("UseMarker"), over), 1);
    // Out of reach of the machine, which drops its focus and so sends the marker home.
    Place(Player(), {100, 100});
    ASSERT_TRUE(StepUntil([&] { return !urn->IsFocused(); }, 30));
    EXPECT_EQ(At("UseMarker"), home);
}

// The marker stays over the machine, where the player taps it; a line said beside it moves off it, above it where
// there is room below the buttons along the top, else below it.
TEST_F(TouchHudTest, ABubbleKeepsOffTheUseMarker) {
    const struct {
        const char* where;
        Vec2 player;
        bool above;
    } cases[] = {{"in the middle", kMiddle, true}, {"under the buttons along the top", kMiddle + Vec2(0, 60), false}};
    StartWith(ControlScheme::TapToMove);
    CameraZoom::Reset();
    Step(30);
    const auto onScreen = [](const Drawable& drawn) {
        const View view = Camera::ViewOf(drawn.Object());
        const Rect box = drawn.WorldBounds();
        return Rect::Between(view.ToScreen(box.Min()), view.ToScreen(box.Max()));
    };
    for (const auto& [where, player, above] : cases) {
        SCOPED_TRACE(where);
        Place(Player(), player);
        const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, player + Vec2(0, 8));
        // At the machine, where a line said over its head would cover the marker.
        const CharacterPtr unit = AddUnit(player + Vec2(14, 10));
        ASSERT_TRUE(StepUntil([&] { return urn->IsFocused(); }, 30));
        // Where the marker stands before anything is said: it is the bubble that has to give way,
        // not the marker.
        const Vec2 marked = At("UseMarker");
        unit->GetSpeechBubble()->Show("a line as long as most of them", 200);
        Step(30);

        EXPECT_LT(glm::distance(At("UseMarker"), marked), 1);
        const GameObject& bubble = unit->GetSpeechBubble()->Object();
        const Rect frame = onScreen(*bubble.FindChild("Frame")->GetComponent<Sprite>());
        // Through the marker's bob, which the bubble does not follow.
        for (int frames = 0; frames < 12; ++frames, Step()) {
            const Rect marker = onScreen(*Hud("UseMarker/Picture")->GetComponent<Sprite>());
            const Rect tail = onScreen(*bubble.FindChild("Tail")->GetComponent<Sprite>());
            // Compared exactly in each of the 12 frames, so a bubble that moved with the bob even
            // slightly would fail.
            ASSERT_EQ(onScreen(*bubble.FindChild("Frame")->GetComponent<Sprite>()), frame);
            EXPECT_FALSE(frame.Overlaps(marker));
            EXPECT_FALSE(tail.Overlaps(marker));
            // With y pointing up, a bubble above has its tail's lower edge over the marker's top;
            // a bubble below has its frame's top under the marker's lower edge.
            EXPECT_EQ(tail.y > marker.Max().y, above);
            EXPECT_EQ(frame.Max().y < marker.y, !above);
        }
        unit->Despawn();
        // The old machine must be gone before the next case, or it could take the focus and the
        // marker from the new one.
        urn->Object().Destroy();
        Step();
    }
}

TEST_F(TouchHudTest, AMachineInReachKeepsItsFocusAndItsActionIconLitEveryFrame) {
    StartWith(ControlScheme::TapToMove);
    // The player is given the very action that the machine requires, before the machine is
    // spawned.
    Player()->GetActions().AddAndShow(ActionKind::Overclock);
    const Ref<UsableObject> urn = UsableObjectFactory::GetInstance().Spawn({.prefabName = "oil_urn",
                                                                            .type = ObjectType::InstantLethalTrap,
                                                                            .requiredAction = ActionKind::Overclock,
                                                                            .position = kMiddle + Vec2(0, 8)});
    ASSERT_TRUE(StepUntil([&] { return urn->IsFocused(); }, 30));
    // The icon hangs under an object named after the required action. It is looked up once, and
    // the loop then watches that same object.
    const Ref<GameObject> glow = urn->levelObject->FindPath("HudAnchor/Overclock/Glow");
    // Checked after each single frame, since a focus that dropped and came back between two longer
    // steps would go unnoticed. The glow is tested with its parents, as hiding one of them would
    // put it out too.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_TRUE(urn->IsFocused() && urn->levelObject->FindChild("Focus")->ActiveSelf() && glow->ActiveInHierarchy())
            << "frame " << frame;
        ASSERT_TRUE(Hud("UseMarker")->ActiveSelf());
    }
}
