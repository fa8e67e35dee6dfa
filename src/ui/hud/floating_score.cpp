#include "ui/hud/floating_score.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/character_registry.h"
#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "input/touch/touch_hud.h"
#include "objects/base/usable_object.h"
#include "objects/base/usable_object_factory.h"
#include "platform/assets/content_name.h"
#include "platform/core/engine.h"
#include "platform/core/service.h"
#include "platform/core/unicode.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"
#include "platform/tween/tween.h"
#include "ui/hud/speech_bubble.h"
#include "ui/widgets/text_label.h"

namespace {

const PrefabName kPopup{"hud/score_popup"};
constexpr std::string_view kScoreLabel = "Score";
constexpr std::string_view kTextLabel = "Text";
const Vec3 kAnchorPosition{0, 55, -15};
constexpr float kStartHeight = 25;
/// How far its letters keep inside the screen's edges.
constexpr float kEdge = 2;
/// Screen pixels kept between its letters and a touch control or a card it keeps clear of.
constexpr float kClearance = 2;
/// How many controls and cards in a row it steps past, as it starts, before it stays where it is.
constexpr int kMostSteps = 4;

struct HalfOfRun {
    float rise;
    float seconds;
    int fadeSteps;
};

HalfOfRun HalfFor(ScorePopupKind kind) {
    return kind == ScorePopupKind::Score ? HalfOfRun{15, 0.5F, 15} : HalfOfRun{40, 1, 30};
}

/// The scores under way, rising, and the badges and pickup icons over machines, and the icons over units' heads, that
/// stand aside while a score's letters pass over them: the one is gone in a second, and letters over a badge read as
/// neither. They stand aside
/// under a touch control or a card laid over the level too, which hide them all the same.
struct RisingScores : Tracked {
    RisingScores() { Engine::Current().EveryFrame(Phase::EndOfFrame, {this, &RisingScores::StandAside}); }

    void StandAside() {
        // Back as they were, unless what fades them has set them since.
        for (const auto& [marker, alpha] : aside) {
            if (marker && marker->GetColor().a == 0) marker->SetAlpha(alpha);
        }
        aside.clear();
        std::erase_if(popups, [](const Ref<ScorePopup>& popup) { return !popup; });
        // Under a touch control or a card laid over the level a badge is hidden as well.
        std::vector<Rect> over = TouchHud::ControlAreas();
        for (const Rect& card : SpeechClearance::CardsOnScreen()) over.push_back(card);
        for (const Ref<ScorePopup>& popup : popups) {
            if (const std::optional<Rect> shown = popup->TextOnScreen()) over.push_back(*shown);
        }
        const auto meets = [&](const Ref<Sprite>& marker) {
            const Rect onScreen = Camera::OnScreen(*marker);
            return std::ranges::any_of(over, [&](const Rect& shown) { return shown.Overlaps(onScreen); });
        };
        for (const Ref<UsableObject>& object : UsableObjectFactory::GetInstance().GetAll()) {
            if (!object) continue;
            // An icon's glow, badge and picture stand aside together.
            const std::vector<Ref<Sprite>> markers = object->Markers();
            std::set<const GameObject*> passed;
            for (const Ref<Sprite>& marker : markers) {
                if (meets(marker)) passed.insert(marker->Object().Parent().Get());
            }
            for (const Ref<Sprite>& marker : markers) {
                if (passed.contains(marker->Object().Parent().Get())) Hide(marker);
            }
        }
        // So do the icons over a unit's head, all of them together: an alert without its bar reads as another.
        for (const CharacterPtr& character : CharacterRegistry::GetAllCharacters()) {
            const std::vector<Ref<Sprite>> icons = character->IconsShown();
            if (!std::ranges::any_of(icons, meets)) continue;
            for (const Ref<Sprite>& icon : icons) Hide(icon);
        }
    }

    void Hide(const Ref<Sprite>& marker) {
        aside.emplace_back(marker, marker->GetColor().a);
        marker->SetAlpha(0);
    }

    std::vector<Ref<ScorePopup>> popups;
    std::vector<std::pair<Ref<Sprite>, float>> aside;
};

/// Where the player's figure is drawn, or nowhere while it is not.
Rect PlayerOnScreen() {
    const CharacterPtr& player = CharacterRegistry::GetPlayer();
    const Ref<Sprite> figure = player ? player->GetSprite() : nullptr;
    return figure && figure->Object().ActiveInHierarchy() ? Camera::OnScreen(*figure) : Rect{};
}

void ShowLabel(const Ref<GameObject>& object, std::string_view text) {
    TextLabel label(object);
    label.SetText(unicode::ToUpper(text));
    label.SetActive(true);
}

}  // namespace

void ScorePopup::Init() {
    Object().SetActive(false);
    GameObjectUtil::DeactivateChildren(Object());
    if (const CharacterPtr& player = CharacterRegistry::GetPlayer()) reference = player->body.bodyObject;
}

void ScorePopup::ShowScore(int amount, std::string_view text) {
    kind = ScorePopupKind::Score;
    ShowLabel(Object().FindChild(kScoreLabel), fmt::format("+{} {}", amount, text));
}

