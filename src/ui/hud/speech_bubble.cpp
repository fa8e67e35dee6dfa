#include "ui/hud/speech_bubble.h"

#include <algorithm>
#include <optional>

#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "foundation/util/text_util.h"
#include "input/touch/touch_hud.h"
#include "platform/core/log.h"
#include "platform/core/unicode.h"
#include "platform/render/camera.h"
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
constexpr std::string_view kTail = "Tail";
// How close to the tail the frame's rounded ends may come.
constexpr float kTailReach = 8;
// Screen pixels kept clear between a slid bubble and the edge.
constexpr float kEdge = 4;
// Screen pixels kept clear round the touch use marker's tap circle, which its bobbing pointer overhangs.
constexpr float kMarkerClearance = 8;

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
    tail = Object().FindChild(kTail);
    frameHome = frame->Object().LocalPosition();
    labelHome = label.GetGameObject()->LocalPosition();
    if (tail) tailHome = tail->LocalPosition();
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
    // The speaker stands in the level; the bubble is drawn with the interface, which does not zoom.
    const View drawn = Camera::ViewOf(Object());
    const Ref<GameObject> speaker = Object().Parent();
    const View level = speaker ? Camera::ViewOf(*speaker) : drawn;
    // However close the camera comes, the line is drawn at the size it has in a view at rest.
    const float worldPerScreen = 1 / drawn.zoom;
    const Vec3 worldScale = Object().WorldScale();
    if (worldScale.x != 0 && worldScale.y != 0) {
        const Vec3 local = Object().LocalScale();
        Object().SetLocalScale(
            {local.x / worldScale.x * worldPerScreen, local.y / worldScale.y * worldPerScreen, local.z});
    }

    // Where frame, tail and line sit over the head, as drawn, before any slide.
    const Vec2 head = drawn.ToWorld(level.ToScreen(Vec2(Object().Position())));
    const auto home = [&](Vec3 offset) { return head + Vec2(offset) * worldPerScreen; };
    const Rect local = frame->LocalBounds();
    const Vec2 frameMin = home(frameHome) + local.Min() * worldPerScreen;
    const Vec2 frameMax = home(frameHome) + local.Max() * worldPerScreen;

    // Wholly in view, and below the touch controls along the top.
    const Vec2 low = drawn.ToWorld({kEdge, kEdge});
    const Vec2 high = drawn.ToWorld({kViewWidth - kEdge, TouchHud::TopBandBottom() - kEdge});
    // The least move that brings [min, max] inside [from, to]; the low end wins when both are out.
    const auto slide = [](float min, float max, float from, float to) {
        if (min < from) return from - min;
        return max > to ? std::max(to - max, from - min) : 0.0F;
    };
    Vec2 by{slide(frameMin.x, frameMax.x, low.x, high.x), slide(frameMin.y, frameMax.y, low.y, high.y)};

    // Off the touch use marker, which the player taps: above it, or below it where the top leaves no room. The tail
    // hangs lowest.
    if (const std::optional<Rect> marker = TouchHud::UseMarkerArea()) {
        const Rect keepOff = Rect::Between(drawn.ToWorld(marker->Min()), drawn.ToWorld(marker->Max()))
                                 .Grown(kMarkerClearance * worldPerScreen);
        float bottom = frameMin.y;
        if (const Ref<Sprite> tailSprite = tail ? tail->GetComponent<Sprite>() : nullptr) {
            bottom = std::min(bottom, home(tailHome).y + tailSprite->LocalBounds().y * worldPerScreen);
        }
        const Rect bubble = Rect::Between({frameMin.x, bottom}, frameMax);
        if (Rect{bubble.x + by.x, bubble.y + by.y, bubble.width, bubble.height}.Overlaps(keepOff)) {
            const float up = keepOff.Max().y - bubble.y;
            const float down = keepOff.y - bubble.Max().y;
            if (frameMax.y + up <= high.y) {
                by.y = up;
            } else if (bubble.y + down >= low.y) {
                by.y = down;
            }
        }
    }

    const auto place = [](const Ref<GameObject>& object, Vec2 at, float depth) {
        object->SetPosition({at, kDrawnDepth + depth});
    };
    place(frame->Object(), home(frameHome) + by, frameHome.z);
    place(label.GetGameObject(), home(labelHome) + by, labelHome.z);
    if (tail) {
        // It points at the speaker, as long as the frame's rounded ends stay beyond it.
        const float reach = kTailReach * worldPerScreen;
        const float middle = (frameMin.x + frameMax.x) / 2 + by.x;
        const float spare = std::max((frameMax.x - frameMin.x) / 2 - reach, 0.0F);
        const Vec2 at = home(tailHome);
        place(tail, {std::clamp(at.x, middle - spare, middle + spare), at.y + by.y}, tailHome.z);
    }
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
