/*
 * Types a hint through the queue into an upper-case label, while the pulse keeps itself going by
 * passing itself as its own callback; Init must run first, as it finds the label and allows the
 * pulse.
 */
#include "ui/hud/hint_popup.h"

#include "foundation/fade_once.h"
#include "platform/core/unicode.h"
#include "platform/scene/game_object.h"
#include "ui/hud/hud_names.h"
#include "ui/hud/typewriter.h"
#include "ui/widgets/text_label.h"

namespace {

constexpr int kCharactersPerFrame = 3;
constexpr FadeRange kDip{.from = 1, .to = 0.5, .steps = 20, .hold = 100};
constexpr FadeRange kRise{.from = 0.5, .to = 1, .steps = 20};
constexpr FadeRange kFadeOut{.steps = 20, .hold = 100};

}  // namespace

void HintPopup::Init() {
    label = Object().FindChild(hud_names::kLabel);
    Object().SetActive(false);
    SetText({});
    pulseEnabled = true;
}

void HintPopup::Show(std::string_view text) {
    Object().SetActive(true);
    // Drops what is left of an earlier hint, which would otherwise go on typing over the new one.
    queue.Clear();
    SetText({});
    EnqueueTyping(queue, std::string(text), kCharactersPerFrame, 0, {this, &HintPopup::SetText});
    Pulse();
}

void HintPopup::Hide() {
    pulseEnabled = false;
    FadeOutAndHide(Object(), kFadeOut);
}

void HintPopup::Pulse() {
    // Each dip runs from 1 to 0.5 and the next starts at 1 again, until the flag is found cleared.
    if (pulseEnabled) FadeOnce(label, kDip, {this, &HintPopup::Pulse});
}

void HintPopup::PulseFromHalf() {
    if (pulseEnabled) FadeOnce(label, kRise, {this, &HintPopup::PulseFromHalf});
}

void HintPopup::Destroy() {
    pulseEnabled = false;
    queue.Clear();
    Object().Destroy();
}

void HintPopup::SetText(std::string_view text) {
    TextLabel(label).SetText(unicode::ToUpper(text));
}
