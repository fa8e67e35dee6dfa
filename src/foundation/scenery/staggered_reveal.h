#pragma once

#include <set>
#include <vector>

#include "platform/core/named_enum.h"
#include "platform/scene/component.h"

NAMED_ENUM(RevealGroup, None = 0, Slow = 1, Fast = 2);

/// Waits for its group to be revealed, and then loops its object along its MotionPath.
class IRevealItem : public Component {
public:
    RevealGroup GetGroup() const { return group; }
    /// Does nothing for another group.
    void Reveal(RevealGroup revealed);

protected:
    explicit IRevealItem(RevealGroup group) : group(group) {}

private:
    void Start() override;

    RevealGroup group;
};

class SlowPathRevealItem final : public IRevealItem {
public:
    SlowPathRevealItem() : IRevealItem(RevealGroup::Slow) {}
};

class FastPathRevealItem final : public IRevealItem {
public:
    FastPathRevealItem() : IRevealItem(RevealGroup::Fast) {}
};

/// Sets the items of a group going, one shortly after another. A group is revealed once until the next reset.
class StaggeredReveal {
public:
    static StaggeredReveal& GetInstance();

    static void Register(IRevealItem& item);
    static void Reveal(RevealGroup group);
    /// Forgets the items and what has been revealed. What is moving keeps moving.
    static void ResetAll();
    static void Clear() { ResetAll(); }

private:
    friend class IRevealItem;

    void RevealGroupItems(RevealGroup group);

    std::set<RevealGroup> revealed;
    std::vector<Ref<IRevealItem>> items;
    /// By group: how many items have started since it was revealed.
    std::array<int, 3> started{};
};
