/*
 * Drives levels frame by frame and checks what the HUD and the things drawn over the level show at
 * given frames. The first group starts level 1 in the yard, calls the session's trackers and
 * panels directly, steps a counted number of frames and reads the result back from named scene
 * objects. The second group runs in an empty arena and compares boxes on screen: speech lines,
 * rising scores, machine badges and unit icons have to give way to one another. Most waits are
 * exact frame counts, so a change to a duration in the HUD shows up here as a failed count. Many
 * of the arena tests also count the frames on which something was seen, so that they cannot pass
 * without having met the case.
 */
#include "characters/actions/character_actions.h"
#include "characters/character_registry.h"
#include "foundation/game_object_util.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_camera.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "session/scenes.h"
#include "support/arena_test.h"
#include "support/layout_check.h"
#include "support/yard_test.h"
#include "ui/hud/action_banner.h"
#include "ui/hud/action_bar.h"
#include "ui/hud/combo_tracker.h"
#include "ui/hud/floating_score.h"
#include "ui/hud/hint_popup.h"
#include "ui/hud/hud_message_panel.h"
#include "ui/hud/speech_bubble.h"

namespace {

class HudTest : public YardTest {
protected:
    void SetUp() override {
        // The yard has to be set up before a level can be started in it, and the tests below rely
        // on level 1 with its three targets.
        YardTest::SetUp();
        StartLevel(1);
    }
    // Reports straight to the combo tracker and kills nobody, so the count of targets stays as it
    // is. Several kills in one call arrive without a frame between them.
    static void Kill(ComboKind kind, int count = 1) {
        for (int i = 0; i < count; ++i) LevelSession::GetComboTracker().Report(kind);
    }
    static std::string Odometer() {
        std::string digits;
        // Walks a view and not the literal itself, whose terminating zero would be visited as a
        // sixth cell. The frame id of a digit's sprite is the code of the character it shows, so
        // the cast alone gives the text.
        for (const char cell : std::string_view("01234")) {
            digits += static_cast<char>(Hud(std::string("Score/Digit") + cell)->GetComponent<Sprite>()->FrameId());
        }
        return digits;
    }
};

TEST_F(HudTest, ShowsTheScoreAndTheTargets) {
    // Four digits in five cells, so the odometer has to fill up with a zero in front: 01234.
    LevelSession::AddScoreFromCombo(1234);
    CharacterRegistry::FindAliveCharacters(1).front()->Die();
    EXPECT_EQ(Odometer(), "01234");
    EXPECT_EQ(TextOf(Hud("Score/TargetsPanel/Value")), "01");
    EXPECT_EQ(TextOf(Hud("Score/TargetsPanel/Total")), "03");

    // 1234 and 100000 make 101234, one digit more than the odometer has cells. It stops at 99999,
    // while the score panel beside it shows the full sum.
    LevelSession::AddScoreFromCombo(100000);
    EXPECT_EQ(Odometer(), "99999");
    EXPECT_EQ(TextOf(Hud("Score/ScorePanel/Value")), "101234");
}

TEST_F(HudTest, ACombosWindowDecidesWhenItIsPaid) {
    // A lone kill is not paid, and counts towards the next combo however late that comes.
    Kill(ComboKind::Strike);
    // Far longer than the window of 100 frames measured below, so the lone kill has had time to be
    // dropped or paid if it were going to be.
    Step(500);
    for (int kill = 0; kill < 2; ++kill) {
        Kill(ComboKind::Strike);
        // One frame short of the window. The kill of the second pass therefore still joins the
        // combo and starts the wait again; the single step after the loop completes 100 frames
        // since the last kill and pays all three, 3 times 12 or 36.
        Step(99);
    }
    EXPECT_EQ(Session().GetComboScore(), 0);
    Step();
    EXPECT_EQ(Session().GetComboScore(), 3 * 12);

    // Both passes report the same double kill, but the first is paid after 1980 frames and the
    // next after 80. What went before makes the difference, so the two numbers cannot change
    // places.
    for (const int window : {1980, 80}) {
        const int before = Session().GetComboScore();
        Kill(ComboKind::MultiKill, 2);
        // Stops on the last frame before payment, which pins the window from both sides: nothing
        // yet here, and 2 times 50 one frame later.
        Step(window - 1);
        EXPECT_EQ(Session().GetComboScore(), before);
        Step();
        EXPECT_EQ(Session().GetComboScore(), before + 2 * 50);
    }
}

TEST_F(HudTest, AComboIsShownPraisedAndHiddenAgain) {
    Kill(ComboKind::Strike, 6);
    Step(105);
    EXPECT_EQ(TextOf(Hud("Combo/Value")), "6×");
    EXPECT_TRUE(Hud("ComboAnnouncer/Tier1")->ActiveInHierarchy());
    // A kill after the six were shown opens a new combo: the old count moves to the smaller place
    // and the new one starts from one, not from seven.
    Kill(ComboKind::Strike);
    EXPECT_EQ(TextOf(Hud("Combo/Previous")), "6×");
    EXPECT_EQ(TextOf(Hud("Combo/Value")), "1×");
    Step(260);
    EXPECT_FALSE(Hud("Combo")->ActiveSelf());
    EXPECT_FALSE(Hud("ComboAnnouncer/Tier1")->ActiveSelf());
}

TEST_F(HudTest, ScorePopupsFollowEachOtherAndGo) {
    const auto showing = [] { return Scene::FindComponents<ScorePopup>().size(); };
    // Three scores without a frame between them bring up one popup at first. By frame 35 two are
    // up at once, and by frame 135 they have all gone.
    for (int i = 0; i < 3; ++i) LevelSession::AddScoreFromObject(37, "pressed");
    ASSERT_EQ(showing(), 1U);
    EXPECT_EQ(TextOf(Scene::FindComponent<ScorePopup>()->Object()), "+37 PRESSED");
    Step(35);
    EXPECT_EQ(showing(), 2U);
    Step(100);
    EXPECT_EQ(showing(), 0U);
}

TEST_F(HudTest, WithoutTheScoreDigitsPointsStillCountButNoPopupShows) {
    Hud("Score")->Destroy();
    Step();
    // Confirms the precondition: with the digits still there, the missing popups at the end would
    // prove nothing.
    ASSERT_FALSE(LevelSession::GetScoreDigits());
    const int before = LevelSession::GetTotalScore();
    LevelSession::AddScoreFromObject(37, "pressed");
    LevelSession::AddScoreFromTarget(200, "flagged");
    LevelSession::AddScoreFromNpcAction(40, "talked");
    Step();
    // 37, 200 and 40 make 277 in the total, while the object score takes in just the 37 that came
    // from an object.
    EXPECT_EQ(LevelSession::GetTotalScore() - before, 277);
    EXPECT_EQ(LevelSession::Instance().GetObjectScore(), 37);
    EXPECT_EQ(Scene::FindComponents<ScorePopup>().size(), 0U);
}

TEST_F(HudTest, APopupStaysUprightOverABodyThatTurnsAndMirrors) {
    const Ref<GameObject> body = Player()->body.bodyObject;
    // A quarter turn, and then a mirroring by a negative scale. The two are checked apart below,
    // because a mirrored popup can still report an unturned rotation; the sign of its first axis
    // gives it away.
    body->SetRotation(glm::angleAxis(glm::half_pi<float>(), Vec3(0, 0, 1)));
    body->SetLocalScale({-1, 1, 1});
    Player()->ShowScorePopup(5, "turned");
    Step(10);
    const Ref<ScorePopup> popup = Scene::FindComponent<ScorePopup>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Object().Rotation(), Quat());
    EXPECT_GT(popup->Object().WorldPlacement().axes[0].x, 0) << "mirrored";
    // Over anyone who stands in front of the player, even at the level's bottom edge.
    EXPECT_LT(popup->Object().Position().z, GameObjectUtil::GetDepthForY(0));
}

