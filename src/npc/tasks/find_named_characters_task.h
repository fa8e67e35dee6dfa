#pragma once

#include <vector>

#include "characters/condition_code.h"
#include "npc/tasks/npc_list_task.h"

NAMED_ENUM(DistanceMode, Any = 0, Closer = 1, Farther = 2);
NAMED_ENUM(ReferencePoint, Body = 0, CarriedItem = 1);

/// Fills its list with characters, picked by the first rule that is set of `namePrefix`, `itemName`, `all`,
/// `randomOne` and `fromCarriedItems`. Distance and sight are judged from the first member of the default list.
/// It succeeds when it found anybody, even if `excludeSelf` or `excludeNonTargets` then leave the list empty.
class FindNamedCharactersTask final : public NpcListTask {
    void Declare(Settings& settings) override;
    void OnStart() override;
    TaskStatus OnUpdate() override { return SucceedIf(!found.empty()); }

    void FindByPrefix();
    void FindItemHolders();
    void FindAmongAll();
    void FindRandomOne();
    void FindCarried();
    void Publish();
    /// True when the search is over.
    bool Consider(const CharacterPtr& candidate);
    bool PassesDistanceAndConditions(const CharacterPtr& candidate) const;
    bool IsInSight(const CharacterPtr& candidate) const;
    bool IsFull() const { return maxCount > 0 && static_cast<int>(found.size()) >= maxCount; }

    std::string namePrefix;
    std::string itemName;
    bool all = false;
    bool randomOne = false;
    bool fromCarriedItems = false;

    bool collectAll = true;
    int maxCount = 0;
    DistanceMode distanceMode = DistanceMode::Any;
    float distance = 0;
    ReferencePoint referencePoint = ReferencePoint::Body;
    std::vector<ConditionCode> conditions;
    bool lineOfSight = false;
    /// Leaves out the Foremen.
    bool skipPrefixed = false;
    bool excludeSelf = false;
    bool excludeNonTargets = true;

    Ref<NpcBrain> reference;
    NpcList found;
};
