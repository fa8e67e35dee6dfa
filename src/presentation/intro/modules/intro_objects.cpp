/*
 * Keeps the animated children of one root by name and plays, stops, shows, hides or fades them on
 * request. Play hands each named animator to Apply, which builds one closing step and lets either
 * a delay or a fade run it. That step makes the remaining changes and raises the flag. Init has to
 * fill the table before a name can be found, and Reset empties it.
 */
#include "presentation/intro/modules/intro_objects.h"

#include "foundation/game_object_util.h"
#include "platform/core/service.h"
#include "platform/render/sprite_animator.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/level_intro.h"

using namespace intro_module;

void IntroObjects::Init(const Ref<GameObject>& introRoot) {
    IntroObjects& self = Service<IntroObjects>();
    self.root = introRoot->FindChild(intro_names::kObjects);
    Table<SpriteAnimator>& animators = self.animators;
    animators.clear();
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(self.root)) {
        const Ref<SpriteAnimator> animator = child->GetComponent<SpriteAnimator>();
        // A child without an animator is neither hidden nor entered, so it stays as the scene has
        // it.
        if (!animator) continue;
        child->SetActive(false);
        animators.emplace(child->Name(), animator);
    }
}

void IntroObjects::Reset() {
    IntroObjects& self = Service<IntroObjects>();
    self.done = false;
    self.root = nullptr;
    for (const auto& [name, animator] : std::exchange(self.animators, {})) {
        // An entry may be null by now, if its object has been destroyed.
        if (animator) animator->Stop();
    }
}

void IntroObjects::Play(std::string_view names, IntroObjectAction action, int fadeFrames, int delay) {
    IntroObjects& self = Service<IntroObjects>();
    ForEachNamed(self.animators, Split(names, kSeparators), "object", self.done,
                 [&](const Ref<SpriteAnimator>& animator) {
                     // Lowered again for each name. If the first of two objects finishes within
                     // its own Apply, the flag drops once more when the second begins.
                     self.done = false;
                     Apply(animator, action, {fadeFrames, delay});
                 });
}

bool IntroObjects::IsDone() {
    return Service<IntroObjects>().done;
}

const Table<SpriteAnimator>& IntroObjects::GetAnimators() {
    return Service<IntroObjects>().animators;
}

void IntroObjects::Apply(const Ref<SpriteAnimator>& animator, IntroObjectAction action, Fade fade) {
    using Action = IntroObjectAction;
    // Holds the action by value, since it runs after Apply has returned. For FadeIn it only raises
    // the flag; for FadeOut it also stops the animation, which thus keeps its state until the fade
    // is over.
    const Callback finish{animator, [animator, action] {
                              if (action == Action::Play || action == Action::Show) animator->Object().SetActive(true);
                              if (action == Action::Hide) animator->Object().SetActive(false);
                              if (action == Action::Play) animator->Play();
                              if (action == Action::Stop || action == Action::FadeOut) animator->Stop();
                              MarkDone();
                          }};
    switch (action) {
        case Action::Play:
        case Action::Stop:
        case Action::Show:
        case Action::Hide: return LevelIntro::After(fade.delay, finish);
        // The animation is started ahead of the fade and not in the closing step. The object is
        // off at that point, and FadeIn switches it on again.
        case Action::FadeIn:
            animator->Object().SetActive(false);
            animator->Play();
            return FadeIn(animator->Object(), fade, finish);
        case Action::FadeOut: return FadeOut(animator->Object(), fade, finish);
    }
}

void IntroObjects::MarkDone() {
    Service<IntroObjects>().done = true;
}
