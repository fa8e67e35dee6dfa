/*
 * Fills a notice box with text, icon and frame, and fades it by a fixed step on each secondary
 * tick. Show and Hide only set which way the fade goes, and Tick moves two alphas, one for the
 * background and one for all the rest. Init must come before the other calls take effect, and
 * after Release they find no root and do nothing.
 */
#include "ui/hud/hud_message_panel.h"

#include "foundation/game_object_util.h"
#include "foundation/localized_text.h"
#include "foundation/scheduler.h"
#include "input/touch/mobile_settings.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "ui/hud/hud_names.h"
#include "ui/widgets/text_label.h"

namespace {

const TextKey kStrikingByTap{"notice.striking.tap"};
constexpr std::string_view kIconShadow = "IconShadow";
constexpr std::string_view kBackground = "Background";
constexpr std::string_view kDefaultFrame = "frame";

constexpr float kAlphaStep = 0.07F;
constexpr float kBackgroundAlpha = 0.75F;

std::string TextKeyOf(HudMessageId id) {
    // The desktop loads the scheme that the touch edition stored, or none in a level's own scene: keys are no taps.
    const bool taps = MobileSettings::IsMobile() && MobileSettings::GetControlScheme() == ControlScheme::TapToMove;
    if (id == HudMessageId::Striking && taps) return kStrikingByTap;
    return "notice." + NameOf(id);
}

void SetFrameIfPresent(Sprite& sprite, std::string_view name) {
    if (sprite.HasFrame(name)) sprite.SetFrame(name);
}

}  // namespace

void HudMessagePanel::Init(const Ref<GameObject>& panel) {
    root = panel;
    shown = false;
    backgroundAlpha = contentAlpha = 0;
    label = TextLabel(root->FindChild(hud_names::kLabel)).GetTextMesh();
    icon = GameObjectUtil::FindChildComponent<Sprite>(root, hud_names::kIcon);
    iconShadow = GameObjectUtil::FindChildComponent<Sprite>(root, kIconShadow);
    background = GameObjectUtil::FindChildComponent<Sprite>(root, kBackground);
    frameSprite = GameObjectUtil::FindChildComponent<Sprite>(root, hud_names::kFrame);
    // A step of 0 changes no alpha but writes the zeros just set to the sprites and the text.
    StepBackground(0);
    StepContent(0);
    root->SetActive(true);
    Scheduler::AddSecondaryTick({this, &HudMessagePanel::Tick});
}

void HudMessagePanel::Release() {
    Scheduler::RemoveSecondaryTick({this, &HudMessagePanel::Tick});
    // The root is cleared as it is destroyed, which is what the other methods test before they
    // touch its children.
    GameObjectUtil::Destroy(std::exchange(root, nullptr));
}

void HudMessagePanel::SetMessage(HudMessageId id) {
    // The same notice is not loaded twice in a row; Reset forgets the last one so that it can be.
    if (id == messageId || !root) return;
    messageId = id;
    // Back to the plain frame first, or a notice without a frame of its own would keep the
    // previous one's.
    frameSprite->SetFrame(kDefaultFrame);
    SetFrameIfPresent(*frameSprite, "frame_" + NameOf(id));
    SetFrameIfPresent(*icon, NameOf(id));
    if (id >= HudMessageId::Witnesses && id < HudMessageId::None) {
        TextLabel(label->Object()).SetText(LocalizedText::GetUpper(TextKeyOf(id)));
    }
}

void HudMessagePanel::Show() {
    if (!root) return;
    shown = true;
    root->SetActive(true);
}

bool HudMessagePanel::IsShown() const {
    return root && root->ActiveInHierarchy();
}

void HudMessagePanel::Tick() {
    if (!root) return;
    if (shown) {
        if (backgroundAlpha < kBackgroundAlpha) StepBackground(kAlphaStep);
        if (contentAlpha < 1) StepContent(kAlphaStep);
        return;
    }
    // The background alone decides when the root is switched off. A Show before then turns the
    // fade round from the alpha it has reached.
    backgroundAlpha > 0 ? StepBackground(-kAlphaStep) : root->SetActive(false);
    if (contentAlpha > 0) StepContent(-kAlphaStep);
}

void HudMessagePanel::StepBackground(float step) {
    // Only the drawn alpha is clamped. The stored one can pass its limit by part of a step: 11
    // steps of 0.07 bring the background to 0.77, past 0.75.
    background->SetAlpha(Clamp01(backgroundAlpha += step));
}

void HudMessagePanel::StepContent(float step) {
    const float alpha = Clamp01(contentAlpha += step);
    label->SetAlpha(alpha);
    icon->SetAlpha(alpha);
    iconShadow->SetAlpha(alpha);
    frameSprite->SetAlpha(alpha);
}
