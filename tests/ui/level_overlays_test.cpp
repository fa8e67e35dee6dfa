/*
 * Runs the game a step at a time through the menu fixture and checks what is drawn over a level:
 * the lost banner and its prompt, the countdown caption, the pause menu and its footer, and the
 * hint badges. Tests bring a level up, push an input or set the session's end state, step until
 * the overlay has settled, then read the text, clip names or bounds from live scene objects. The
 * language lives in both the game settings and the text store, and the loops over languages set
 * both before they raise a banner. The badge test works on composed quads instead, so it measures
 * what reaches the screen.
 */
#include <algorithm>
#include <array>
#include <set>

#include "foundation/game_settings.h"
#include "foundation/language.h"
#include "foundation/localized_text.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/scene_composer.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "platform/scene/scene.h"
#include "session/level_ids.h"
#include "session/level_session.h"
#include "session/scenes.h"
#include "support/menu_test.h"
#include "ui/framework/screen_manager.h"
#include "ui/hud/countdown_clock.h"
#include "ui/hud/level_hud.h"
#include "ui/screens/letter_banner.h"
#include "ui/widgets/label_pair.h"

namespace {

using LevelOverlaysTest = MenuTest;

/// The words on the lost banners. They are the game's own, not translations: only Russian, which has a font of its own,
/// has banners with words of its own, and every other language shows the English plates.
struct LostWords {
    Language language;
    // The word expected after `EndState::Killed`.
    std::string_view scrapped;
    // The word expected after `EndState::TakenAway`.
    std::string_view caught;
};

// Both the spelling test and the prompt test walk this table, so a language missing here goes
// unchecked in both. The size is written out: an eleventh row needs it raised, and a row taken
// away without lowering it would leave an empty entry at the end.
constexpr std::array<LostWords, 10> kLostWords{{
    {Language::English, "SCRAPPED", "CAUGHT"},
    {Language::French, "SCRAPPED", "CAUGHT"},
    {Language::German, "SCRAPPED", "CAUGHT"},
    {Language::Spanish, "SCRAPPED", "CAUGHT"},
    {Language::Italian, "SCRAPPED", "CAUGHT"},
    {Language::Portuguese, "SCRAPPED", "CAUGHT"},
    {Language::Polish, "SCRAPPED", "CAUGHT"},
    {Language::Russian, "СПИСАН", "ПОЙМАН"},
    {Language::Dutch, "SCRAPPED", "CAUGHT"},
    {Language::Korean, "SCRAPPED", "CAUGHT"},
}};

// One level serves for all the languages. The losses alternate Killed, TakenAway, Killed and so
// on, even across the change of language, so each one differs from the last and raises a new
// banner.
TEST_F(LevelOverlaysTest, EitherLostBannerSpellsItsWordInEveryLanguage) {
    StartWithProgress(1);
    StartLevel(1);
    const Rect screen{0, 0, kViewWidth, kViewHeight};
    for (const auto& [language, scrapped, caught] : kLostWords) {
        GameSettings::GetInstance().SetLanguage(NameOf(language));
        LocalizedTextStore::SetLanguage(language);
        for (const auto& [loss, word] : {std::pair{EndState::Killed, scrapped}, {EndState::TakenAway, caught}}) {
            SCOPED_TRACE(NameOf(language) + " " + NameOf(loss));
            LevelSession::Instance().SetEndState(loss);
            const std::vector<Ref<LetterBanner>> banners = Scene::FindComponents<LetterBanner>();
            ASSERT_EQ(banners.size(), 1U) << "a later loss replaces the banner";
            const Ref<GameObject> object = banners[0]->Object();

            // Read the plates as they come down: each new one lies to the right of the last. None may cover a quarter
            // of the screen on its way, or the screen would flash with each letter.
            std::string spelt;
            // Both are kept across the calls of the lambda below. Starting `lastX` at 0 means that
            // a plate is read only if its x is above 0.
            float lastX = 0, largest = 0;
            // A condition with a side effect: `StepUntil` polls it, and each poll adds any plate
            // that has newly appeared to `spelt`. It turns true once the title is active, which
            // ends the reading.
            const auto noteNewLetter = [&] {
                for (const Ref<GameObject>& child : object->Children()) {
                    const Ref<Sprite> plate = child->GetComponent<Sprite>();
                    if (!plate || !child->ActiveSelf()) continue;
                    const Rect bounds = plate->WorldBounds();
                    // Measured before the test on x, so a plate already read is still measured on
                    // later polls while it comes down.
                    largest = std::max(largest, bounds.width * bounds.height);
                    // A plate already read has an x no greater than `lastX` and is skipped. With
                    // plates at 100 and 150, the first poll to see 100 takes its letter, and later
                    // polls pass it over until 150 turns active. This relies on a plate keeping
                    // its x as it falls.
                    if (child->Position().x <= lastX) continue;
                    lastX = child->Position().x;
                    spelt += LabelPair(child).text.GetText();
                }
                return object->FindChild("Title")->ActiveSelf();
            };
            ASSERT_TRUE(StepUntil(noteNewLetter, 300));
            EXPECT_EQ(spelt, word);
            EXPECT_LT(largest, screen.width * screen.height / 4) << "a plate as it comes down";
            // By the time the title shows, the camera must stand at this position.
            EXPECT_EQ(Camera::Main()->Object().Position(), Vec3(320, 180, -10));

            // A second pass, now that the title is up, checks where the plates have ended.
            // Children that have no sprite or are inactive are not plates in play and are passed
            // over.
            for (const Ref<GameObject>& child : object->Children()) {
                const Ref<Sprite> plate = child->GetComponent<Sprite>();
                if (!plate || !child->ActiveSelf()) continue;
                const Rect bounds = plate->WorldBounds();
                // The box is aligned to the axes, so its two opposite corners are enough to prove
                // that all of it is inside.
                EXPECT_TRUE(screen.Contains(bounds.Min()) && screen.Contains(bounds.Max())) << child->Name();
                const Rect glyph = child->FindChild("Text")->GetComponent<Text>()->WorldBounds();
                // The letter may overhang its plate by the 1 that the box is grown by, but no
                // more.
                EXPECT_TRUE(bounds.Grown(1).Contains(glyph.Min()) && bounds.Grown(1).Contains(glyph.Max()))
                    << child->Name() << " does not fit its plate";
            }
        }
    }
}

/// The prompt under the lost banner asks for what the edition has: a key on the desktop, a tap on a touch screen, and
/// a button there once a pad is in use.
struct LostPrompt {
    Edition edition;
    // Whether a pad is plugged in before the game starts.
    bool pad;
    // The text key whose caption the prompt must show in every language.
    std::string_view key;
    // The literal wording, compared in English only. It pins the caption itself, where the other
    // check only compares the prompt with the text store.
    std::string_view english;
};

class LostPromptTest : public MenuTest, public testing::WithParamInterface<LostPrompt> {
protected:
    // Set in the constructor so that the edition is in place before the test body starts the game.
    LostPromptTest() { options.edition = GetParam().edition; }
};

TEST_P(LostPromptTest, AsksForWhatTheEditionHasInEveryLanguage) {
    const LostPrompt& wanted = GetParam();
    if (wanted.pad) Input::Push(PadPlugEvent{.attached = true, .name = "Pad"});
    StartWithProgress(1);
    StartLevel(1);
    // Each loss must differ from the last, or the session keeps the banner it has.
    EndState loss = EndState::TakenAway;
    for (const auto& [language, scrapped, caught] : kLostWords) {
        GameSettings::GetInstance().SetLanguage(NameOf(language));
        LocalizedTextStore::SetLanguage(language);
        SCOPED_TRACE(NameOf(language));
        // Flipped before use, so the first language gets Killed, the second TakenAway, and so on.
        loss = loss == EndState::Killed ? EndState::TakenAway : EndState::Killed;
        LevelSession::Instance().SetEndState(loss);
        const std::vector<Ref<LetterBanner>> banners = Scene::FindComponents<LetterBanner>();
        ASSERT_EQ(banners.size(), 1U);
        const Ref<GameObject> title = banners[0]->Object().FindChild("Title");
        ASSERT_TRUE(StepUntil([&] { return title->ActiveSelf(); }, 300));
        const std::string prompt = title->FindChild("Prompt")->GetComponent<Text>()->GetText();
        EXPECT_EQ(prompt, Caption(wanted.key));
        // If two keys shared a wording, the check above would pass whichever of them the banner
        // had used.
        for (const std::string_view other : {"lost.retry", "lost.retry.tap", "lost.retry.pad"}) {
            if (other != wanted.key) {
                EXPECT_NE(Caption(other), prompt) << "the wordings must differ from " << other;
            }
        }
        if (language == Language::English) {
            EXPECT_EQ(prompt, wanted.english);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    , LostPromptTest,
    testing::Values(LostPrompt{Edition::Desktop, false, "lost.retry", "PRESS ANYTHING TO TRY AGAIN"},
                    LostPrompt{Edition::Touch, false, "lost.retry.tap", "TAP TO TRY AGAIN"},
                    LostPrompt{Edition::Touch, true, "lost.retry.pad", "PRESS ANY BUTTON TO TRY AGAIN"}),
    [](const auto& run) {
        // The pad is not part of the desktop name, so a second desktop row would need a name of
        // its own: GoogleTest requires the names in a suite to be unique.
        if (run.param.edition == Edition::Desktop) return std::string("Desktop");
        return std::string(run.param.pad ? "TouchWithAPad" : "Touch");
    });

TEST_F(LevelOverlaysTest, TheClockIsCaptionedInThePlayersLanguage) {
    // The canteen at rush hour, which is timed.
    constexpr int kTimedLevel = 19;
    StartWithProgress(kTimedLevel);
    GameSettings::GetInstance().SetLanguage("German");
    // Saved before the relaunch, so that the language has to come back from the stored settings.
    // Unlike the banner tests, this one does not set the text store itself.
    GameSettings::GetInstance().Save();
    Relaunch();
    StartLevel(kTimedLevel);
    // The clock may not exist yet on the early polls, so the instance is checked before it is
    // asked anything.
    const auto ticking = [] { return CountdownClock::GetInstance() && CountdownClock::GetInstance()->IsLive(); };
    ASSERT_TRUE(StepUntil(ticking, 600));
    EXPECT_EQ(LabelPair(CountdownClock::GetInstance()->Object().FindChild("Title")).text.GetText(), "ZEIT:");
}

TEST_F(LevelOverlaysTest, AStandAloneLevelHasAPauseMenuOfItsOwn) {
    StartWithProgress(1);
    // Loads the level scene directly instead of going through `StartLevel`, which is what makes
    // the level stand alone.
    Scene::Load(scenes::kLevel);
    Step(10);
    EXPECT_EQ(Time::TimeScale(), 1);
    Press(Key::Escape);
    EXPECT_EQ(Time::TimeScale(), 0);

    Press(Key::Up, 2);
    const Ref<Sprite> speaker = GameObject::Find("Sound/Face")->GetComponent<Sprite>();
    Press(Key::Return);
    EXPECT_EQ(speaker->FrameName(), "pause_sound_off");
    // The second press shows that the row toggles, and leaves the sound on again.
    Press(Key::Return);
    EXPECT_EQ(speaker->FrameName(), "pause_sound_on");

    Press(Key::Escape);
    // The session's flag and the time scale are separate state, and closing the menu must restore
    // both.
    EXPECT_FALSE(LevelSession::Instance().paused);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(LevelOverlaysTest, ThePauseFooterPromptsForTheDeviceInUse) {
    StartLevel(1);
    // Looks the icon up afresh on each call and returns the name of its current clip, which tells
    // the key glyphs from the pad ones.
    const auto footerGlyph = [](std::string_view row) {
        const Ref<GameObject> pause = ScreenManager::GetScreen(ScreenType::Pause)->GetRoot();
        return std::string(pause->FindPath(fmt::format("input_hints/{}/Icon", row))
                               ->GetComponent<SpriteAnimator>()
                               ->CurrentClipName());
    };
    Press(Key::Escape);
    EXPECT_EQ(footerGlyph("Confirm"), "KeyConfirm");
    Press(Key::Escape);

    Input::Push(PadPlugEvent{.attached = true, .name = "Acme pad"});
    // The pad is used as well as plugged in before the pause opens, so the footer should come up
    // with pad glyphs.
    Press(PadControl::DPadLeft);
    Step(30);
    Press(PadControl::Start);
    Step(20);
    EXPECT_EQ(footerGlyph("Confirm"), "PadConfirm");
    EXPECT_EQ(footerGlyph("Back"), "PadBack");
    // A key pressed while the pause is up: the keys are in use again, and the footer follows them.
    Press(Key::LeftShift);
    Step(20);
    EXPECT_EQ(footerGlyph("Confirm"), "KeyConfirm");
    EXPECT_EQ(footerGlyph("Back"), "KeyBack");
}

/// The badges that holding the hints key raises over the machines, in each level of the campaign.
class HintBadgeTest : public MenuTest, public testing::WithParamInterface<int> {
protected:
    /// What the badge's prefab is called when it is put under a machine.
    static constexpr std::string_view kBadge = "hint";

    // A quad may have no owner, hence the null check.
    static bool IsBadge(const Drawable* owner) { return owner && owner->Object().Name() == kBadge; }

    // The smallest upright box round a quad, whatever the order of its corners or its rotation.
    // Corners (4,1), (6,3), (4,5) and (2,3) give the box from (2,1) to (6,5).
    static Rect BoxOf(const DrawList::Quad& quad) {
        Vec2 low = quad.corners[0];
        Vec2 high = quad.corners[0];
        for (const Vec2& corner : quad.corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        return Rect::Between(low, high);
    }
};

TEST_P(HintBadgeTest, EveryBadgeLiesWhollyOnTheScreenAndClearOfTheHud) {
    const int level = GetParam();
    StartWithProgress(level);
    StartLevel(level);
    // The combo counter and the one before it come up along the top in play, beside the score.
    LevelSession::GetLevelHud().ShowCombo(2);
    LevelSession::GetLevelHud().ShowCombo(1);
    // Pushed as a bare key-down, so the key stays held through every look below until the matching
    // key-up at the end.
    Input::Push(KeyEvent{Key::LeftCtrl, true});
    Step(2);
    std::size_t shown = 0;
    for (const Ref<SpriteAnimator>& animator : Scene::FindComponents<SpriteAnimator>()) {
        if (animator->Object().Name() == kBadge && animator->Object().ActiveInHierarchy()) ++shown;
    }
    // With no badge up, the checks below would have nothing to test and would pass.
    ASSERT_GT(shown, 0U) << "the hints key raised no badge";

    const Rect screen{0, 0, kViewWidth, kViewHeight};
    const GameObject& hud = *LevelSession::GetHudRoot();
    SceneComposer composer;
    std::set<std::string> cut;
    std::set<std::string> underHud;
    // Each badge bobs, so it is looked at for the whole of its clip.
    for (int look = 0; look < 12; ++look) {
        // Twelve looks four steps apart cover 48 steps of the clip.
        Step(4);
        const DrawList& frame = composer.Compose();
        const std::vector<DrawList::Quad>& quads = frame.Quads();
        std::vector<std::pair<Rect, const Drawable*>> panels;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const Drawable* owner = frame.Owners()[i];
            // `Owners()` runs parallel to `Quads()`, index for index. The HUD's boxes are gathered
            // in a pass of their own, so that each badge meets all of them wherever they come in
            // the draw order.
            if (owner && owner->Object().IsInside(hud)) panels.emplace_back(BoxOf(quads[i]), owner);
        }
        ASSERT_FALSE(panels.empty()) << "the HUD drew nothing";
        std::set<const Drawable*> drawn;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const Drawable* badge = frame.Owners()[i];
            if (!IsBadge(badge)) continue;
            // A set, so a badge drawn with several quads counts once and the total can be compared
            // with `shown`.
            drawn.insert(badge);
            const Rect box = BoxOf(quads[i]);
            const std::string machine = badge->Object().Parent()->Parent()->Path();
            // A badge that just touches the edge passes; only one that crosses it is noted.
            if (box.x < screen.x || box.y < screen.y || box.Max().x > screen.Max().x || box.Max().y > screen.Max().y)
                cut.insert(machine);
            for (const auto& [panel, owner] : panels) {
                if (panel.Overlaps(box)) underHud.insert(fmt::format("{} under {}", machine, owner->Object().Path()));
            }
        }
        EXPECT_EQ(drawn.size(), shown) << "a badge lies wholly off the screen";
    }
    // Checked after all the looks, so one failure lists every machine concerned, each named once
    // however many looks caught it.
    EXPECT_THAT(cut, testing::IsEmpty()) << "the screen's edge cuts these machines' badges";
    EXPECT_THAT(underHud, testing::IsEmpty()) << "the HUD lies over these machines' badges";
    Input::Push(KeyEvent{Key::LeftCtrl, false});
}

// `testing::Range` leaves out its end value, so the + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(, HintBadgeTest, testing::Range(level_ids::kFirst, level_ids::kLast + 1),
                         [](const auto& run) { return fmt::format("Level{}", run.param); });

}  // namespace
