#include "ui/hud/speech_bubble.h"

#include <algorithm>
#include <array>
#include <optional>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/enabled_now.h"
#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "foundation/util/text_util.h"
#include "input/touch/touch_hud.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/core/time.h"
#include "platform/core/unicode.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_animator.h"
#include "platform/render/text.h"
#include "session/level_session.h"
#include "ui/hud/floating_score.h"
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
// Screen pixels kept between a line and what it keeps clear of: others move up to a frame before it sees them.
constexpr float kClearance = 3;
// A line that has moved stays where it is unless a free place this many screen pixels nearer is found.
constexpr float kStayBy = 6;

/// The lines being said, in the order they were started, and what every line keeps clear of in this frame.
struct SpokenLines {
    std::vector<Ref<SpeechBubble>> inOrder;
    int frame = -1;
    /// On screen: the player's figure, and the rising scores, the HUD's panels, the touch controls and the badges.
    std::optional<Rect> player;
    std::vector<Rect> areas;
};

/// The panels that the level's HUD lays over it.
constexpr std::array<std::string_view, 5> kHudPanels{"Score", "Combo", "Clock", "EpilogueTag", "Votes"};

/// What lines keep clear of, worked out once a frame.
const SpokenLines& TakenNow() {
    SpokenLines& lines = Service<SpokenLines>();
    if (lines.frame == Time::FrameCount()) return lines;
    lines.frame = Time::FrameCount();
    lines.player.reset();
    lines.areas.clear();
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    if (const Ref<Sprite> figure = player ? player->GetSprite() : nullptr;
        figure && figure->Object().ActiveInHierarchy()) {
        lines.player = Camera::OnScreen(*figure);
    }
    lines.areas = ScorePopup::PathsOnScreen();
    for (const Rect& panel : SpeechBubble::HudPanelsOnScreen()) lines.areas.push_back(panel);
    for (const Rect& control : TouchHud::ControlAreas()) lines.areas.push_back(control);
    for (const Rect& marker : SpeechClearance::AreasOnScreen()) lines.areas.push_back(marker);
    // The badges and icons over the machines, which lie over the level as lines do.
    for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
        if (!object) continue;
        for (const Rect& marker : object->MarkersOnScreen()) lines.areas.push_back(marker);
    }
    // And the icons over the units' heads: an alert is what the player must see.
    for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
        for (const Ref<Sprite>& icon : character->IconsShown()) lines.areas.push_back(Camera::OnScreen(*icon));
    }
    return lines;
}

float Overlap(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return std::max(high.x - low.x, 0.0F) * std::max(high.y - low.y, 0.0F);
}

}  // namespace

void SpeechClearance::OnEnable() {
    EnabledNow<SpeechClearance>::Add(*this);
}

void SpeechClearance::OnDisable() {
    EnabledNow<SpeechClearance>::Remove(*this);
}

std::vector<Rect> SpeechClearance::AreasOnScreen() {
    return Shown(false);
}

std::vector<Rect> SpeechClearance::CardsOnScreen() {
    return Shown(true);
}

std::vector<Rect> SpeechClearance::Shown(bool overLevelOnly) {
    return EnabledNow<SpeechClearance>::DrawnOnScreen(overLevelOnly, [](const SpeechClearance&) { return true; });
}

std::vector<Rect> SpeechBubble::HudPanelsOnScreen() {
    std::vector<Rect> areas;
    const Ref<GameObject> hud = LevelSession::GetHudRoot();
    if (!hud) return areas;
    for (const std::string_view name : kHudPanels) {
        const Ref<GameObject> panel = hud->FindChild(name);
        if (!panel || !panel->ActiveInHierarchy()) continue;
        for (const Ref<Drawable>& drawn : panel->GetComponentsInChildren<Drawable>()) {
            areas.push_back(Camera::OnScreen(*drawn));
        }
    }
    return areas;
}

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
    // Speakers are turned upright at the end of the frame too, and a bubble laid out before that would turn with
    // them.
    Engine::Current().EveryFrame(Phase::EndOfFrame, {this, &SpeechBubble::Place});
}

