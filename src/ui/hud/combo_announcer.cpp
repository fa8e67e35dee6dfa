/*
 * Finds a tier's animation by its child name, queues it, and fades it out once it has played.
 */
#include "ui/hud/combo_announcer.h"

#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "platform/render/sprite_animator.h"

namespace {

constexpr std::string_view kRootName = "ComboAnnouncer";
constexpr int kFramesBetween = 10;
constexpr FadeRange kFadeOut{.steps = 10, .hold = 100};

void Show(const Ref<SpriteAnimator>& animator) {
    const Ref<GameObject> object = animator->Object();
    object->SetActive(true);
    animator->Play();
    animator->onCompleted = [object] { FadeOutAndHide(object, kFadeOut); };
}

}  // namespace

void ComboAnnouncer::Init() {
    root = GameObject::Find(kRootName);
}

void ComboAnnouncer::Announce(int tier) {
    const auto animator = GameObjectUtil::FindChildComponent<SpriteAnimator>(root, "Tier" + std::to_string(tier));
    // A tier without a child of that name is ignored.
    if (!animator) return;
    queue.Enqueue({animator, [animator] { Show(animator); }});
    // Queued behind the stamp, so two milestones reached together appear at least 10 frames apart.
    queue.EnqueueWait(kFramesBetween);
}

void ComboAnnouncer::Release() {
    GameObjectUtil::Destroy(root);
}
