/*
 * Three components that drive themselves: one recolours its sprite on each update, one runs a
 * tween and then a fade before leaving the level, and one raises the pause flag.
 */
#include "ui/hud/hud_extras.h"

#include "foundation/fade_once.h"
#include "foundation/util/hsv_color.h"
#include "input/touch/touch_input_state.h"
#include "platform/render/sprite.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"
#include "session/level_session.h"

namespace {

constexpr float kHueAlpha = 0.5F;
constexpr float kAlphaStep = 0.01F;
constexpr float kHueStep = 0.01F;

constexpr std::string_view kPanel = "Panel";
constexpr std::string_view kContent = "Panel/Content";
constexpr float kRollHeight = 1400;
constexpr float kRollSeconds = 55;
constexpr FadeRange kPanelFade{.from = 0.5, .to = 0, .steps = 20};

}  // namespace

void HueCycleSprite::Awake() {
    if (const Ref<Sprite> sprite = Object().GetComponent<Sprite>()) sprite->SetAlpha(0);
}

void HueCycleSprite::Update() {
    const Ref<Sprite> sprite = Object().GetComponent<Sprite>();
    if (!sprite) return;
    HsvColor color(sprite->GetColor());
    // From the 0 set in Awake, steps of 0.01 take about 50 updates to reach 0.5.
    if (color.alpha < kHueAlpha) color.alpha += kAlphaStep;
    color.hue += kHueStep;
    if (color.hue > 1) color.hue = 0;
    sprite->SetColor(color.ToColor());
}

void ScrollRoll::Play() {
    const Ref<GameObject> content = Object().FindPath(kContent);
    Object().FindChild(kPanel)->SetActive(true);
    content->SetActive(true);
    // Relative, so 1400 is added to wherever the content stands, at about 25 units a second.
    Tween::To(Tweened::LocalPosition(content), {0, kRollHeight, 0}, kRollSeconds)
        .Relative()
        .With(Ease::Linear)
        .OnComplete({this, &ScrollRoll::Finish});
}

void ScrollRoll::Finish() {
    FadeOutAndHide(Object().FindChild(kPanel), kPanelFade, {this, [] { LevelSession::Instance().LeaveToMenu(); }});
    Object().FindPath(kContent)->SetActive(false);
}

void FocusLossPause::Update() {
    // Set again on each update without focus, so a pause lifted meanwhile comes back; regaining
    // focus does not lift it.
    if (!hasFocus && LevelSession::Instance().running) TouchHudState::Get().paused = true;
}
