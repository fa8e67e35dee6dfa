/*
 * Fills in the tutorial's goal hint and one lesson hint, and keeps the lesson in step with the
 * chosen control scheme. Setup finds the objects and writes the texts once; Tick then rewrites the
 * lesson when the stored scheme name changes, and runs the blinking icon for the moving lesson.
 * When the level is completed, the hints are switched off a single time. The stored scheme name
 * and the lesson object are the state that these steps share.
 */
#include "objects/tutorial/controls_hint_panel.h"

#include "foundation/localized_text.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/mobile_settings.h"
#include "objects/base/object_names.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "ui/widgets/text_label.h"

namespace {

constexpr std::string_view kPanel = "Panel";
constexpr std::string_view kIcon = "Icon";

constexpr std::string_view kGoalHint = "GoalHint";
constexpr std::string_view kUseHint = "UseHint";
constexpr std::string_view kMoveHint = "MoveHint";
constexpr std::string_view kStrikeHint = "StrikeHint";

// Children of a hint's holder.
constexpr std::string_view kMainLabel = "Main";
constexpr std::string_view kTitleLabel = "Title";
constexpr std::string_view kHowLabel = "How";
constexpr std::string_view kExtraLabel = "Extra";
constexpr std::string_view kStickPicture = "Stick";
constexpr std::string_view kTapPicture = "Tap";

const TextKey kGoalText{"tutorial.goal"};
const TextKey kUseTitleText{"tutorial.use_title"};
const TextKey kUseByButtonText{"tutorial.use_button"};
const TextKey kUseByTapText{"tutorial.use_tap"};
const TextKey kMoveText{"tutorial.move"};
const TextKey kMoveByTapText{"tutorial.move_tap"};
const TextKey kTapExtraText{"tutorial.move_tap_extra"};

constexpr int kBlinkFrames = 500;

// Both steps are followed without a check, so a hint must have the active holder, and the holder
// must have the named part.
Ref<GameObject> PartOf(const Ref<GameObject>& hint, std::string_view name) {
    return hint->FindChild(object_names::kActive)->FindChild(name);
}

void Write(const Ref<GameObject>& hint, std::string_view label, const TextKey& key) {
    TextLabel(PartOf(hint, label)).SetText(LocalizedText::GetUpper(key));
}

}  // namespace

void ControlsHintPanel::Declare(Settings& settings) {
    settings.Add("mode", mode);
}

void ControlsHintPanel::Setup() {
    // The scheme name and the icon have to be in place before BuildHints, because WriteLesson
    // reads both.
    schemeName = ControlSchemePrefs::GetSchemeName();
    panel = Object().FindChild(kPanel);
    panelIcon = panel->FindChild(kIcon)->GetComponent<SpriteAnimator>();
    BuildHints();
    // In the moving lesson the next Tick shows the panel again through Blink. In the using lesson
    // nothing in this class does.
    panel->SetActive(false);
}

void ControlsHintPanel::BuildHints() {
    const Ref<GameObject> goal = GameObject::Find(kGoalHint);
    Write(goal, kMainLabel, kGoalText);
    lesson = GameObject::Find(mode == HintLesson::Moving ? kMoveHint : kUseHint);
    WriteLesson();
    hintObjects = {goal, lesson};
}

void ControlsHintPanel::WriteLesson() {
    // The stored scheme is a touch scheme even on the desktop, where nobody must be taught to tap.
    const bool touch = MobileSettings::IsMobile();
    const ControlScheme scheme = touch ? ControlSchemePrefs::ParseScheme(schemeName) : ControlScheme::Gamepad;
    const bool taps = scheme == ControlScheme::TapToMove;
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();

    panelIcon->Play(mode == HintLesson::Moving ? prompts.GetText3() : NameOf(prompts.GetIcon2()));
    // A touch screen has no keys to show, but a pad taken up there has its buttons.
    panelIcon->Object().SetActive(prompts.ShowsGlyphs());
    // The stick picture is set in both lessons, so both holders need one. The tap picture and the
    // extra label are touched only past the return below, so a use hint can do without them.
    PartOf(lesson, kStickPicture)->SetActive(scheme == ControlScheme::VirtualStick);
    if (mode == HintLesson::Using) {
        Write(lesson, kTitleLabel, kUseTitleText);
        Write(lesson, kHowLabel, taps ? kUseByTapText : kUseByButtonText);
        return;
    }
    PartOf(lesson, kTapPicture)->SetActive(taps);
    Write(lesson, kMainLabel, taps ? kMoveByTapText : kMoveText);
    if (taps) {
        Write(lesson, kExtraLabel, kTapExtraText);
    } else {
        // The lesson may be rewritten in mid-level, so the extra line has to be blanked when the
        // player leaves the tap scheme. Otherwise its old text would stay.
        TextLabel(PartOf(lesson, kExtraLabel)).SetText("");
    }
}

void ControlsHintPanel::Tick() {
    if (mode == HintLesson::Moving) Blink();
    // Comparing the names keeps the texts from being looked up and written again on every frame.
    if (schemeName != ControlSchemePrefs::GetSchemeName()) {
        schemeName = ControlSchemePrefs::GetSchemeName();
        WriteLesson();
    }
    // The order of the two tests matters. The flag is exchanged only once the level is completed;
    // the other way round it would be set on the first frame, and the hints would never come down.
    if (LevelSession::Instance().completed && !std::exchange(cleanedUp, true)) CleanUp();
}

// One cycle is 1000 frames: the first picture up to frame 499, the second from 500 to 999. At 1000
// the start moves to the current frame, while `elapsed` still holds 1000, which falls outside the
// second half and so already shows the first picture. A panel that starts late, say at frame 1700,
// begins a new cycle in the same way.
void ControlsHintPanel::Blink() {
    panel->SetActive(true);
    const int elapsed = Time::FrameCount() - lastBlinkFrame;
    if (elapsed >= 2 * kBlinkFrames) lastBlinkFrame = Time::FrameCount();
    // Asked every frame, and not only at each turn of the blink, so that a pad taken up shows its stick at once, on a
    // touch screen as well.
    const ControlSchemeManager& prompts = ControlSchemeManager::GetInstance();
    const bool second = elapsed >= kBlinkFrames && elapsed < 2 * kBlinkFrames;
    panelIcon->Play(second ? prompts.GetText4() : prompts.GetText3());
    panelIcon->Object().SetActive(prompts.ShowsGlyphs());
}

void ControlsHintPanel::CleanUp() {
    Log::Info("Taking down {} hints", hintObjects.size());
    // The hints are looked up by name, so this also takes down those that this panel did not
    // write. A level need not have all four, and a missing one is passed over.
    for (const std::string_view name : {kMoveHint, kStrikeHint, kUseHint, kGoalHint})
        if (const Ref<GameObject> hint = GameObject::Find(name)) hint->SetActive(false);
}