TEST_F(HudTest, ABubbleTypesWholeCharactersAndDropsLinesWhileItIsUp) {
    const Ref<SpeechBubble> bubble = Player()->GetSpeechBubble();
    // In UTF-8 the first letter takes two bytes, so a bubble that typed by bytes would not show
    // exactly these two letters after one step and could cut a letter in half.
    bubble->Show("öl für mich", 50);
    Step();
    EXPECT_EQ(TextOf(bubble->Object()), "ÖL");
    bubble->Show("dropped", 50);
    // The line has 11 characters, and at four frames for each on top of the 50 asked for it is
    // still up after these 94 frames. The text is still the first one, so the second call was
    // ignored and not queued in its place.
    Step(50 + 4 * 11);
    EXPECT_EQ(TextOf(bubble->Object()), "ÖL FÜR MICH");
    Step(25);
    EXPECT_FALSE(bubble->Object().ActiveSelf());
}

TEST_F(HudTest, ABubbleNearAnEdgeOfTheViewSlidesOverItsTailToBeRead) {
    const Ref<SpeechBubble> bubble = Player()->GetSpeechBubble();
    // Where the speaker stands, and whether the frame can still span the tail right over it.
    const struct {
        float x;
        bool tailOverSpeaker;
    } cases[] = {{20, true}, {kViewWidth - 20, true}, {4, false}, {kViewWidth - 4, false}};
    // At 20 units from an edge the tail has to stay within 1 unit of the speaker; at 4 units it
    // may move up to 10. In all four places the frame stays inside the view and reaches past the
    // tail on both sides.
    for (const auto& [x, tailOverSpeaker] : cases) {
        SCOPED_TRACE(x);
        Player()->SetPosition(x, 100, Player()->GetPosition().z);
        bubble->Show("a long line from the very edge of the view", 50);
        Step(30);
        const Rect frame = bubble->Object().FindChild("Frame")->GetComponent<Sprite>()->WorldBounds();
        const float tail = bubble->Object().FindChild("Tail")->Position().x;
        EXPECT_GE(frame.x, 0);
        EXPECT_LE(frame.Max().x, kViewWidth);
        EXPECT_LT(frame.x, tail);
        EXPECT_GT(frame.Max().x, tail);
        EXPECT_NEAR(tail, x, tailOverSpeaker ? 1 : 10);
        // A bubble drops what it is told while a line is up, so this one has to be gone before the
        // next place is tried.
        Step(300);
    }
}

