#include "ui/hud/speech_bubble.h"

#include <algorithm>

#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "foundation/util/text_util.h"
#include "platform/render/camera.h"
#include "platform/core/log.h"
#include "platform/core/unicode.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "ui/hud/hud_names.h"
#include "ui/hud/typewriter.h"

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr int kFramesPerCharacter = 4;
constexpr int kCharactersPerFrame = 2;
constexpr int kFadeSteps = 20;
const Vec2 kPadding{10, 4};
// How far the frame may slide: its rounded end stays beyond the tail.
constexpr float kTailReach = 8;
// Screen pixels kept clear between a slid bubble and the edge.
constexpr float kEdge = 4;

}  // namespace

std::string SpeechBubble::Layout(std::string_view text) {
    text = TextUtil::Trim(text);
    std::string result;
    std::size_t lineLength = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::string_view word = text.substr(start, text.find(' ', start) - start);
        const std::size_t wordLength = unicode::Length(word);
        if (lineLength + wordLength > kMaxLineLength) {
            result += '\n';
            lineLength = 0;
        }
        result.append(word).push_back(' ');
        lineLength += wordLength + 1;
        start += word.size() + 1;
    }
    result.erase(result.find_last_not_of(kWhiteSpace) + 1);
    return result;
}

void SpeechBubble::Init() {
    Object().SetActive(false);
    frame = GameObjectUtil::FindChildComponent<Sprite>(Object(), hud_names::kFrame);
    frame->Object().SetActive(true);
    label = TextLabel(Object().FindChild(hud_names::kLabel));
    label.SetText({});
}

void SpeechBubble::Show(std::string_view text, int baseFrames) {
    if (showing || !frame) return;
    Log::Info("Says: {}", text);
    showing = true;
    Object().SetActive(true);
    const Ref<SpriteAnimator> animator = frame->Object().GetComponent<SpriteAnimator>();
    if (animator && animator->GetClipByName(hud_names::kFrame)) animator->Play(hud_names::kFrame);

    queue.Clear();
    SetText({});
    EnqueueTyping(queue, Layout(text), kCharactersPerFrame, 0, {this, &SpeechBubble::SetText});
    StartTimer(baseFrames + kFramesPerCharacter * static_cast<int>(unicode::Length(text)),
               {this, &SpeechBubble::FadeOut});
}

void SpeechBubble::StartTimer(int frames, Callback action) {
    timers.Add(frames, std::move(action));
}

void SpeechBubble::Hide() {
    timers.Clear();
    queue.Clear();
    frame = nullptr;
    Object().Destroy();
}

void SpeechBubble::Update() {
    timers.Tick();
}

void SpeechBubble::LateUpdate() {
    if (!frame) return;
    const View view = Camera::ViewOf(Object());
    const float width = frame->Size().x;
    const float over = Object().Position().x;
    const float left = view.ToWorld({kEdge, 0}).x + width / 2;
    const float right = view.ToWorld({kViewWidth - kEdge, 0}).x - width / 2;
    const float reach = std::max(width / 2 - kTailReach, 0.0F);
    // Wholly in view where it can be; never so far that the tail would point past its end.
    const float x = std::clamp(std::min(std::max(over, left), right), over - reach, over + reach);
    GameObjectUtil::SetX(frame->Object(), Space::World, x);
    GameObjectUtil::SetX(label.GetGameObject(), Space::World, x);
}

void SpeechBubble::SetText(std::string_view text) {
    if (!frame) return;
    label.SetText(unicode::ToUpper(text));
    frame->Object().SetActive(true);
    frame->SetSize(label.GetTextMesh()->LocalBounds().Size() + kPadding);
}

void SpeechBubble::FadeOut() {
    FadeOutAndHide(Object(), {.steps = kFadeSteps}, {this, &SpeechBubble::Finish});
}

void SpeechBubble::Finish() {
    SetText({});
    showing = false;
}
