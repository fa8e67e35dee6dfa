/*
 * Adds hanging in the air to the drive: the body bobs, the shadow is scaled by the distance
 * between the two, and the arrival is completed only after a wait. HoveringEvent holds what is
 * common, and the others call its steps from their own, so that body and shadow are found before
 * anything is looked up beneath them. Repeating timers scale the shadow, replay the drop and step
 * the lights.
 */
#include "objects/events/hover_events.h"

#include "characters/character.h"
#include "foundation/effects/sprite_emitter.h"
#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "objects/base/motion.h"
#include "objects/events/event_names.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr std::string_view kShadowChild = "Shadow";
constexpr std::string_view kSecondShadowChild = "LampPool";
constexpr std::string_view kLampChild = "Lamp";
constexpr std::string_view kEmitterChild = "Mist";
constexpr std::string_view kDropChild = "Drop";
constexpr std::string_view kLightBarChild = "LightBar";
constexpr std::array<std::string_view, 2> kLightGroups{"Red", "Blue"};
constexpr std::string_view kBlinkerChild = "Blinker";

constexpr int kShadowFrames = 3;
constexpr int kDropCheckFrames = 20;
constexpr float kDropReach = 10;
constexpr int kLightStepFrames = 10;
constexpr int kFlashSteps = 60;

void Flash(const Ref<GameObject>& light) {
    if (!light) return;
    light->SetActive(true);
    FadeOutAndHide(light, {.steps = kFlashSteps});
}

}  // namespace

// Yoyo runs every second loop backwards, so 0.8 seconds make a full bob of 1.6.
void BobForEver(const Ref<GameObject>& object, float height, float seconds) {
    if (!object) return;
    Travel(object, {{0, height, 0}, seconds, Ease::Linear}).Loops(Tween::kEndless, LoopType::Yoyo);
}

void HoveringEvent::Init(GameObject& root) {
    DriveEvent::Init(root);
    body = root.FindChild(event_names::kBody);
    shadow = root.FindChild(kShadowChild);
    killInReach = false;
    // Like every timer, it ends with the first run.
    if (body && shadow) AddTimer(kShadowFrames, {this, &HoveringEvent::ScaleShadow}, Repeat::Yes);
    BobForEver(body, hover.bobHeight, hover.bobSeconds);
}

// Does not call the base step: the state becomes Arrived at once, and CompleteArrival follows
// after the wait, 100 frames by default.
void HoveringEvent::OnStopped() {
    state = LevelEventState::Arrived;
    AddTimer(hover.waitFrames, {this, &HoveringEvent::CompleteArrival}, Repeat::No);
}

// With the defaults, a body 90 units from its shadow gives 90 / 90 + 0.8 = 1.8, and one 45 units
// away gives 1.3. Init sets the timer only when both objects exist, so neither is checked here.
void HoveringEvent::ScaleShadow() {
    const float scale = glm::distance(shadow->Position(), body->Position()) / hover.shadowDivisor + hover.shadowBase;
    shadow->SetLocalScale({scale, scale, 0});
}

HoverEvent::HoverEvent()
    : HoveringEvent({.arriveSeconds = 7, .leavesWithMarker = false}, {.bobHeight = 2, .bobSeconds = 0.5F}) {}

void HoverEvent::Init(GameObject& root) {
    HoveringEvent::Init(root);
    mirrorChild = GameObjectUtil::FindChild(body, event_names::kMirror);
    // The first route was chosen before this child was known.
    ApplyMirror();
}

void HoverEmitterEvent::Init(GameObject& root) {
    HoveringEvent::Init(root);
    lamp = GameObjectUtil::FindChild(body, kLampChild);
    secondShadow = root.FindChild(kSecondShadowChild);
    const auto emitter = GameObjectUtil::FindChildComponent<SpriteEmitter>(body, kEmitterChild);
    if (emitter && IsMirrored()) emitter->ToggleTree();
    // Comes after both lookups, so that lamp and second shadow start hidden and wait for
    // OnStopped.
    ShowLamp(false);
}

void HoverEmitterEvent::OnStopped() {
    ShowLamp(true);
    HoveringEvent::OnStopped();
}

// The second shadow copies the scale just worked out, so the base must run first.
void HoverEmitterEvent::ScaleShadow() {
    HoveringEvent::ScaleShadow();
    GameObjectUtil::SetLocalScale(secondShadow, shadow->LocalScale());
}