// A word of 40 letters, a space and four letters make exactly 45 and stay on one line, while a
// fifth letter makes 46 and moves the word down. Spaces at the ends are trimmed, but the one
// before a break is kept.
TEST(SpeechBubbleLayout, BreaksBetweenWordsAt45Characters) {
    const std::string forty(40, 'a');
    EXPECT_EQ(SpeechBubble::Layout("  " + forty + " four "), forty + " four");
    EXPECT_EQ(SpeechBubble::Layout(forty + " fiver"), forty + " \nfiver");
    // A word too long for a line is not cut. It is moved down whole, which leaves an empty first
    // line.
    EXPECT_EQ(SpeechBubble::Layout(forty + forty), "\n" + forty + forty);
    EXPECT_EQ(SpeechBubble::Layout(" "), "");
}

TEST_F(HudTest, EveryNoticeHasATextThatFitsAndAnIcon) {
    for (const HudMessageId id : EnumValues<HudMessageId>()) {
        Session().ShowStatusMessage(id);
        // The icon is found by the name of the notice's id, so a new id needs a sprite frame of
        // the same name as well as a text of at most three lines.
        EXPECT_EQ(Hud("Message/Icon")->GetComponent<Sprite>()->FrameName(), NameOf(id));
        EXPECT_THAT(TextOf(Hud("Message/Label")), testing::Not(testing::StartsWith("NOTICE.")));
        EXPECT_LE(Hud("Message/Label")->GetComponent<Text>()->LineCount(), 3);
    }
    // A scheme stored by the touch edition, which the desktop loads as well: keys are no taps.
    MobileSettings::SetControlScheme(ControlScheme::TapToMove);
    Session().ShowStatusMessage(HudMessageId::Striking);
    EXPECT_THAT(TextOf(Hud("Message/Label")), testing::HasSubstr("STRIKE."));

    // Filling in a notice does not count as showing the panel; ShowMessagePanel does that. Hiding
    // takes time: 10 frames after the call the panel still counts as shown, and after 14 it no
    // longer does.
    const HudMessagePanel& panel = LevelSession::GetMessagePanel();
    EXPECT_FALSE(panel.IsShown());
    Session().ShowMessagePanel();
    Step(20);
    Session().HideMessagePanel();
    Step(10);
    EXPECT_TRUE(panel.IsShown());
    Step(4);
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(HudTest, EveryActionGetsASlotWhoseFlashEnds) {
    ActionBar& bar = LevelSession::GetActionBar();
    for (const ActionKind kind : EnumValues<ActionKind>()) {
        if (kind == ActionKind::None) continue;
        Player()->GetActions().AddAndShow(kind);
        bool flashed = false;
        bar.FlashSlotThen(kind, [&] { flashed = true; });
        // Long enough for a whole flash; the next test finds one still running after 8 frames and
        // finished after 16.
        Step(16);
        EXPECT_TRUE(flashed) << NameOf(kind);
        // Still one slot although the loop has added several actions by now: a new action replaces
        // the slot of the one before and does not add another.
        EXPECT_EQ(Hud("ActionBar")->ChildCount(), 1);
    }
}

TEST_F(HudTest, AFlashShowsItsWayDownEvenWhereAGlowHasJustGoneOut) {
    ActionBar& bar = LevelSession::GetActionBar();
    Player()->GetActions().AddAndShow(ActionKind::Mallet);
    const Ref<GameObject> highlight = Hud("ActionBar")->Child(0)->FindChild("Highlight");
    bar.GlowSlotOn(ActionKind::Mallet);
    Step(10);
    // The player steps out of a machine's reach and uses the action a moment later.
    bar.GlowSlotOff(ActionKind::Mallet);
    // Two frames after the glow is told to end, so that whatever puts its highlight out is close
    // to the start of the flash. If that end also took the flash's highlight with it, the check
    // after the next 8 frames would find it inactive.
    Step(2);
    bool flashed = false;
    bar.FlashSlotThen(ActionKind::Mallet, [&] { flashed = true; });
    Step(8);
    EXPECT_TRUE(highlight->ActiveSelf()) << "the flash fades out in view";
    EXPECT_FALSE(flashed);
    Step(8);
    EXPECT_TRUE(flashed);
    EXPECT_FALSE(highlight->ActiveSelf());
}

TEST_F(HudTest, AFlashEndsEvenWhereANewActionHasTakenItsSlot) {
    ActionBar& bar = LevelSession::GetActionBar();
    Player()->GetActions().AddAndShow(ActionKind::Mallet);
    bool flashed = false;
    bar.FlashSlotThen(ActionKind::Mallet, [&] { flashed = true; });
    Step(2);
    // The bar keeps one slot, so a new action destroys the flashing one halfway up.
    Player()->GetActions().AddAndShow(ActionKind::Spanner);
    // With the two frames before, 22 since the flash began, more than the 16 a full one needs. The
    // callback has to come although its slot is gone, or whatever waits for it would wait for
    // good.
    Step(20);
    EXPECT_TRUE(flashed);
}

TEST_F(HudTest, ASlotIsFoundInTheLevelWithinTheView) {
    ActionBar& bar = LevelSession::GetActionBar();
    // An action without a slot gives the zero vector and not a failure.
    EXPECT_EQ(bar.GetSlotWorldPosition(ActionKind::Mallet), Vec3());
    Player()->GetActions().AddAndShow(ActionKind::Mallet);
    const Rect view = TouchCamera::GetView();
    EXPECT_TRUE(view.Contains(Vec2(bar.GetSlotWorldPosition(ActionKind::Mallet))));
    EXPECT_EQ(bar.GetSlotWorldPosition(ActionKind::Mallet).z, 0);
    // A point off the screen still lands on the view's edge.
    EXPECT_EQ(TouchCamera::ScreenToWorldClamped({-1000, 5000}), Vec2(view.x, view.Max().y));
}

TEST_F(HudTest, TheActionBannerTypesTheNameAndTidiesUp) {
    const Ref<GameObject> banner = Hud("action_banner");
    LevelSession::GetActionBanner().ShowAction(ActionKind::Mallet);
    Step(15);
    EXPECT_EQ(TextOf(banner->FindChild("Label")), "RUB");
    Step(150);
    // Frame 165 since the banner was shown: the icon's holder has come to rest at its place, 25
    // above its parent.
    EXPECT_FLOAT_EQ(banner->FindChild("IconHolder")->LocalPosition().y, 25);
    Step(170);
    EXPECT_FALSE(banner->ActiveSelf());
    // The icon has to be taken out when the banner closes, or the next action's icon would join it
    // in the same holder.
    EXPECT_EQ(banner->FindChild("IconHolder")->ChildCount(), 0);

    // The second showing matters because the holder now starts from the state the first one left.
    // It has to be hidden again until the icon's turn comes.
    LevelSession::GetActionBanner().ShowAction(ActionKind::Mallet);
    Step(15);
    EXPECT_FALSE(banner->FindChild("IconHolder")->ActiveSelf()) << "the next icon shows before it drops in";
}

TEST_F(HudTest, TheHintTypesPulsesAndFades) {
    const Ref<GameObject> object = GameObjectUtil::InstantiatePrefab("hud/hint_popup");
    const Ref<HintPopup> hint = object->GetComponent<HintPopup>();
    hint->Init();
    hint->Show("quietly");
    // Three letters a frame: seven letters take three steps, and the last of them adds just one.
    for (const char* shown : {"QUI", "QUIETL", "QUIETLY"}) {
        Step();
        EXPECT_EQ(TextOf(object), shown);
    }
    Step(118);
    EXPECT_NEAR(object->GetComponentInChildren<Text>()->GetColor().a, 0.5, 0.03);
    hint->Hide();
    Step(125);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(HudTest, AScrollRollLeavesTheLevelWhenItHasRolled) {
    const Ref<GameObject> roll = Spawn("{ScrollRoll: {}, children: {Panel: {children: {Content: {}}}}}");
    // 54 seconds at 60 frames each. The content is measured while the level is still there, since
    // two seconds later the level has been left and the layout is gone.
    Step(54 * 60);
    EXPECT_NEAR(roll->FindPath("Panel/Content")->Position().y, 1375, 2);
    Step(120);
    EXPECT_FALSE(LevelSession::GetLayout());
}

TEST_F(HudTest, LosingTheFocusPausesTheLevelInEitherScene) {
    // The menu scene's level, then the stand-alone level scene, as a community level or a restart in it is played.
    for (const bool standAlone : {false, true}) {
        SCOPED_TRACE(standAlone);
        if (standAlone) {
            // The first pass leaves its level paused, so the second begins from a new launch and
            // loads the level scene directly.
            Relaunch();
            Scene::Load(scenes::kLevel);
            ASSERT_TRUE(StepUntil([this] { return Session().running; }, 600));
            // Without this the second pass could run in the menu scene's level again and repeat
            // the first.
            ASSERT_EQ(Scene::CurrentName(), scenes::kLevel);
        }
        Step(3);
        EXPECT_FALSE(Session().paused);
        engine->SetFocused(false);
        Step(3);
        EXPECT_TRUE(Session().paused);
    }
}

}  // namespace

/// Lines said side by side in an empty level, with nothing else drawn near them.
class WhatIsSaidTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        StartArena();
    }
    // Objects of the HUD and of the level can have different cameras, so their world boxes cannot
    // be compared. Each is taken through its own camera to the screen first. The object needs a
    // Drawable of its own; one on a child is not looked for.
    static Rect OnScreen(const GameObject& object) {
        const Ref<Drawable> drawn = object.GetComponent<Drawable>();
        const View view = Camera::ViewOf(object);
        const Rect box = drawn->WorldBounds();
        return Rect::Between(view.ToScreen(box.Min()), view.ToScreen(box.Max()));
    }
    /// The frame and the tail of a line, as drawn.
    static Rect Said(const CharacterPtr& speaker) {
        const GameObject& bubble = speaker->GetSpeechBubble()->Object();
        const Rect frame = OnScreen(*bubble.FindChild("Frame")), tail = OnScreen(*bubble.FindChild("Tail"));
        return Rect::Between(glm::min(frame.Min(), tail.Min()), glm::max(frame.Max(), tail.Max()));
    }
    // 34 characters, below the 45 at which Layout breaks, so it is drawn as a single wide row.
    static constexpr std::string_view kLine = "a line as long as most of them are";

    /// Raises a score from the player and hands `look` where its letters lie on each frame until it is gone, `before`
    /// running ahead of each frame. Says on how many frames it was read.
    int WatchAScoreRise(const std::function<void(int frame, const Rect& letters)>& look,
                        const std::function<void(int frame)>& before = {}) {
        Player()->ShowScorePopup(40, "recalled");
        int read = 0;
        // The limit of 120 frames ends the loop even if the popup never goes away.
        for (int frame = 0; frame < 120 && Scene::FindComponent<ScorePopup>(); ++frame) {
            if (before) before(frame);
            Step();
            // Looked up again after the step, as the popup may have gone during it. A frame
            // without letters to read is passed over and not counted.
            const Ref<ScorePopup> popup = Scene::FindComponent<ScorePopup>();
            const std::optional<Rect> letters = popup ? popup->TextOnScreen() : std::nullopt;
            if (!letters) continue;
            ++read;
            look(frame, *letters);
        }
        return read;
    }
    /// On each frame that a score's letters pass over any of `parts`, all of them must have faded below `aside`. Says
    /// on how many frames they passed.
    int FramesAScorePassesOverThemStandingAside(const std::vector<Ref<Sprite>>& parts, float aside) {
        // The count lets the caller insist that the letters really passed over the parts; with
        // none, the check inside would never have run.
        int over = 0;
        WatchAScoreRise([&](int frame, const Rect& letters) {
            if (std::ranges::none_of(
                    parts, [&](const Ref<Sprite>& part) { return letters.Overlaps(OnScreen(part->Object())); }))
                return;
            ++over;
            for (const Ref<Sprite>& part : parts) EXPECT_LT(part->GetColor().a, aside) << "frame " << frame;
        });
        // The score is gone by now, and this frame gives the parts the chance to come back before
        // the caller looks at their colour.
        Step();
        return over;
    }
};

