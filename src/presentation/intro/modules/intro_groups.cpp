/*
 * Collects the children of the dialogue's root by name, hidden at first, and shows, hides or fades
 * those that Play is given. The work ends later, in callbacks that raise the shared flag, so with
 * several names the first to finish raises it for them all.
 */
#include "presentation/intro/modules/intro_groups.h"

#include "foundation/game_object_util.h"
#include "platform/core/service.h"
#include "presentation/intro/intro_names.h"
#include "presentation/intro/level_intro.h"

using namespace intro_module;

void IntroGroups::Init(const Ref<GameObject>& introRoot) {
    IntroGroups& self = Service<IntroGroups>();
    self.root = introRoot->FindChild(intro_names::kDialogue);
    Table<GameObject>& groups = self.groups;
    groups.clear();
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(self.root)) {
        child->SetActive(false);
        // Keeps the first of two children with one name. The second is hidden all the same, but
        // cannot be reached by name.
        groups.emplace(child->Name(), child);
    }
}

void IntroGroups::Reset() {
    IntroGroups& self = Service<IntroGroups>();
    self.done = false;
    for (const auto& [name, group] : std::exchange(self.groups, {})) GameObjectUtil::SetActive(group, false);
    self.root = nullptr;
}

void IntroGroups::Play(std::string_view names, IntroVisibility action, int length, int delay, int secondDelay,
                       int secondLength) {
    IntroGroups& self = Service<IntroGroups>();
    ForEachNamed(self.groups, Split(names, kListSeparators), "group", self.done, [&](const Ref<GameObject>& group) {
        switch (action) {
            case IntroVisibility::Show:
            case IntroVisibility::Hide:
                // This inner callback outlives the call, so it copies the group and the action,
                // whereas the outer one runs at once and may take references.
                return LevelIntro::After(delay, {group, [group, action] {
                                                     group->SetActive(action == IntroVisibility::Show);
                                                     MarkDone();
                                                 }});
            case IntroVisibility::FadeIn: return FadeIn(group, {length, delay}, &MarkDone);
            case IntroVisibility::FadeOut: return FadeOut(group, {length, delay}, &MarkDone);
            // The second delay comes before the second length in the parameters, but a Fade takes
            // its length first: 10, 0, 60, 20 fades in over 10 frames, holds for 60 and fades out
            // over 20.
            case IntroVisibility::FadeInThenOut:
                return FadeInThenOut(group, {length, delay}, {secondLength, secondDelay}, &MarkDone);
        }
    });
}

bool IntroGroups::IsDone() {
    return Service<IntroGroups>().done;
}

const Table<GameObject>& IntroGroups::GetGroups() {
    return Service<IntroGroups>().groups;
}

void IntroGroups::MarkDone() {
    Service<IntroGroups>().done = true;
}