void SpeechBubble::Show(std::string_view text, int baseFrames) {
    if (showing || !frame) return;
    Log::Info("Says: {}", text);
    showing = true;
    Object().SetActive(true);
    const Ref<SpriteAnimator> animator = frame->Object().GetComponent<SpriteAnimator>();
    if (animator && animator->GetClipByName(hud_names::kFrame)) animator->Play(hud_names::kFrame);

    queue.Clear();
    const std::string lines = Layout(text);
    // The whole line is measured before it is typed: the place that it keeps clear is the one it will fill.
    SetText(lines);
    wholeFrame = frame->LocalBounds();
    SetText({});
    moved = {};
    claimed = {};
    // A bubble that speaks again goes to the back, after the lines that were started while it was quiet.
    std::vector<Ref<SpeechBubble>>& said = Service<SpokenLines>().inOrder;
    std::erase_if(said,
                  [this](const Ref<SpeechBubble>& line) { return !line || !line->showing || line.Get() == this; });
    said.emplace_back(this);
    EnqueueTyping(queue, lines, kCharactersPerFrame, 0, {this, &SpeechBubble::SetText});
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

void SpeechBubble::Place() {
    if (!frame || !Object().ActiveInHierarchy() || placedAt == Time::FrameCount()) return;
    placedAt = Time::FrameCount();
    // The lines started before it go first, so that it keeps clear of where they are now.
    if (showing) {
        for (const Ref<SpeechBubble>& line : Service<SpokenLines>().inOrder) {
            if (line.Get() == this) break;
            if (line) line->Place();
        }
    }
    // Upright, however its speaker lies or turns.
    Object().SetRotation(Quat());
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
    float bottom = frameMin.y;
    if (const Ref<Sprite> tailSprite = tail ? tail->GetComponent<Sprite>() : nullptr) {
        bottom = std::min(bottom, home(tailHome).y + tailSprite->LocalBounds().y * worldPerScreen);
    }
    const std::optional<Rect> marker = TouchHud::UseMarkerArea();
    const std::optional<Rect> keepOff =
        marker ? std::optional(drawn.ToWorldBox(*marker).Grown(kMarkerClearance * worldPerScreen)) : std::nullopt;
    if (keepOff) {
        const Rect bubble = Rect::Between({frameMin.x, bottom}, frameMax);
        if (Rect{bubble.x + by.x, bubble.y + by.y, bubble.width, bubble.height}.Overlaps(*keepOff)) {
            const float up = keepOff->Max().y - bubble.y;
            const float down = keepOff->y - bubble.Max().y;
            if (frameMax.y + up <= high.y) {
                by.y = up;
            } else if (bubble.y + down >= low.y) {
                by.y = down;
            }
        }
    }

    // Clear of the lines started before it, the player, the rising scores, the HUD and the touch controls.
    const Vec2 wholeMin = home(frameHome) + wholeFrame.Min() * worldPerScreen;
    const Vec2 wholeMax = home(frameHome) + wholeFrame.Max() * worldPerScreen;
    const Rect whole =
        Rect::Between({std::min(wholeMin.x, frameMin.x), std::min(bottom, wholeMin.y)}, glm::max(wholeMax, frameMax));
    std::vector<Rect> taken;
    if (showing) {
        const SpokenLines& now = TakenNow();
        for (const Ref<SpeechBubble>& line : now.inOrder) {
            if (line.Get() == this) break;
            if (line && line->showing && line->claimed.width > 0) taken.push_back(line->claimed);
        }
        // The player's own line hangs over the player's head already.
        const CharacterPtr& player = CharacterRegistry::GetPlayer();
        if (now.player && !(player && player->GetSprite() && speaker.Get() == &player->GetSprite()->Object())) {
            taken.push_back(drawn.ToWorldBox(*now.player));
        }
        for (const Rect& area : now.areas) taken.push_back(drawn.ToWorldBox(area));
        if (keepOff) taken.push_back(*keepOff);
    }
    by = ClearPlace(whole, by, taken, low, high, kClearance * worldPerScreen);
    moved = by;
    claimed = Rect{whole.x + by.x, whole.y + by.y, whole.width, whole.height};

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

Vec2 SpeechBubble::ClearPlace(const Rect& whole, Vec2 by, const std::vector<Rect>& taken, Vec2 low, Vec2 high,
                              float gap) const {
    const auto at = [&](Vec2 move) { return Rect{whole.x + move.x, whole.y + move.y, whole.width, whole.height}; };
    const auto overlap = [&](Vec2 move) {
        float sum = 0;
        for (const Rect& area : taken) sum += Overlap(at(move), area.Grown(gap));
        return sum;
    };
    if (overlap(by) <= 0) return by;
    // In view and below the top band, or no further out than where the slide into view left it.
    const Rect slid = at(by);
    const Vec2 least = glm::min(low, slid.Min()) - Vec2(0.01F), most = glm::max(high, slid.Max()) + Vec2(0.01F);
    const auto inView = [&](Vec2 move) {
        const Rect box = at(move);
        return box.x >= least.x && box.y >= least.y && box.Max().x <= most.x && box.Max().y <= most.y;
    };
    const auto cost = [&](Vec2 move) {
        const float distance = glm::length(move - by);
        return move == moved ? distance - kStayBy : distance;
    };
    // Where it would clear each thing that it meets, by going up or to either side, and from there once more; below
    // as well only where none of those is clear, as when the lines along the top of the view fill it from edge to edge.
    const auto search = [&](bool below) {
        std::vector<Vec2> tries{by, moved};
        for (std::size_t from = 0, rounds = 0; rounds < 2; ++rounds) {
            const std::size_t to = tries.size();
            for (; from < to; ++from) {
                const Vec2 move = tries[from];
                const Rect box = at(move);
                for (const Rect& area : taken) {
                    const Rect keep = area.Grown(gap);
                    if (Overlap(box, keep) <= 0) continue;
                    tries.push_back(move + Vec2(0, keep.Max().y - box.y));
                    tries.push_back(move + Vec2(keep.x - box.Max().x, 0));
                    tries.push_back(move + Vec2(keep.Max().x - box.x, 0));
                    if (below) tries.push_back(move + Vec2(0, keep.y - box.Max().y));
                }
            }
        }
        std::pair best{by, std::pair{overlap(by), cost(by)}};
        for (const Vec2& move : tries) {
            if (!inView(move)) continue;
            const std::pair score{overlap(move), cost(move)};
            if (score < best.second) best = {move, score};
        }
        return best;
    };
    const auto [move, score] = search(false);
    return score.first <= 0 ? move : search(true).first;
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
    claimed = {};
}