TEST_F(WhatIsSaidTest, ALineKeepsClearOfWhatItWouldLieOverAndStaysByItsSpeaker) {
    std::vector<CharacterPtr> earlier;
    const auto sayFirst = [&](Vec2 at) {
        earlier.push_back(AddUnit(kMiddle + at));
        earlier.back()->GetSpeechBubble()->Show(kLine, 300);
    };
    // The smallest box around all the earlier lines together. It starts from the first of them, so
    // sayFirst has to have been called.
    const auto earlierSaid = [&] {
        Rect all = Said(earlier.front());
        for (const CharacterPtr& line : earlier) {
            all = Rect::Between(glm::min(all.Min(), Said(line).Min()), glm::max(all.Max(), Said(line).Max()));
        }
        return all;
    };
    // Each arrangement returns a function and not a box, because what is kept clear of can move or
    // vanish, as a rising score does, and has to be measured anew on each frame.
    const struct {
        std::string_view what;
        /// Where the speaker stands against the player in the middle.
        Vec2 speaker;
        /// Sets up what the line would lie over, and says where that is on screen.
        std::function<std::function<Rect()>()> arrange;
    } cases[] = {
        {"a line started before it",
         {30, -60},
         [&] {
             sayFirst({0, -60});
             // Puts the first line up before the second begins, since it is the later one that has
             // to give way.
             Step(20);
             return earlierSaid;
         }},
        {"lines along the top of the view, which with the HUD's panels fill it from edge to edge, said from above it",
         {-120, 200},
         [&] {
             for (const float x : {-260.0F, 0.0F}) sayFirst({x, 200});
             Step(20);
             return earlierSaid;
         }},
        {"the player, who stands just behind",
         {0, -34},
         [] { return [] { return OnScreen(Player()->GetSprite()->Object()); }; }},
        {"a score rising from the player",
         {20, -20},
         [] {
             Player()->ShowScorePopup(40, "recalled");
             return [] {
                 // Until it has gone.
                 const Ref<ScorePopup> popup = Scene::FindComponent<ScorePopup>();
                 return popup ? OnScreen(*popup->Object().FindChild("Score")) : Rect{};
             };
         }},
        {"the score panel at the top of the HUD",
         {-250, 150},
         [] { return [] { return OnScreen(*LevelSession::GetHudRoot()->FindPath("Score/ScorePanel")); }; }},
        {"a guide arrow over the speaker's head",
         {-60, -70},
         [this] {
             // SpeechClearance is what marks a plain sprite like this as something to keep clear
             // of.
             const Ref<GameObject> arrow =
                 Spawn("{name: Arrow, at: [260, 160], Sprite: scenery/training/pointer0, SpeechClearance: {}}");
             return [arrow] { return OnScreen(*arrow); };
         }},
        {"the badge over a machine in reach",
         {40, -24},
         [this] {
             const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
             // The badge does not show at once, and the function returned below takes the first
             // marker, so there has to be one.
             EXPECT_TRUE(StepUntil([&] { return !urn->MarkersOnScreen().empty(); }, 30)) << "no badge shows";
             return [urn] { return urn->MarkersOnScreen().front(); };
         }},
        {"the alert over a witness's head",
         {40, -24},
         [this] {
             const CharacterPtr witness = AddUnit(kMiddle + Vec2(40, 28));
             witness->state.SetAlerted(true);
             EXPECT_TRUE(StepUntil([&] { return !witness->IconsShown().empty(); }, 30)) << "no alert shows";
             return [witness] { return OnScreen(witness->IconsShown().front()->Object()); };
         }},
    };
    for (const auto& [what, speakerAt, arrange] : cases) {
        SCOPED_TRACE(what);
        // Runs before the speaker exists, so that what is to be avoided is there first.
        const std::function<Rect()> over = arrange();
        const CharacterPtr speaker = AddUnit(kMiddle + speakerAt);
        speaker->GetSpeechBubble()->Show(kLine, 200);
        const Rect before = over();
        // Typed out, and kept up for a while.
        Step(20);
        int overIt = 0;
        for (int frame = 0; frame < 30; ++frame, Step()) {
            const Rect said = Said(speaker), figure = OnScreen(speaker->GetSprite()->Object());
            overIt += said.Overlaps(over()) ? 1 : 0;
            // Near its speaker still: above, or beside where the top of the screen leaves no room above.
            EXPECT_LT(said.y - figure.Max().y, 70);
            // The gap to the side between line and figure, or zero where they share some width.
            // With a figure from 300 to 320, a line from 310 to 420 gives -10 and -120, and so 0;
            // a line from 350 on gives 30.
            EXPECT_LT(std::max({said.x - figure.Max().x, figure.x - said.Max().x, 0.0F}), 60);
        }
        EXPECT_EQ(overIt, 0) << "frames of 30 over it";
        // What was there first stays where it was.
        if (!earlier.empty()) {
            EXPECT_EQ(over(), before);
        }
        speaker->Despawn();
        for (const CharacterPtr& line : earlier) line->Despawn();
        // The list is shared by all cases, and its being empty is what tells the cases without
        // earlier lines apart.
        earlier.clear();
        Step(60);
    }
}

