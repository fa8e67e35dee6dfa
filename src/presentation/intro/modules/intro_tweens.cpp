/*
 * Starts a position tween between an object of the intro and a named point. The points come from
 * its own table, filled by Init, while the objects are looked up in the tables of the group,
 * emitter and object modules, so those must be initialised as well. The flag rises when the tween
 * completes, or sooner in the cases that Play settles itself.
 */
#include "presentation/intro/modules/intro_tweens.h"

#include "foundation/effects/sprite_emitter.h"
#include "foundation/game_object_util.h"
#include "platform/core/service.h"
#include "platform/render/sprite_animator.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/modules/intro_emitters.h"
#include "presentation/intro/modules/intro_groups.h"
#include "presentation/intro/modules/intro_objects.h"

namespace {

// Gives null both for a name that is not in the table and for an entry whose target is gone.
template <class T>
Ref<T> Lookup(const intro_module::Table<T>& table, std::string_view name) {
    const auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
}

}  // namespace

void IntroTweens::Init(const Ref<GameObject>& introRoot) {
    IntroTweens& self = Service<IntroTweens>();
    self.pointsRoot = introRoot->FindChild(intro_names::kTweenPoints);
    intro_module::Table<GameObject>& points = self.points;
    points.clear();
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(self.pointsRoot)) {
        points.emplace(child->Name(), child);
    }
}

void IntroTweens::Reset() {
    IntroTweens& self = Service<IntroTweens>();
    self.done = false;
    self.points.clear();
}

void IntroTweens::Play(std::string_view objectName, std::string_view pointName, IntroTweenKind kind, Ease ease,
                       int loops, LoopType loopType, float duration, float delay) {
    IntroTweens& self = Service<IntroTweens>();
    self.done = false;
    const Ref<GameObject> object = FindObject(objectName);
    if (!object) return Log::Warning("The intro has nothing to move called {}", objectName);
    const auto point = self.points.find(pointName);
    if (point == self.points.end()) return Log::Warning("The intro has no tween point {}", pointName);
    // A point that was known but has been destroyed counts as done, unlike a name that was never
    // there.
    if (!point->second) return MarkDone();

    if (kind == IntroTweenKind::To || kind == IntroTweenKind::From) {
        // To and From are called alike, so the choice is kept as a function pointer and the rest
        // of the chain is written once.
        const auto start = kind == IntroTweenKind::To ? &Tween::To : &Tween::From;
        start(Tweened::Position(object), point->second->Position(), duration)
            .Delay(delay)
            .With(ease)
            .Loops(loops, loopType)
            .OnComplete(&MarkDone);
    }
    // The tween itself still runs, and raises the flag again when it completes, which may fall
    // within a later Play.
    if (loops == 0) MarkDone();
}

bool IntroTweens::IsDone() {
    return Service<IntroTweens>().done;
}

Ref<GameObject> IntroTweens::FindObject(std::string_view name) {
    // The order settles a shared name: if a group and an object are both called "lamp", the group
    // moves. A destroyed group gives null, and the search goes on to the emitters.
    if (const Ref<GameObject> group = Lookup(IntroGroups::GetGroups(), name)) return group;
    if (const Ref<SpriteEmitter> emitter = Lookup(IntroEmitters::GetEmitters(), name)) return emitter->Object();
    if (const Ref<SpriteAnimator> animator = Lookup(IntroObjects::GetAnimators(), name)) return animator->Object();
    return nullptr;
}

void IntroTweens::MarkDone() {
    Service<IntroTweens>().done = true;
}