void ScorePopup::ShowText(int amount, std::string_view text) {
    kind = ScorePopupKind::Text;
    ShowLabel(Object().FindChild(kTextLabel), fmt::format("{} x{}", text, amount));
}

void ScorePopup::Begin() {
    // A body turns to its heading and may be mirrored; the text must do neither. It keeps the anchor's depth, in
    // front of the crowd: at the body's own depth anyone standing before the player would cover it.
    depth = Object().Position().z;
    origin = (reference ? *reference : Object()).Position();
    Object().SetParent(nullptr);
    Object().SetLocalRotation({});
    Object().SetLocalScale({1, 1, 1});
    SetRisen(0);
    std::vector<Ref<ScorePopup>>& rising = Service<RisingScores>().popups;
    std::erase_if(rising, [](const Ref<ScorePopup>& popup) { return !popup; });
    rising.emplace_back(this);
    Rise({this, &ScorePopup::Continue});
    FadeOnce(Object(), {.from = 0, .to = 1, .steps = HalfFor(kind).fadeSteps});
    Object().SetActive(true);
}

void ScorePopup::Rise(Callback onArrived) {
    const HalfOfRun half = HalfFor(kind);
    Tween::To(Tweened::Of(Ref<ScorePopup>(this), &ScorePopup::Risen, &ScorePopup::SetRisen), half.rise, half.seconds)
        .Relative()
        .With(Ease::Linear)
        .OnComplete(std::move(onArrived));
}

void ScorePopup::SetRisen(float height) {
    risen = height;
    const Vec3 from = reference ? reference->Position() : origin;
    // It rises over the player in the level, and is drawn with the interface, in front of all that stands there,
    // at the size that it has in the level.
    const View drawn = Camera::ViewOf(Object());
    const Ref<Camera> main = Camera::Main();
    const View level = reference ? Camera::ViewOf(*reference) : main ? main->GetView() : drawn;
    const Vec2 at = drawn.ToWorld(level.ToScreen({from.x, from.y + kStartHeight + risen}));
    Object().SetLocalScale(Vec3(level.zoom / drawn.zoom, level.zoom / drawn.zoom, 1));
    Object().SetPosition({at.x, at.y, depth});
    // Kept whole on the screen: letters past its edge cannot be read.
    const std::optional<Rect> letters = LettersOnScreen();
    if (!letters) return;
    const auto into = [](float low, float high, float size) {
        return low < kEdge ? kEdge - low : high > size - kEdge ? size - kEdge - high : 0.0F;
    };
    // Clear of the touch controls and the HUD's panels, which stay where they are, and of the cards that what is said
    // keeps clear of, which come and go.
    std::vector<Rect> fixed = TouchHud::ControlAreas();
    for (const Rect& panel : SpeechBubble::HudPanelsOnScreen()) fixed.push_back(panel);
    const std::vector<Rect> cards = SpeechClearance::AreasOnScreen();
    const auto around = [&](Vec2 by) {
        // A little short of the clearance: one moved by it only just meets what it moved off.
        constexpr float reach = kClearance - 0.5F;
        return Rect{letters->x + by.x - reach, letters->y + by.y - reach, letters->width + 2 * reach,
                    letters->height + 2 * reach};
    };
    const auto meets = [&](const std::vector<Rect>& areas, const Rect& place) {
        return std::ranges::find_if(areas, [&](const Rect& area) { return area.Overlaps(place); });
    };
    const auto clear = [&](const Rect& place) {
        return meets(fixed, place) == fixed.end() && meets(cards, place) == cards.end() && place.y >= 0 &&
               place.Max().y <= kViewHeight;
    };
    // Where to move it from `by` to a place clear of what it meets there: above; aside, where there is no room
    // above; or below, but not down onto the player.
    const auto stepClear = [&](Vec2 by, const std::vector<Rect>& areas) -> std::optional<Vec2> {
        enum class Way { Up, Aside, Down };
        for (const Way way : {Way::Up, Way::Aside, Way::Down}) {
            Vec2 to = by;
            for (int step = 0; step < kMostSteps; ++step) {
                const auto area = meets(areas, around(to));
                if (area == areas.end()) break;
                const float left = area->x - kClearance - (letters->Max().x + to.x);
                const float right = area->Max().x + kClearance - (letters->x + to.x);
                switch (way) {
                    case Way::Up: to.y += area->Max().y + kClearance - (letters->y + to.y); break;
                    case Way::Aside: to.x += -left < right ? left : right; break;
                    case Way::Down: to.y += area->y - kClearance - (letters->Max().y + to.y); break;
                }
            }
            const Rect place = around(to);
            if (clear(place) && (way != Way::Down || !PlayerOnScreen().Overlaps(place))) return to;
        }
        return std::nullopt;
    };
    // Where it would start on a control or a panel it starts clear of it; one above it is as far as it rises,
    // and once held back it goes on from where it was held: it never jumps from one place to another on its way.
    if (!start) {
        lift = meets(fixed, around({0, 0})) == fixed.end() ? Vec2() : stepClear({0, 0}, fixed).value_or(Vec2());
        start = Rect{letters->x + lift.x, letters->y + lift.y, letters->width, letters->height};
    }
    Vec2 shift(lift.x + into(letters->x + lift.x, letters->Max().x + lift.x, kViewWidth), lift.y);
    const float lowest = start->y - letters->y;
    for (const Rect& area : fixed) {
        const bool over =
            area.x < letters->Max().x + shift.x + kClearance && area.Max().x > letters->x + shift.x - kClearance;
        if (!over || area.Centre().y < start->Centre().y) continue;
        shift.y = std::min(shift.y, std::max(area.y - kClearance - letters->Max().y, lowest));
    }
    const float natural = letters->Max().y;
    if (held) shift.y = std::min(shift.y, held->top + (natural - held->natural) - natural);
    shift.y += into(letters->y + shift.y, letters->Max().y + shift.y, kViewHeight);
    held = Held{natural + shift.y, natural};
    // A card laid over it moves it off at once, and where there is no room it stands aside under the card.
    const bool underCard = meets(cards, around(shift)) != cards.end();
    if (underCard) shift = stepClear(shift, cards).value_or(shift);
    ShowLetters(!underCard || clear(around(shift)));
    if (shift == Vec2(0, 0)) return;
    Object().SetPosition({at.x + shift.x / drawn.zoom, at.y + shift.y / drawn.zoom, depth});
}