TEST_F(WhatIsSaidTest, OneWhoSpeaksAgainKeepsClearOfALineStartedWhileItWasUp) {
    const CharacterPtr again = AddUnit(kMiddle + Vec2(30, -60)), other = AddUnit(kMiddle + Vec2(0, -60));
    // A brief line that makes this speaker the first to have spoken. If precedence went by speaker
    // and not by line, its second line would wrongly push the other aside.
    again->GetSpeechBubble()->Show("no", 1);
    Step();
    other->GetSpeechBubble()->Show(kLine, 300);
    ASSERT_TRUE(StepUntil([&] { return !again->GetSpeechBubble()->IsShowing(); }, 120));
    Step(5);
    const Rect before = Said(other);
    // Its second line is started after the other's, and gives way to it.
    again->GetSpeechBubble()->Show(kLine, 200);
    Step(20);
    EXPECT_FALSE(Said(again).Overlaps(Said(other)));
    EXPECT_EQ(Said(other), before) << "the line said first moved";
}

TEST_F(WhatIsSaidTest, ALineStandsUprightOverASpeakerTurnedLateInTheFrame) {
    // Trees and walkers turn figures after the characters have been ticked, and the registry sets them upright again
    // at the end of the frame, before it is drawn; a half turn, as a wreck that tumbles takes.
    struct Turner : Tracked {};
    const Turner turner;
    Ref<GameObject> figure;
    // Set up before the speaker is added, while the reference is still empty, hence the test
    // inside. From then on it undoes at the end of each frame the half turn made during the
    // animation phase.
    Engine::Current().EveryFrame(Phase::EndOfFrame, {&turner, [&] {
                                                         if (figure) figure->SetRotation(Quat());
                                                     }});
    const CharacterPtr speaker = AddUnit(kMiddle + Vec2(0, -60));
    figure = Ref<GameObject>(&speaker->GetSprite()->Object());
    speaker->GetSpeechBubble()->Show(kLine, 200);
    Step(20);
    // Started once the line is up. A bubble placed from the figure as it is between the two phases
    // would hang upside down or below the head.
    Engine::Current().EveryFrame(
        Phase::Animation, {&turner, [&] { figure->SetRotation(glm::angleAxis(glm::pi<float>(), Vec3(0, 0, 1))); }});
    const GameObject& bubble = speaker->GetSpeechBubble()->Object();
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        const Rect paper = OnScreen(*bubble.FindChild("Frame")), line = OnScreen(*bubble.FindChild("Label"));
        EXPECT_EQ(bubble.FindChild("Frame")->Rotation(), Quat()) << "frame " << frame;
        EXPECT_TRUE(paper.Contains(line.Min()) && paper.Contains(line.Max())) << "frame " << frame;
        EXPECT_GT(paper.y, OnScreen(*figure).Max().y - 1) << "over the head";
    }
}

