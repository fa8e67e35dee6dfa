// How a usable object shows that it is in reach: the focus look, the hint, the prompt and the required action's icon.

#include "foundation/fade_group.h"
#include "foundation/game_object_util.h"
#include "input/prompts/control_scheme_manager.h"
#include "objects/base/object_names.h"
#include "objects/base/usable_object.h"
#include "platform/assets/resources.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "session/level_session.h"
#include "ui/hud/action_bar.h"

namespace {

const PrefabName kPromptPrefab{"prompts/object_prompt"};
const PrefabName kHintPrefab{"prompts/hint"};
constexpr std::string_view kActionGlow = "Glow";

constexpr float kHudDepth = -4;
constexpr float kHintDepth = -2;
// Bounds of the wait between idle variations. BuildHud draws one value per object and repeats it,
// so similar machines do not all play theirs at the same moment.
constexpr int kMinVariationFrames = 900;
constexpr int kMaxVariationFrames = 1800;
constexpr int kPulseSteps = 50;
constexpr float kPulseAlpha = 0.5F;

// The part starts inactive and waits for a later call to show it. A prefab that cannot be made
// gives null, which callers have to allow for.
Ref<GameObject> AddHidden(const std::string& prefab, const Ref<GameObject>& parent) {
    const Ref<GameObject> part = GameObjectUtil::InstantiatePrefab(prefab, parent);
    if (part) part->SetActive(false);
    return part;
}

}  // namespace

void UsableObject::BuildHud() {
    hudAnchor = FindChild(object_names::kHudAnchor);
    // Without an anchor child the object itself stands in. MirrorHorizontally tests for this case,
    // since mirroring the anchor would then move the whole object.
    if (!hudAnchor) hudAnchor = levelObject;
    hudAnchor->SetActive(true);
    GameObjectUtil::SetZ(hudAnchor, Space::Local, kHudDepth);
    promptHud = AddHidden(kPromptPrefab, hudAnchor);
    const Ref<GameObject> hint = AddHidden(kHintPrefab, hudAnchor);
    // In front of the icons over the heads of those who stand by the machine, the player's gauges among them.
    if (hint) hint->SetLocalPosition({0, 0, kHintDepth});
    hintIcon = AnimatorOf(hint);

    idleVariationAnimator = AnimatorOf(FindChild(object_names::kIdleVariation));
    if (idleVariationAnimator) {
        Schedule(Random::Range(kMinVariationFrames, kMaxVariationFrames), {this, &UsableObject::PlayIdleVariation},
                 Repeat::Yes);
    }

    offVisual = hudAnchor->FindChild(object_names::kOffVisual);
    Hide(offVisual);
}

void UsableObject::PlayIdleVariation() {
    // The timer keeps running, but after the first use it no longer shows anything.
    if (!idleVariationAnimator || usedUp || useCount > 0) return;
    const Ref<GameObject> variation = idleVariationAnimator->Object();
    Show(variation);
    idleVariationAnimator->Play();
    // Captures the variation's handle and not `this`, so the callback does not depend on the
    // usable object.
    idleVariationAnimator->onCompleted = [variation] { Hide(variation); };
}

void UsableObject::SetRequiredAction(ActionKind kind) {
    if (kind == ActionKind::None) return;
    requiredAction = kind;
    const std::string prefab = std::string(object_names::kActionIconFolder) + NameOf(kind);
    // An action without an icon prefab is still stored in requiredAction, but requiresAction stays
    // false, and with it Focus shows no icon and ShowPrompt lights no slot.
    requiresAction = Resources::GetInstance().HasPrefab(prefab);
    if (!requiresAction) return;
    requiredActionIcon = AddHidden(prefab, hudAnchor ? hudAnchor : levelObject);
    requiredActionGlow = requiredActionIcon->FindChild(kActionGlow);
}

void UsableObject::SetFocused(bool focus) {
    if (focus) {
        Focus();
    } else {
        Unfocus();
    }
}

void UsableObject::Focus() {
    // A repeated call changes nothing, so the focus animation does not start over while the object
    // stays in reach. Objects without a focus look never become focused.
    if (focused || !focusChild) return;
    focused = true;
    if (requiresAction) {
        Show(requiredActionIcon, requiredActionGlow);
        // PulseGlow renews itself, so it is started only once; later focuses find glowPulse set
        // and just show the icon again.
        if (requiredActionGlow && !glowPulse) PulseGlow();
    }
    ShowHint();
    Show(focusChild);
    if (swapIdleOnFocus) Hide(idleChild);

    // Has to read the idle frame before StopAndResetFrame clears it. With syncFocusAnimation on
    // and the idle animation at frame 7, the focus animation takes over at frame 7.
    HandOverFrame(idleAnimator, focusAnimator);
    if (focusAnimator) focusAnimator->Play();
    if (resetIdleOnFocus && idleAnimator) idleAnimator->StopAndResetFrame();
}

