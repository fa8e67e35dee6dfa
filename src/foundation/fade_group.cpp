/*
 * Flattens an object's tree into a list of drawables and writes one alpha to them all. A fade is a
 * queue of prepared steps, one run per frame, each of which holds the group alive; Release empties
 * the queue and bars further fades.
 */
#include "foundation/fade_group.h"

#include "foundation/game_object_util.h"
#include "foundation/widget_util.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/text.h"

namespace {

/// An object has at most one part in a group. Particle systems fade by themselves.
Ref<Drawable> PartOf(GameObject& object) {
    // The first match counts: sprite, then text, then whatever else draws.
    if (const Ref<Sprite> sprite = WidgetUtil::FindSprite(object)) return sprite;
    if (const Ref<Text> text = object.GetComponent<Text>()) return text;
    const Ref<Drawable> other = object.GetComponent<Drawable>();
    return other.As<ParticleSystem>() ? nullptr : other;
}

}  // namespace

std::shared_ptr<FadeGroup> FadeGroup::Create(const Ref<GameObject>& root) {
    std::shared_ptr<FadeGroup> group(new FadeGroup);
    group->root = root;
    group->Collect(root);
    return group;
}

void FadeGroup::Collect(const Ref<GameObject>& object) {
    if (!object) return;
    if (const Ref<Drawable> part = PartOf(*object)) parts.push_back(part);
    for (int i = 0; i < object->ChildCount(); ++i) Collect(object->Child(i));
}

void FadeGroup::RemoveObject(const Ref<GameObject>& object) {
    std::erase_if(parts, [&object](const Ref<Drawable>& part) { return part && &part->Object() == object.Get(); });
}

// Starts from the root alone: parts that AddObject brought in from elsewhere are lost, and those
// that RemoveObject took out come back if they are still in the tree.
void FadeGroup::Rebuild() {
    parts.clear();
    Collect(root);
    SetAlpha(alpha);
}

void FadeGroup::SetAlpha(double value) {
    alpha = value;
    for (const Ref<Drawable>& part : parts) {
        if (part) part->SetAlpha(static_cast<float>(value));
    }
}

void FadeGroup::FadeTo(int steps, int delay, double target) {
    Fade(steps, delay, target, onFadeDone);
}

void FadeGroup::FadeToWithReset(int steps, Reset reset, int delay, double target) {
    if (reset == Reset::ToZero && !released) SetAlpha(0);
    Fade(steps, delay, target, onResetFadeDone);
}

void FadeGroup::Fade(int steps, int delay, double target, const Callback& onDone) {
    if (released || alpha == target) return;
    const std::shared_ptr<FadeGroup> self = shared_from_this();
    const double start = alpha;
    queue.Clear();
    for (int i = 0; i <= delay; ++i) queue.Enqueue([self, start] { self->SetAlpha(start); });
    for (int i = 1; i <= steps; ++i) {
        // Computed from the start value, not from the step before: 1 to 0 in 4 steps gives 0.75,
        // 0.5, 0.25 and 0. With 0 steps the alpha stays at its start, and the callback still runs.
        queue.Enqueue([self, value = (target - start) / steps * i + start] { self->SetAlpha(value); });
    }
    if (onDone) queue.Enqueue([self, onDone] { onDone(); });
}

void FadeGroup::Release() {
    // The queue may hold the last references to this group, so this one keeps it alive until the
    // function returns.
    const std::shared_ptr<FadeGroup> self = shared_from_this();
    SetAlpha(1);
    root = nullptr;
    released = true;
    queue.StopAndClear();
}

void FadeGroup::SetRootActive(bool active) {
    GameObjectUtil::SetActive(root, active);
}