TEST_F(WhatIsSaidTest, AScoreRisesFromWhereThePlayerIsNotFromWhereThePlayerWas) {
    Player()->ShowScorePopup(40, "recalled");
    // Walking up, faster than a score rises.
    int read = 0;
    for (int frame = 0; frame < 40; ++frame) {
        // Two units a frame, 78 by the last one. A score that rose from the place where it was
        // earned would be overtaken by the figure and lie across it.
        Place(Player(), kMiddle + Vec2(0, 2.0F * static_cast<float>(frame)));
        Step();
        const Ref<ScorePopup> popup = Scene::FindComponent<ScorePopup>();
        ASSERT_TRUE(popup);
        const GameObject& label = *popup->Object().FindChild("Score");
        // Once it has faded in far enough to be read.
        if (label.GetComponent<Text>()->GetColor().a < 0.5F) continue;
        ++read;
        EXPECT_FALSE(OnScreen(label).Overlaps(OnScreen(Player()->GetSprite()->Object()))) << "frame " << frame;
    }
    EXPECT_GT(read, 20);
}

TEST_F(WhatIsSaidTest, TheBadgeOverAMachineStandsAsideWhileAScoresLettersPassOverIt) {
    const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(urn->HintBadge()); }, 30)) << "no badge shows";
    const Ref<Sprite> badge = urn->HintBadge();
    // The letters have to cross the badge on more than five frames, and on each of them it must be
    // less than half visible.
    EXPECT_GT(FramesAScorePassesOverThemStandingAside({badge}, 0.5F), 5) << "the score never passed over the badge";
    EXPECT_EQ(badge->GetColor().a, 1);
}