void UsableObject::Unfocus() {
    if (!focused || !focusChild) return;
    HidePrompt();
    if (requiresAction) {
        Hide(requiredActionIcon);
        // The slot lit by ShowPrompt is put out here, since HidePrompt hides only the prompt
        // itself.
        LevelSession::GetActionBar().GlowSlotOff(requiredAction);
    }
    HideHint();
    // A used-up object does not get its idle look back.
    if (swapIdleOnFocus && !usedUp) Show(idleChild);
    Hide(focusChild);
    focused = false;

    HandOverFrame(focusAnimator, idleAnimator);
    if (idleAnimator) idleAnimator->Play();
}

void UsableObject::HandOverFrame(const Ref<SpriteAnimator>& from, const Ref<SpriteAnimator>& to) const {
    // Focus and Unfocus each pass idleAnimator as one of the two, so the null tests on `from` and
    // `to` cover it as well.
    if (syncFocusAnimation && from && to && idleAnimator->CurrentClip()) to->PlayFromFrame(from->CurrentFrame());
}

// Loops through onFadeDone: each finished fade calls this again, which releases the old group,
// sets a new one to full alpha and fades it once more.
void UsableObject::PulseGlow() {
    if (glowPulse) glowPulse->Release();
    glowPulse = FadeGroup::Create(requiredActionGlow);
    glowPulse->SetAlpha(1);
    glowPulse->onFadeDone = {this, &UsableObject::PulseGlow};
    glowPulse->FadeTo(kPulseSteps, 0, kPulseAlpha);
}

void UsableObject::SetHintClip(HintClip clip) {
    // When the animator lacks the clip, hintAvailable stays as it was, so ShowHint does not bring
    // up an icon on the strength of a missing clip.
    if (!hintIcon || !hintIcon->GetClipByName(NameOf(clip))) return;
    hintIcon->Play(NameOf(clip));
    hintAvailable = true;
}

// Shows the icon even on an object that has been used, which ShowHint would refuse. hintForced
// then keeps HideHint from taking it away.
void UsableObject::ForceHint(HintClip clip) {
    SetHintClip(clip);
    hintForced = true;
    if (hintIcon) hintIcon->Object().SetActive(true);
}

void UsableObject::ShowHint() {
    if (hintAvailable && hintIcon && useCount == 0) hintIcon->Object().SetActive(true);
}

void UsableObject::HideHint() {
    if (hintIcon && !highlighted && !hintForced) hintIcon->Object().SetActive(false);
}

std::vector<Ref<Sprite>> UsableObject::Markers() const {
    std::vector<Ref<Sprite>> markers;
    for (const GameObject* marker : {hintIcon ? &hintIcon->Object() : nullptr, requiredActionIcon.Get()}) {
        // Only markers that can be seen count; a hidden hint or action icon adds no sprites.
        if (!marker || !marker->ActiveInHierarchy()) continue;
        for (const Ref<Sprite>& sprite : marker->GetComponentsInChildren<Sprite>()) markers.push_back(sprite);
    }
    return markers;
}

std::vector<Rect> UsableObject::MarkersOnScreen() const {
    std::vector<Rect> markers;
    for (const Ref<Sprite>& sprite : Markers()) {
        markers.push_back(Camera::OnScreen(*sprite));
    }
    return markers;
}

Ref<Sprite> UsableObject::HintBadge() const {
    if (!hintIcon || !hintIcon->Object().ActiveInHierarchy()) return nullptr;
    return hintIcon->Object().GetComponent<Sprite>();
}

void UsableObject::ShowPrompt() {
    if (promptHud) {
        Show(promptHud);
        promptHud->GetComponent<SpriteAnimator>()->Play(NameOf(ControlSchemeManager::GetInstance().GetIcon2()));
    }
    // Does not depend on promptHud, so the action bar points out the needed action even where the
    // prompt prefab is missing.
    if (requiresAction) LevelSession::GetActionBar().GlowSlotOn(requiredAction);
}

void UsableObject::HidePrompt() {
    Hide(promptHud);
}

void UsableObject::SetVisualActive(bool shown) {
    SetShown(offVisual, shown);
    offVisualShown = shown;
}

void UsableObject::ShowIdleChild(bool shown) {
    SetShown(idleChild, shown);
}

void UsableObject::SetColor(Color color) {
    if (mainSprite) mainSprite->SetColor(color);
}
