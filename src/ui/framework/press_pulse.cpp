/*
 * Drops each object to 0.95 scale at once, and a zero-length tween delayed by 0.1 seconds sets it
 * back to 1.
 */
#include "ui/framework/press_pulse.h"

#include "platform/scene/game_object.h"
#include "platform/tween/tween.h"

namespace {

constexpr float kPressedScale = 0.95F;
constexpr float kPulseSeconds = 0.1F;

}  // namespace

void PressPulse(std::initializer_list<Ref<GameObject>> objects, Callback action) {
    for (const Ref<GameObject>& object : objects) {
        object->SetLocalScale(Vec3(kPressedScale));
        Tween& release = Tween::To(Tweened::LocalScale(object), Vec3(1), 0).Delay(kPulseSeconds);
        // Only the last object's tween carries the action, so it runs once for the whole list, and
        // not at all for an empty one.
        if (&object == std::prev(objects.end())) release.OnComplete(action);
    }
}