TEST_F(WhatIsSaidTest, AScoreIsReadWholeOverWhatStandsInFrontInTheLevelAndAtTheScreensEdge) {
    const struct {
        std::string_view what;
        Vec2 player;
        /// What the level draws in front of the player, where the score rises, if anything.
        std::string_view front;
    } cases[] = {
        {"a sign drawn in front of all in the level", kMiddle,
         "{name: Sign, at: [320, 218, -40], scale: [5, 3, 1], Sprite: prompts/panel}"},
        {"the player at the screen's left edge", {10, 180}, ""},
        {"the player at the screen's right edge", {630, 180}, ""},
        // As the achievement's card is, which hides what lies under it.
        {"a card laid over the level where the score rises", kMiddle,
         "{name: Card, layer: 5, at: [320, 225, -9.5], SpeechClearance: {}, "
         "Sprite: {sprite: hud/panels/gold_plate, size: [300, 44]}}"},
    };
    LayoutCheck check;
    for (const auto& [what, at, front] : cases) {
        SCOPED_TRACE(what);
        Place(Player(), at);
        const Ref<GameObject> sign = front.empty() ? nullptr : Spawn(std::string(front));
        Step();
        const int read = WatchAScoreRise([&](int frame, const Rect& letters) {
            EXPECT_GE(letters.x, 0) << "frame " << frame;
            EXPECT_LE(letters.Max().x, kViewWidth) << "frame " << frame;
            // The card carries the clearance mark and the sign does not. Letters must stay off the
            // card altogether, while over the sign it is enough that they are drawn in front.
            if (sign && sign->GetComponent<SpeechClearance>()) {
                EXPECT_FALSE(letters.Overlaps(OnScreen(*sign))) << "frame " << frame;
            }
            // The layout check may report other faults in so bare a scene; what counts here is
            // whether something is covered.
            for (const std::string& fault : check.InspectScene({})) {
                EXPECT_EQ(fault.find("is covered by"), std::string::npos) << "frame " << frame << ": " << fault;
            }
        });
        EXPECT_GT(read, 20);
        GameObjectUtil::Destroy(sign);
        Step(10);
    }
}

TEST_F(WhatIsSaidTest, AScoreRisesUpToAPanelAboveItAndGoesOnFromThereWithoutAJump) {
    const Ref<GameObject> panel = LevelSession::GetHudRoot()->FindPath("Score/TargetsPanel");
    const Rect under = OnScreen(*panel);
    // Right below the middle of the panel, so the score meets its lower edge on the way up.
    Place(Player(), {under.Centre().x, under.y - 40});
    Step();
    std::optional<float> top;
    int held = 0;
    WatchAScoreRise(
        [&](int frame, const Rect& letters) {
            EXPECT_FALSE(letters.Overlaps(under)) << "frame " << frame;
            if (top) {
                // From one frame to the next the top of the letters may move by 1.5 at most, both
                // while the panel holds the score back and when it is let go.
                EXPECT_NEAR(letters.Max().y, *top, 1.5F) << "frame " << frame;
            }
            top = letters.Max().y;
            // Counts the frames on which the letters come within 6 units of the panel's lower
            // edge. Without enough of them the score was never held there, and the check for a
            // jump would say little.
            held += *top > under.y - 6 ? 1 : 0;
        },
        // The player walks out from under the panel on the way.
        [&](int frame) {
            if (frame == 30) Place(Player(), {under.x - 120, under.y - 40});
        });
    EXPECT_GT(held, 20) << "it never rose as far as the panel";
}