void ScorePopup::ShowLetters(bool shown) {
    if (hidden == !shown) return;
    hidden = !shown;
    GameObjectUtil::SetActive(Object().FindChild(kind == ScorePopupKind::Score ? kScoreLabel : kTextLabel), shown);
}

void ScorePopup::Continue() {
    onHalfway();
    Rise({});
    FadeOutAndHide(Object(), {.steps = HalfFor(kind).fadeSteps},
                   {this, [this] { FloatingScore::DisposePopup(*this); }});
}

void FloatingScore::Attach(const Ref<GameObject>& body) {
    // Badges stand aside under cards and touch controls whether or not a score is under way.
    Service<RisingScores>();
    anchor = GameObject::Create("FloatingScore", body);
    anchor->SetLocalPosition(kAnchorPosition);
}

void FloatingScore::Show(int amount, std::string_view text, ScorePopupKind kind) {
    if (!anchor) return;
    const Ref<ScorePopup> popup = GameObjectUtil::InstantiatePrefab(kPopup, anchor)->GetComponent<ScorePopup>();
    popup->Init();
    kind == ScorePopupKind::Score ? popup->ShowScore(amount, text) : popup->ShowText(amount, text);
    popup->onHalfway = {this, &FloatingScore::OnPopupHalfway};
    waiting.push_back(popup);
    TryStartNext();
}

void ScorePopup::Release() {
    std::erase(Service<RisingScores>().popups, Ref<ScorePopup>(this));
    Object().Destroy();
}

std::optional<Rect> ScorePopup::TextOnScreen() const {
    if (!Object().ActiveInHierarchy()) return std::nullopt;
    return LettersOnScreen();
}

std::optional<Rect> ScorePopup::LettersOnScreen() const {
    const Ref<GameObject> label = Object().FindChild(kind == ScorePopupKind::Score ? kScoreLabel : kTextLabel);
    const Ref<Text> text = label ? label->GetComponent<Text>() : nullptr;
    if (!text) return std::nullopt;
    return Camera::OnScreen(*text);
}

std::vector<Rect> ScorePopup::PathsOnScreen() {
    std::vector<Rect> paths;
    for (const Ref<ScorePopup>& popup : Service<RisingScores>().popups) {
        const std::optional<Rect> now = popup ? popup->TextOnScreen() : std::nullopt;
        if (!now) continue;
        // As far again as it has still to rise, in the view's units as drawn.
        const View view = Camera::ViewOf(popup->Object());
        const float up = std::max(2 * HalfFor(popup->kind).rise - popup->risen, 0.0F);
        const float onScreen = view.ToScreen(Vec2(0, up)).y - view.ToScreen(Vec2(0, 0)).y;
        paths.push_back(Rect{now->x, now->y, now->width, now->height + onScreen});
    }
    return paths;
}

void FloatingScore::DisposePopup(ScorePopup& popup) {
    // Its release destroys its root, which is the popup's own object: nothing is left to destroy after it.
    popup.Release();
}

void FloatingScore::DisposeAll() {
    for (const Ref<ScorePopup>& popup : waiting) {
        if (popup) DisposePopup(*popup);
    }
    waiting.clear();
    GameObjectUtil::Destroy(anchor);
}

void FloatingScore::TryStartNext() {
    if (!idle || !anchor || waiting.empty()) return;
    idle = false;
    const Ref<ScorePopup> next = waiting.front();
    waiting.erase(waiting.begin());
    next->Begin();
}

void FloatingScore::OnPopupHalfway() {
    idle = true;
    TryStartNext();
}
