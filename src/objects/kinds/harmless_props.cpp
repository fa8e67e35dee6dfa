/*
 * Provides level props whose work is to move, animate, show a notice or play a sound. Each Init
 * runs the base Init first and then starts the prop's own cycle, which keeps going through
 * completion callbacks, timers or the onIdle and onHighlighted events. The shuttle and the clip
 * player chain one step to the next without a player, while the sign waits for Use and then
 * watches the input until the notice is dismissed.
 */
#include "objects/kinds/harmless_props.h"

#include "audio/audio_manager.h"
#include "audio/sounds.h"
#include "foundation/game_object_util.h"
#include "input/player/player_input.h"
#include "input/touch/mobile_settings.h"
#include "input/touch/touch_controls.h"
#include "input/touch/touch_input_state.h"
#include "objects/base/motion.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"

namespace {

const TextKey kReadTitle{"object.tip_terminal"};
const PrefabName kExtraPrefab{"effects/star_field"};

constexpr std::string_view kStartClip = "start";
constexpr std::string_view kSpecialClip = "special";

constexpr Leg kShuttleOut{{330, 0, 0}, 7, Ease::Linear};
constexpr int kClipPauseFrames = 500;

bool IsAnyControlInUse() {
    return PlayerInput::IsAttackPressed() || PlayerInput::IsMoving() || PlayerInput::IsInteractHeld() ||
           PlayerInput::IsCarryHeld() || PlayerInput::IsModifierHeld() || PlayerInput::IsUsePressed() ||
           PlayerInput::IsItemActionPressed();
}

// What counts as a dismissal depends on the control scheme. A mouse press counts on every
// platform, and a new first touch counts under tap-to-move. The game controls count off mobile or
// with a gamepad, so on a phone with another touch scheme, moving does not close the notice.
bool IsDismissed() {
    if (Input::GetMouseButtonDown()) return true;
    const ControlScheme scheme = MobileSettings::GetControlScheme();
    if (scheme == ControlScheme::TapToMove && Input::TouchCount() > 0 &&
        Input::GetTouch(0).phase == TouchPhase::Began) {
        return true;
    }
    return (!MobileSettings::IsMobile() || scheme == ControlScheme::Gamepad) && IsAnyControlInUse();
}

}  // namespace

void ShuttleProp::Init(GameObject& object) {
    UsableObject::Init(object);
    MoveRight();
    MarkUsedUp();
    SetVisualActive(true);
}

// Each leg's completion callback starts the opposite leg, so the motion keeps itself going without
// a timer. Both legs come from the same constant, so a change to the route applies to the way back
// too.
void ShuttleProp::MoveRight() {
    Travel(Object(), kShuttleOut).OnComplete({this, &ShuttleProp::MoveLeft});
}

void ShuttleProp::MoveLeft() {
    Travel(Object(), kShuttleOut.Reversed()).OnComplete({this, &ShuttleProp::MoveRight});
}

void PlainProp::Init(GameObject& object) {
    UsableObject::Init(object);
    SetStimulus(StimulusType::Inert);
    Show(idleChild);
}

void PlainProp::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
}

void IdleClipProp::Init(GameObject& object) {
    UsableObject::Init(object);
    Show(idleChild);
    animator = AnimatorOf(idleChild);
    PlayStartClip();
    // Collects the clips for the random step. The two fixed clips have their own places in the
    // cycle, and slots without a name or frames cannot be played. A library of start, special, a
    // and b gives a list of a and b.
    for (const Clip& clip : animator->Library()->Clips()) {
        if (clip.frames.empty() || clip.name.empty() || clip.name == kStartClip || clip.name == kSpecialClip) continue;
        idleClips.push_back(clip.name);
    }
}

void IdleClipProp::PlayStartClip() {
    animator->Play(kStartClip);
    animator->onCompleted = {this, &IdleClipProp::ToRandomClip};
}

void IdleClipProp::PlayRandomClip() {
    // With no other clips there is nothing to draw from, so the cycle goes from the start clip
    // directly to the special one.
    if (idleClips.empty()) {
        ToSpecialClip();
        return;
    }
    animator->Play(Random::Pick(idleClips));
    animator->onCompleted = {this, &IdleClipProp::ToSpecialClip};
}

void IdleClipProp::ToSpecialClip() {
    animator->Play(kSpecialClip);
    // The pause is counted from the start of the special clip, not from its end, so 500 frames
    // cover the clip and the rest after it.
    Schedule(kClipPauseFrames, {this, &IdleClipProp::PlayStartClip}, Repeat::No);
    // Removes the handler left by the previous step. Otherwise the end of this clip would call it,
    // and it would play another clip and schedule a second restart.
    animator->onCompleted = nullptr;
}

void MessageSign::Init(GameObject& object) {
    UsableObject::Init(object);
    Show(idleChild);
    Hide(focusChild);
    SetUnlimitedUses();
    ScheduleRefresh();
    onIdle.Add({this, &MessageSign::WatchInput});
    FormatTitle(kReadTitle);
    messageId = PickMessage();
}

HudMessageId MessageSign::PickMessage() {
    std::vector<HudMessageId> messages = EnumValues<HudMessageId>();
    // None is an entry of the enum but no message, so it must go before the draw.
    std::erase(messages, HudMessageId::None);
    return Random::Pick(messages);
}

void MessageSign::Use() {
    UsableObject::Use();
    LevelSession& session = LevelSession::Instance();
    showingMessage = !showingMessage;
    if (!showingMessage) {
        if (TouchControls::IsBusy()) session.HideMessagePanel();
        return;
    }
    TouchHudState::Get().useRequested = false;
    TouchInputState::Reset();
    session.ShowStatusMessage(messageId);
    session.ShowMessagePanel();
}

void MessageSign::WatchInput() {
    if (!showingMessage || !IsDismissed()) return;
    LevelSession::Instance().HideMessagePanel();
    // Use toggles this flag, so it must be cleared here too, or the next use would count as
    // closing the notice.
    showingMessage = false;
    Hide(focusChild);
    Rearm();
}

void ExtraPrefabProp::Init(GameObject& object) {
    UsableObject::Init(object);
    extra = GameObjectUtil::InstantiatePrefab(kExtraPrefab);
    SetVisualActive(true);
}

// It has no parent, so taking the level down would leave it behind.
void ExtraPrefabProp::OnDestroy() {
    if (extra) extra->Destroy();
}

void HighlightSoundProp::Init(GameObject& object) {
    UsableObject::Init(object);
    ScheduleRefresh();
    onHighlighted.Add({this, &HighlightSoundProp::PlayNear});
    onIdle.Add(&HighlightSoundProp::FadeAway);
    selfManagedFocus = true;
}

void HighlightSoundProp::PlayNear() const {
    AudioManager::Instance().Play(sounds::kSound002, SoundCategory::LevelMusic);
    AudioManager::Instance().PlayAt(sounds::kSound002, nullptr, GetPosition());
}

void HighlightSoundProp::FadeAway() {
    AudioManager::Instance().FadeOut(sounds::kSound002);
}
