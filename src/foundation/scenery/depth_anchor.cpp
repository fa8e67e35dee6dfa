/*
 * Gives sprites their world z, where a smaller z is nearer to the viewer. DepthAnchor finds its
 * anchor by name under the level's layout, takes the anchor's z or else the depth of its own
 * object, and keeps the result. DepthGroup gathers sprites when it starts and sets the z of each,
 * asking a sprite's DepthAnchor first if it has one.
 */
#include "foundation/scenery/depth_anchor.h"

#include "foundation/game_object_util.h"
#include "foundation/scene_names.h"
#include "foundation/widget_util.h"
#include "platform/assets/settings.h"
#include "platform/core/log.h"

namespace {

constexpr float kJustInFront = 0.0001F;
/// A depth nearer to zero than this counts as not worked out.
constexpr float kLeastDepth = 0.001F;

}  // namespace

void DepthAnchor::Declare(Settings& settings) {
    settings.Add("depthOffset", depthOffset);
    settings.Add("anchorPath", anchorPath);
    settings.Add("anchorChildName", anchorChildName);
}

float DepthAnchor::GetDepth() {
    // Once a depth is kept, later moves of the anchor or changes to the offset have no effect. A
    // result nearer to zero than 0.001 is worked out again on each call.
    if (std::abs(cachedDepth) >= kLeastDepth) return cachedDepth;
    if (!searched || !anchor) FindAnchor();
    const float anchorZ = GetAnchorZ();
    // With no offset and an anchor at z 12 the result is 11.9999. An anchor at exactly z 0 counts
    // as none, because GetAnchorZ also returns 0 when there is nothing to use.
    cachedDepth = depthOffset - kJustInFront + (anchorZ != 0 ? anchorZ : GameObjectUtil::GetDepthFor(Object()));
    return cachedDepth;
}

void DepthAnchor::ApplyTo(const Ref<GameObject>& object) {
    GameObjectUtil::SetZ(object, Space::World, GetDepth());
}

void DepthAnchor::FindAnchor() {
    searched = true;
    // Both names are needed. Returning here leaves an anchor taken over by CopyFrom in place.
    if (anchorPath.empty() || anchorChildName.empty()) return;
    const Ref<GameObject> layout = GameObject::Find(names::kLayout);
    const Ref<GameObject> parent = layout ? layout->FindPath(anchorPath) : nullptr;
    if (!parent) {
        Log::Info("There is no {} for {} to take its depth from", anchorPath, Object().Name());
        return;
    }
    if (const Ref<GameObject> found = GameObjectUtil::FindChild(parent, anchorChildName)) {
        anchor = found;
    } else {
        Log::Info("There is no {}/{} for {} to take its depth from", anchorPath, anchorChildName, Object().Name());
    }
}

float DepthAnchor::GetAnchorZ() const {
    if (WidgetUtil::FindSprite(anchor)) return anchor->Position().z;
    if (anchor) Log::Info("The depth anchor of {} has no sprite", Object().Name());
    return 0;
}

// The kept depth is not copied or cleared: an object that has already worked out its depth stays
// there.
void DepthAnchor::CopyFrom(const DepthAnchor& other) {
    depthOffset = other.depthOffset;
    anchorPath = other.anchorPath;
    anchorChildName = other.anchorChildName;
    anchor = other.anchor;
}

std::string DepthAnchor::Describe() {
    // GetDepth goes first because it may be what finds the anchor that GetAnchorZ then reads.
    const float depth = GetDepth();
    return fmt::format("{} at depth {}, anchored at {}", Object().Path(), depth, GetAnchorZ());
}

void DepthGroup::Start() {
    Collect(Object().FindChild(names::kLayoutSorted));
    ApplyDepths();
}

void DepthGroup::Collect(const Ref<GameObject>& root) {
    for (const Ref<GameObject>& child : GameObjectUtil::GetChildren(root)) {
        // The search goes one level further down at most, and only below a child that has no
        // sprite itself.
        for (const Ref<GameObject>& object : WidgetUtil::FindSprite(child) ? std::vector{child} : child->Children()) {
            if (WidgetUtil::FindSprite(object)) objects.push_back(object);
        }
    }
}

void DepthGroup::ApplyDepths() {
    for (const Ref<GameObject>& object : objects) {
        // An object may have gone since it was collected.
        if (!object) continue;
        const Ref<DepthAnchor> anchor = object->GetComponent<DepthAnchor>();
        GameObjectUtil::SetZ(object, Space::World, anchor ? anchor->GetDepth() : GameObjectUtil::GetDepthFor(*object));
    }
}
