/*
 * Keeps one slot object per action kind in a map and shows its state through three named children:
 * icon, highlight and caption. Operations look up the slot or a part of it by kind, then tint it,
 * fade it or play a clip on it. Init must find the bar before slots are added, because Layout
 * makes them children of it. Flashes and glows share the highlight, so one can change what the
 * other has left there.
 */
#include "ui/hud/action_bar.h"

#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "input/touch/touch_camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "ui/hud/hud_names.h"

namespace {

constexpr std::string_view kRootName = "ActionBar";
constexpr std::string_view kHighlight = "Highlight";
constexpr std::string_view kCaption = "Caption";

constexpr float kSlotSpacing = 12;
constexpr float kCaptionShift = 8;
constexpr Color kHighlightColor = Color::FromBytes(255, 242, 0, 150);
// The alpha of 102 out of 255 is 0.4, the value at which kGlowUp ends and kGlowDown begins; change
// the three together.
constexpr Color kGlowColor = Color::FromBytes(255, 242, 0, 102);
constexpr Color kDimmedIcon = Color::FromBytes(255, 255, 255, 120);

constexpr int kSteps = 5;
constexpr FadeRange kFlashUp{.from = 0.4, .to = 0.7, .steps = kSteps};
constexpr FadeRange kFlashDown{.from = 0.7, .to = 0, .steps = kSteps};
constexpr FadeRange kGlowUp{.from = 0, .to = 0.4, .steps = kSteps};
constexpr FadeRange kGlowDown{.from = 0.4, .to = 0, .steps = kSteps};

void Tint(const Ref<GameObject>& part, Color color) {
    if (part) part->GetComponent<Sprite>()->SetColor(color);
}

void Unscale(const Ref<GameObject>& part) {
    if (const Ref<Sprite> sprite = part ? part->GetComponent<Sprite>() : nullptr) sprite->SetScale(Vec2(1));
}

void LightUp(const Ref<GameObject>& highlight, const FadeRange& range, Callback then) {
    if (!highlight) return;
    highlight->SetActive(true);
    FadeOnce(highlight, range, std::move(then));
}

void PlayCaptionClip(const Ref<GameObject>& slot, std::string_view clip) {
    const Ref<SpriteAnimator> caption = GameObjectUtil::FindChildComponent<SpriteAnimator>(slot, kCaption);
    // A caption without this clip keeps what it was showing.
    if (!caption || !caption->GetClipByName(clip)) return;
    caption->Play(clip);
    // Switched on here because a caption may still be hidden when its first clip plays.
    caption->Object().SetActive(true);
}

}  // namespace

Ref<GameObject> ActionBar::CreateSlot(ActionKind kind) {
    return GameObjectUtil::InstantiatePrefab("hud/slots/" + NameOf(kind));
}

void ActionBar::Init(const Ref<GameObject>& hudRoot) {
    root = hudRoot->FindChild(kRootName);
}

void ActionBar::AddSlot(ActionKind kind) {
    const Ref<GameObject> slot = CreateSlot(kind);
    if (!slot) return;
    slot->SetActive(false);
    // A kind that has a slot keeps it; the new copy stays hidden.
    slots.try_emplace(kind, slot);
    // Laid out again in full, since the new kind may sort between two that are already there.
    Layout();
}

void ActionBar::ShowSlot(ActionKind kind) {
    GameObjectUtil::SetActive(FindSlot(kind), true);
    SetSlotCaption(kind, slot_captions::kIdle);
}

void ActionBar::RemoveSlot(ActionKind kind) {
    GameObjectUtil::Destroy(FindSlot(kind));
    slots.erase(kind);
    // Hides the slots that stay as well; ShowSlot has to be called for those that should be seen
    // again.
    GameObjectUtil::DeactivateChildren(root);
    Layout();
}

void ActionBar::Clear() {
    for (const auto& [kind, slot] : slots) GameObjectUtil::Destroy(slot);
    GameObjectUtil::DeactivateChildren(root);
    slots.clear();
}