TEST_F(WhatIsSaidTest, AScoreThatWouldStartOnAPanelStartsClearOfIt) {
    for (const std::string_view path : {"Score/ScorePanel", "Score/TargetsPanel"}) {
        const Rect under = OnScreen(*LevelSession::GetHudRoot()->FindPath(path));
        // Ten units in from either side and the middle, since the shortest way clear of the panel
        // differs between them.
        for (const float x : {under.x + 10, under.Centre().x, under.Max().x - 10}) {
            SCOPED_TRACE(fmt::format("{} at {}", path, x));
            Place(Player(), {x, under.y - 25});
            Step();
            const int read = WatchAScoreRise(
                [&](int frame, const Rect& letters) { EXPECT_FALSE(letters.Overlaps(under)) << "frame " << frame; });
            EXPECT_GT(read, 20);
            Step(10);
        }
    }
}

TEST_F(WhatIsSaidTest, TheIconsOverAUnitsHeadStandAsideTogetherWhileAScoresLettersPassOverThem) {
    const CharacterPtr witness = AddUnit(kMiddle + Vec2(0, 8));
    witness->state.SetAlerted(true);
    ASSERT_TRUE(StepUntil([&] { return !witness->IconsShown().empty(); }, 30)) << "no alert shows";
    const std::vector<Ref<Sprite>> icons = witness->IconsShown();
    // Stricter than for a machine's badge: the icons have to be all but invisible, not merely
    // below half.
    EXPECT_GT(FramesAScorePassesOverThemStandingAside(icons, 0.01F), 5) << "the score never passed over the alert";
    for (const Ref<Sprite>& icon : icons) EXPECT_EQ(icon->GetColor().a, 1);
}

TEST_F(WhatIsSaidTest, APickupIconStandsAsideWithItsBadgeAndGlowWhileAScoresLettersPassOverIt) {
    const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
    urn->SetRequiredAction(ActionKind::Fuse);
    // The badge alone is one marker; a second shows that the icon for the required action has come
    // up too.
    ASSERT_TRUE(StepUntil([&] { return urn->Markers().size() > 1; }, 30)) << "no pickup icon shows";
    std::vector<Ref<Sprite>> icon = urn->Markers();
    // The badge is taken out of the copy, so that the overlap is measured against the remaining
    // markers.
    std::erase(icon, urn->HintBadge());
    EXPECT_GT(FramesAScorePassesOverThemStandingAside(icon, 0.5F), 5) << "the score never passed over the icon";
    for (const Ref<Sprite>& part : icon) EXPECT_GT(part->GetColor().a, 0.4F);
}

TEST_F(WhatIsSaidTest, TheBadgeOverAMachineStandsAsideWhileACardLaidOverTheLevelCoversIt) {
    const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(urn->HintBadge()); }, 30)) << "no badge shows";
    Step(30);
    const Ref<Sprite> badge = urn->HintBadge();
    const float shown = badge->GetColor().a;
    // The badge has to be plainly visible beforehand, or its vanishing under the card would prove
    // nothing. The exact value is kept, as it has to return to it.
    ASSERT_GT(shown, 0.4F);
    // Taken while the badge still shows, so the card can be laid with its centre right on it.
    // Under a card the badge goes out completely, where a passing score just makes it fade.
    const Vec2 at = OnScreen(badge->Object()).Centre();
    const Ref<GameObject> card =
        Spawn(fmt::format("{{name: Card, layer: 5, at: [{}, {}, -9.5], SpeechClearance: {{}}, "
                          "Sprite: {{sprite: hud/panels/gold_plate, size: [300, 44]}}}}",
                          at.x, at.y));
    Step(2);
    EXPECT_EQ(badge->GetColor().a, 0);
    GameObjectUtil::Destroy(card);
    Step(2);
    EXPECT_EQ(badge->GetColor().a, shown);
}

TEST_F(WhatIsSaidTest, TheBadgeOverAMachineIsDrawnInFrontOfTheGaugesOverThePlayersHead) {
    const Ref<UsableObject> urn = AddObject("oil_urn", ObjectType::InstantLethalTrap, kMiddle + Vec2(0, 8));
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(urn->HintBadge()); }, 30)) << "no badge shows";
    // A smaller z is nearer the viewer. The machine stands 8 units further up than the middle of
    // the arena, so depth by place alone would put its badge behind the player's gauge.
    const Ref<GameObject> gauge = Player()->body.markerRoot->FindPath("SecondaryIcon/Bar/Gauge");
    ASSERT_TRUE(gauge);
    // Nearer the viewer, standing behind the player as it does.
    EXPECT_LT(urn->HintBadge()->Object().Position().z, gauge->Position().z);
}
