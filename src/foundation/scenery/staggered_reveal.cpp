/*
 * Starts path loops group by group. Items put themselves on a shared list at Start; the first
 * Reveal of a group walks that list, and each matching item takes the next place in the group's
 * count, which sets its delay.
 */
#include "foundation/scenery/staggered_reveal.h"

#include "foundation/scenery/motion_path.h"
#include "platform/core/service.h"
#include "platform/scene/game_object.h"

namespace {

/// In seconds.
struct Pace {
    float firstDelay;
    float loop;
};
constexpr Pace kSlowPace{1, 42};
constexpr Pace kFastPace{0.5F, 15};
constexpr float kStagger = 0.4F;

}  // namespace

void IRevealItem::Start() {
    StaggeredReveal::Register(*this);
}

void IRevealItem::Reveal(RevealGroup revealed) {
    if (revealed != group) return;
    const Pace pace = group == RevealGroup::Slow ? kSlowPace : kFastPace;
    // The count is read before it grows, so places start at 0: the third Fast item waits 0.5 + 0.4
    // * 2 = 1.3 s.
    const auto place = static_cast<float>(StaggeredReveal::GetInstance().started.at(ToInt(group))++);
    Object().GetComponent<MotionPath>()->StartEndlessLoop(pace.loop, pace.firstDelay + kStagger * place);
}

StaggeredReveal& StaggeredReveal::GetInstance() {
    return Service<StaggeredReveal>();
}

void StaggeredReveal::Register(IRevealItem& item) {
    GetInstance().items.emplace_back(item);
}

void StaggeredReveal::Reveal(RevealGroup group) {
    StaggeredReveal& self = GetInstance();
    // insert reports false for a group already in the set, so a repeated call leaves the running
    // loops and their count alone.
    if (group != RevealGroup::None && self.revealed.insert(group).second) self.RevealGroupItems(group);
}

void StaggeredReveal::RevealGroupItems(RevealGroup group) {
    started.at(ToInt(group)) = 0;
    for (const Ref<IRevealItem>& item : items) {
        if (item) item->Reveal(group);
    }
}

void StaggeredReveal::ResetAll() {
    GetInstance().revealed.clear();
    GetInstance().items.clear();
}
