/*
 * Swaps child objects to change how a prop looks, and runs what hangs on the change. A covered
 * prop goes from Use to the end of its reveal clip, where OnRevealed takes the cover away. The
 * detector is set off by a repeating scan instead, and the inert props swap at once.
 */
#include "objects/kinds/reveal_props.h"

#include "audio/sounds.h"
#include "characters/items/item_registry.h"
#include "foundation/localized_text.h"
#include "objects/base/object_names.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"

namespace {

const TextKey kRevealTitle{"object.roller_shutter"};
const TextKey kWeighedPopup{"score.weighed_in"};

constexpr std::string_view kReveal = "Reveal";
constexpr std::string_view kCover = "Cover";

constexpr float kDetectorRadius = 25;
constexpr int kDetectorScore = 37;

}  // namespace

void CoveredProp::Init(GameObject& object) {
    UsableObject::Init(object);
    skipsUseTally = true;
    SetStimulus(StimulusType::Crush);
    ScheduleRefresh();
    scanLayerMask = layers::kSightMask;
    revealAnimator = AnimatorOf(FindChild(kReveal));
    if (revealAnimator) revealAnimator->Object().SetActive(false);
    hiddenChild = FindChild(kCover);
    Show(idleChild);
}

void CoveredProp::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(usedChild);
    // With no `Reveal` child there is no clip to wait for, so the cover goes at once and
    // OnRevealed is not called.
    if (!revealAnimator) {
        Hide(hiddenChild);
        return;
    }
    revealAnimator->Object().SetActive(true);
    // OnRevealed is virtual, so this callback reaches the override in RevealProp although it names
    // the base class.
    revealAnimator->onCompleted = {this, &CoveredProp::OnRevealed};
}

void CoveredProp::OnRevealed() {
    Hide(hiddenChild);
    revealAnimator->Object().SetActive(false);
}

void RevealProp::Init(GameObject& object) {
    CoveredProp::Init(object);
    FormatTitle(kRevealTitle);
}

void RevealProp::Use() {
    CoveredProp::Use();
    if (revealAnimator) PlaySound(sounds::kSound081);
}

void RevealProp::OnRevealed() {
    CoveredProp::OnRevealed();
    // Comes after the base call, so the cover is already hidden when the change is announced.
    ItemRegistry::MarkChanged();
}

void SilentRevealProp::Init(GameObject& object) {
    CoveredProp::Init(object);
    SetVisualActive(true);
}

void BodyDetector::Init(GameObject& object) {
    UsableObject::Init(object);
    SetVisualActive(true);
    scanRadius = kDetectorRadius;
    onBodyNear.Add({this, &BodyDetector::Found});
    Schedule(refreshInterval, {this, &BodyDetector::ScanForBodies}, Repeat::Yes);
    Show(idleChild);
    Hide(usedChild);
}

void BodyDetector::Found() {
    // Ends the repeating scan, so a second body lying near adds no further score.
    ClearTimers();
    Hide(idleChild);
    Show(usedChild);
    LevelSession::AddScoreFromObject(kDetectorScore, LocalizedText::Get(kWeighedPopup));
}

void InertProp::Init(GameObject& object) {
    UsableObject::Init(object);
    SetVisualActive(true);
    Show(idleChild);
}

void InertProp::Use() {
    UsableObject::Use();
    Hide(focusChild, idleChild);
    Show(activeChild);
}

void InertSoundProp::Init(GameObject& object) {
    InertProp::Init(object);
    soundChild = FindChild(object_names::kSequence);
}

void InertSoundProp::Use() {
    InertProp::Use();
    Show(soundChild);
    PlaySound(sounds::kSound118);
}
