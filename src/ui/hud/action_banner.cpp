/*
 * Plays an announcement as a chain of steps: ShowAction fills the icon holder and queues Type,
 * typing leads to DropIcon, the end of the drop to Bounce, and the bounce to FadeOut and Finish.
 * Init must come first, since ShowAction does nothing without a root. Finish empties the holder
 * and puts it back in place, so that the next announcement can start from there.
 */
#include "ui/hud/action_banner.h"

#include "characters/actions/action_catalog.h"
#include "characters/actions/action_entry.h"
#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "platform/core/unicode.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "ui/hud/action_bar.h"
#include "ui/hud/hud_names.h"
#include "ui/hud/typewriter.h"
#include "ui/widgets/text_label.h"

namespace {

const PrefabName kPrefab{"hud/action_banner"};
constexpr std::string_view kIconHolder = "IconHolder";

const Vec3 kPosition{340, 20, 0};
const Vec3 kIconRest{-112, 65, 0};
const Vec3 kIconInHolder{0, 0, -0.0001F};
constexpr int kFramesPerLetter = 5;
constexpr int kFramesBeforeIcon = 10;
constexpr int kIconFadeSteps = 15;
constexpr float kIconDrop = 40;
constexpr float kIconDropSeconds = 0.5F;
constexpr float kBounceHeight = 2;
constexpr int kBounceFrames = 5;
constexpr FadeRange kFadeOut{.steps = 20, .hold = 150};

}  // namespace

void ActionBanner::Init(const Ref<GameObject>& hudRoot) {
    queue.Clear();
    root = GameObjectUtil::InstantiatePrefab(kPrefab, hudRoot);
    root->SetActive(false);
    root->SetLocalPosition(kPosition);
    iconHolder = root->FindChild(kIconHolder);
    iconHolder->SetActive(false);
    SetText({});
}

void ActionBanner::ShowAction(ActionKind kind) {
    if (!root) return;
    root->SetActive(true);
    const Ref<GameObject> icon = ActionBar::CreateSlot(kind);
    GameObjectUtil::SetParent(iconHolder, icon, Reparent::ResetToOrigin);
    GameObjectUtil::SetPosition(icon, Space::Local, kIconInHolder);
    if (const Ref<Sprite> sprite = GameObjectUtil::FindChildComponent<Sprite>(icon, hud_names::kIcon)) {
        sprite->SetScale(Vec2(1));
    }

    const ActionEntry* entry = ActionCatalog::GetInstance().FindById(kind);
    if (!entry) return;
    name = entry->GetDisplayName();
    // Drops the steps still queued for an earlier action; otherwise its typing would go on writing
    // to the same label.
    queue.Clear();
    queue.Enqueue({this, &ActionBanner::Type});
}

void ActionBanner::SetText(std::string_view text) {
    TextLabel(GameObjectUtil::FindChild(root, hud_names::kLabel)).SetText(unicode::ToUpper(text));
}

void ActionBanner::Release() {
    queue.Clear();
    // Leaves root null before the object goes, so a later ShowAction returns at once.
    GameObjectUtil::Destroy(std::exchange(root, nullptr));
}

void ActionBanner::Type() {
    SetText({});
    EnqueueTyping(queue, name, 1, kFramesPerLetter, {this, &ActionBanner::SetText});
    queue.EnqueueWait(kFramesBeforeIcon);
    // The queue runs this after the typing and the pause, so the icon falls only when the name is
    // complete.
    queue.Enqueue({this, &ActionBanner::DropIcon});
}

void ActionBanner::DropIcon() {
    if (!iconHolder) return;
    iconHolder->SetActive(true);
    FadeOnce(iconHolder, {.from = 0, .to = 1, .steps = kIconFadeSteps});
    // The move is relative: from the rest height of 65, a drop of 40 ends at 25.
    Tween::To(Tweened::LocalPosition(iconHolder), {0, -kIconDrop, 0}, kIconDropSeconds)
        .Relative()
        .With(Ease::InCubic)
        .OnComplete({this, &ActionBanner::Bounce});
}

void ActionBanner::Bounce() {
    // Up by 2, a wait of 5 frames, down by 2, another wait: a holder at 25 goes to 27 and back to
    // 25.
    for (const float rise : {kBounceHeight, -kBounceHeight}) {
        queue.Enqueue({iconHolder, [holder = iconHolder, rise] {
                           holder->SetLocalPosition(holder->LocalPosition() + Vec3(0, rise, 0));
                       }});
        queue.EnqueueWait(kBounceFrames);
    }
    queue.Enqueue({this, &ActionBanner::FadeOut});
}

void ActionBanner::FadeOut() {
    // Bound to this level's banner: the fade may outlast the level.
    if (root) FadeOutAndHide(root, kFadeOut, {root, [this] { Finish(); }});
}

void ActionBanner::Finish() {
    SetText({});
    iconHolder->SetActive(false);
    // The drop left the holder 40 lower. Without this reset the next relative drop would start
    // from there.
    iconHolder->SetLocalPosition(kIconRest);
    GameObjectUtil::DestroyChildren(iconHolder);
}
