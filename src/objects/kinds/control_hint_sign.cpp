/*
 * A sign that fits its text and pictures to the way the player controls the game. It has no Use of
 * its own: the highlighted and idle events, hooked up in Init, show and hide the hint. Text and
 * icon are chosen afresh at each showing, so a change of scheme during the level is picked up the
 * next time.
 */
#include "objects/kinds/control_hint_sign.h"

#include "foundation/localized_text.h"
#include "input/prompts/control_scheme_manager.h"
#include "input/touch/control_scheme_prefs.h"
#include "input/touch/mobile_settings.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"

namespace {

const TextKey kTapText{"object.help_point.tap"};
const TextKey kButtonText{"object.help_point.button"};

constexpr std::string_view kIconHolder = "IconHolder";
constexpr std::string_view kIcon = "Icon";
constexpr std::string_view kLabel = "Label";
constexpr std::string_view kTapPicture = "Tap";
constexpr std::string_view kStickPicture = "Stick";

constexpr float kSignReach = 60;

}  // namespace

void ControlHintSign::Init(GameObject& object) {
    UsableObject::Init(object);
    scanRadius = kSignReach;
    scanLayerMask = layers::kSightMask;
    iconHolder = FindChild(kIconHolder);
    // Follows the lookup because it needs iconHolder; without one it does nothing.
    PlayIcon();
    Hide(iconHolder);
    ScheduleRefresh();
    onHighlighted.Add({this, &ControlHintSign::ShowHint});
    onIdle.Add({this, &ControlHintSign::HideHint});
    label = TextLabel(activeChild->FindChild(kLabel));
    Write();
    selfManagedFocus = true;
}

void ControlHintSign::ShowHint() {
    // Without an icon holder the whole hint stays away, text included.
    if (!LevelSession::Instance().inputEnabled || !iconHolder) return;
    Write();
    Show(activeChild);
    // A pad taken up, or put down, since the level started has its own button shown.
    PlayIcon();
    SetShown(iconHolder, ControlSchemeManager::GetInstance().ShowsGlyphs());
}

void ControlHintSign::PlayIcon() {
    if (iconHolder) {
        AnimatorOf(iconHolder->FindChild(kIcon))->Play(NameOf(ControlSchemeManager::GetInstance().GetIcon0()));
    }
}

void ControlHintSign::HideHint() {
    Hide(activeChild, iconHolder);
}

void ControlHintSign::Write() {
    // The stored scheme is a touch scheme even on the desktop.
    const ControlScheme scheme = MobileSettings::IsMobile()
                                     ? ControlSchemePrefs::ParseScheme(ControlSchemePrefs::GetSchemeName())
                                     : ControlScheme::Gamepad;
    // TapToMove gives the tap picture with kTapText, and VirtualStick the stick picture with
    // kButtonText. Gamepad, which whatever is not mobile gets, matches neither test, so both
    // pictures are hidden and kButtonText stands alone.
    SetShown(activeChild->FindChild(kTapPicture), scheme == ControlScheme::TapToMove);
    SetShown(activeChild->FindChild(kStickPicture), scheme == ControlScheme::VirtualStick);
    label.SetText(LocalizedText::GetUpper(scheme == ControlScheme::TapToMove ? kTapText : kButtonText));
}