void ActionBar::Reset() {
    // Only the references are dropped here. The slot objects are children of the bar and go with
    // it.
    slots.clear();
    GameObjectUtil::Destroy(std::exchange(root, nullptr));
}

void ActionBar::SetSlotCaption(ActionKind kind, std::string_view clip) {
    PlayCaptionClip(FindSlot(kind), clip);
}

void ActionBar::TintSlot(ActionKind kind) {
    Tint(FindPart(kind, hud_names::kIcon), kDimmedIcon);
}

void ActionBar::RestoreSlot(ActionKind kind) {
    SetSlotCaption(kind, slot_captions::kIdle);
    Tint(FindPart(kind, hud_names::kIcon), Color{});
}

void ActionBar::FlashSlotThen(ActionKind kind, Callback onDone) {
    const Ref<GameObject> highlight = FindPart(kind, kHighlight);
    // Up from 0.4 to 0.7, then down to 0, and only then onDone. A slot without a highlight gets no
    // flash, and its onDone is not called.
    LightUp(highlight, kFlashUp, [highlight, onDone] {
        // Lit again for the way down: a glow that went out meanwhile has hidden it.
        GameObjectUtil::SetActive(highlight, true);
        FadeOutAndHide(highlight, kFlashDown, onDone);
    });
    // Does not wait for the flash: the caption changes as soon as the fade has been started.
    SetSlotCaption(kind, slot_captions::kUsed);
}

void ActionBar::FlashSlot(ActionKind kind) {
    // The second fade takes the whole slot, not just the highlight. The slot stays in the map,
    // hidden, until RemoveSlot or Clear.
    LightUp(FindPart(kind, kHighlight), kFlashUp, [slot = FindSlot(kind)] { FadeOutAndHide(slot, {.steps = kSteps}); });
}

void ActionBar::GlowSlotOn(ActionKind kind) {
    const Ref<GameObject> highlight = FindPart(kind, kHighlight);
    // Once the fade is over, the tint sets the yellow at alpha 0.4, from which GlowSlotOff fades
    // down.
    LightUp(highlight, kGlowUp, [highlight] { Tint(highlight, kGlowColor); });
}

void ActionBar::GlowSlotOff(ActionKind kind) {
    if (const Ref<GameObject> highlight = FindPart(kind, kHighlight)) FadeOutAndHide(highlight, kGlowDown);
}

Vec3 ActionBar::GetSlotPosition(ActionKind kind) const {
    const Ref<GameObject> slot = FindSlot(kind);
    return slot ? slot->Position() : Vec3();
}

Vec3 ActionBar::GetSlotWorldPosition(ActionKind kind) const {
    // The slot's own position is taken as a screen point and converted to the level, with z set to
    // 0.
    return FindSlot(kind) ? Vec3(TouchCamera::ScreenToWorldClamped(GetSlotPosition(kind)), 0) : Vec3();
}

Ref<GameObject> ActionBar::FindSlot(ActionKind kind) const {
    const auto found = slots.find(kind);
    return found == slots.end() ? nullptr : found->second;
}

Ref<GameObject> ActionBar::FindPart(ActionKind kind, std::string_view part) const {
    return GameObjectUtil::FindChild(FindSlot(kind), part);
}

void ActionBar::Layout() {
    float y = 0;
    // The map is sorted by kind, so the order on screen does not depend on when a slot was added.
    // Three slots stand at 0, -12 and -24, and removing the middle one moves the last up to -12.
    for (const auto& [kind, slot] : slots) {
        GameObjectUtil::SetParent(root, slot, Reparent::ResetToOrigin);
        GameObjectUtil::SetY(slot, Space::Local, y);
        for (const std::string_view part : {hud_names::kIcon, kHighlight}) Unscale(FindPart(kind, part));
        Tint(FindPart(kind, kHighlight), kHighlightColor);
        if (const Ref<GameObject> caption = FindPart(kind, kCaption)) {
            Unscale(caption);
            GameObjectUtil::SetX(caption, Space::Local, caption->LocalPosition().x + kCaptionShift);
        }
        y -= kSlotSpacing;
    }
}