void HoverEmitterEvent::ShowLamp(bool shown) {
    GameObjectUtil::SetActive(lamp, shown);
    GameObjectUtil::SetActive(secondShadow, shown);
}

HoverDropEvent::HoverDropEvent() : HoverDropEvent({.shadowDivisor = 250, .shadowBase = 0.7F, .waitFrames = 50}) {}

void HoverDropEvent::Init(GameObject& root) {
    HoveringEvent::Init(root);
    dropChild = root.FindChild(kDropChild);
    dropAnimator = GameObjectUtil::FindChildComponent<SpriteAnimator>(root, kDropChild);
    spawnChild = root.FindChild(event_names::kSpawners);
    GameObjectUtil::SetActive(dropChild, false);
}

void HoverDropEvent::OnStopped() {
    GameObjectUtil::SetActive(dropChild, true);
    if (dropAnimator) dropAnimator->Play();
    // DropForWhoeverIsNear uses both of these unchecked. The drop has been started once already,
    // and the timer is for repeats.
    if (dropAnimator && spawnChild)
        AddTimer(kDropCheckFrames, {this, &HoverDropEvent::DropForWhoeverIsNear}, Repeat::Yes);
    HoveringEvent::OnStopped();
}

void HoverDropEvent::OnLeaving() {
    CancelTimer({this, &HoverDropEvent::DropForWhoeverIsNear});
}

void HoverDropEvent::DropForWhoeverIsNear() {
    const auto isNear = [this](const CharacterPtr& passenger) {
        return passenger->body.bodyObject &&
               FlatDistance(passenger->GetHeadPosition(), spawnChild->Position()) < kDropReach;
    };
    // A drop in progress is not restarted. The reach is a strict limit: 9.9 units count, 10 do
    // not.
    if (!dropAnimator->IsPlaying() && std::ranges::any_of(released, isNear)) dropAnimator->Play();
}

HoverLightsEvent::HoverLightsEvent() : HoverDropEvent({.shadowDivisor = 110}) {}

void HoverLightsEvent::Init(GameObject& root) {
    HoverDropEvent::Init(root);
    const Ref<GameObject> bar = GameObjectUtil::FindChild(body, kLightBarChild);
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i] = GameObjectUtil::FindChild(bar, kLightGroups[i]);
    blinker = GameObjectUtil::FindChild(bar, kBlinkerChild);
    // Set in Init, but StepLights does nothing until SetOff turns the lights on.
    AddTimer(kLightStepFrames, {this, &HoverLightsEvent::StepLights}, Repeat::Yes);
}

void HoverLightsEvent::Reset() {
    HoverDropEvent::Reset();
    lightsOn = false;
}

void HoverLightsEvent::SetOff() {
    lightsOn = true;
    Activate();
    if (dropAnimator) dropAnimator->onCompleted = nullptr;
}

void HoverLightsEvent::ScaleShadow() {
    if (lightsOn) HoverDropEvent::ScaleShadow();
}

// A phase lasts as many steps as the first group has lights, except Dark, which lasts one. With
// four lights, the first row runs through steps 0 to 3, the second does the same, the groups then
// alternate 0, 1, 0, 1, and everything goes dark. The cast relies on the order of the enumerators.
void HoverLightsEvent::StepLights() {
    if (!lightsOn) return;
    switch (phase) {
        case Phase::RunFirst: Flash(GameObjectUtil::GetChildAt(ShowGroup(0), step)); break;
        case Phase::RunSecond: Flash(GameObjectUtil::GetChildAt(ShowGroup(1), step)); break;
        // The fades have hidden the lights one by one, so the children must be switched on again
        // as well as their group.
        case Phase::Alternate: GameObjectUtil::ActivateChildren(ShowGroup(step % 2)); break;
        case Phase::Dark:
            // Going back here, ahead of the common increment, keeps the phase from ever passing
            // Dark.
            phase = Phase::RunFirst;
            for (const Ref<GameObject>& group : groups) GameObjectUtil::DeactivateChildren(group);
            break;
    }
    if (++step >= GameObjectUtil::GetChildCount(groups[0])) {
        step = 0;
        phase = static_cast<Phase>(static_cast<int>(phase) + 1);
    }
    if (blinker) blinker->SetActive(!blinker->ActiveSelf());
}

// The index must be 0 or 1, since 1 - index picks the other group.
Ref<GameObject> HoverLightsEvent::ShowGroup(int index) {
    GameObjectUtil::SetActive(groups[1 - index], false);
    GameObjectUtil::SetActive(groups[index], true);
    return groups[index];
}
