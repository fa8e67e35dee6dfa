/*
 * Keeps the animated objects of an intro in a table by name and applies an action to those that a
 * task lists. Init fills the table, Play splits the list and hands the animators to Apply, and
 * Apply ends in a callback that raises the shared done flag. Reset stops the animators and empties
 * the table, so Init has to run before the next Play.
 */
#include "presentation/intro/intro_objects.h"

#include "foundation/fade_once.h"
#include "foundation/game_object_util.h"
#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/render/sprite_animator.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/level_intro.h"

namespace {

constexpr std::string_view kSeparators = " ,\n";

IntroObjects& Module() { return Service<IntroObjects>(); }

}  // namespace

void IntroObjects::Init(const Ref<GameObject>& introRoot) {
    Module().animators.clear();
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(introRoot->FindChild(intro_names::kObjects))) {
        const Ref<SpriteAnimator> animator = child->GetComponent<SpriteAnimator>();
        // A child without an animator is not hidden and cannot be addressed by name.
        if (!animator) continue;
        child->SetActive(false);
        Module().animators.emplace(child->Name(), animator);
    }
}

void IntroObjects::Reset() {
    Module().done = false;
    for (const auto& [name, animator] : std::exchange(Module().animators, {})) {
        if (animator) animator->Stop();
    }
}

void IntroObjects::Play(std::string_view names, IntroObjectAction action, int fadeFrames, int delay) {
    IntroObjects& module = Module();
    module.done = false;
    for (std::size_t start = names.find_first_not_of(kSeparators); start != std::string_view::npos;) {
        // For "door, lamp" the first pass takes 0 to 4 and the next starts at 6. There end is
        // npos, so substr takes the rest and the search after it ends the loop.
        const std::size_t end = names.find_first_of(kSeparators, start);
        const std::string_view name = names.substr(start, end - start);
        const auto found = module.animators.find(name);
        if (found == module.animators.end()) Log::Warning("The intro has no object {}", name);
        // Lowered again for each name found, even if the object before it finished at once. An
        // unknown name raises it and drops the names that follow.
        module.done = found == module.animators.end() || !found->second;
        if (module.done) return;
        Apply(found->second, action, fadeFrames, delay);
        start = names.find_first_not_of(kSeparators, end);
    }
}

bool IntroObjects::IsDone() { return Module().done; }

const IntroObjects::Table& IntroObjects::GetAnimators() { return Module().animators; }

void IntroObjects::Apply(const Ref<SpriteAnimator>& animator, IntroObjectAction action, int fadeFrames, int delay) {
    using enum IntroObjectAction;
    GameObject& object = animator->Object();
    const Callback finish{animator, [animator, action] {
                              if (action == Play || action == Show) animator->Object().SetActive(true);
                              if (action == Hide) animator->Object().SetActive(false);
                              if (action == Play) animator->Play();
                              if (action == Stop || action == FadeOut) animator->Stop();
                              Module().done = true;
                          }};
    // The fades activate the object right away, since it may still be hidden from Init. After a
    // fade in, finish has nothing left to do but raise the flag.
    if (action == FadeIn) {
        FadeOnce(object, {.from = 0, .to = 1, .steps = fadeFrames, .hold = delay}, finish);
        object.SetActive(true);
        animator->Play();
    } else if (action == FadeOut) {
        FadeOutAndHide(object, {.steps = fadeFrames, .hold = delay}, finish);
        object.SetActive(true);
    } else {
        // With no delay, finish has run before this returns.
        LevelIntro::After(delay, finish);
    }
}
